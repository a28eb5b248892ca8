#pragma once
// UiServices for the program: Qt dialogs, QProcess, QLockFile, and Xlib for the windows of
// other programs.

#include <QString>
#include <memory>

#include "app/ui_services.h"

class QLockFile;
class QWidget;

namespace kestrin {

// Bytes as the program holds them, for display: valid UTF-8 is shown as UTF-8, anything else
// as Windows-1252 (older receivers write Latin-1, e.g. the degree sign as byte 0xB0).
QString DisplayText(const std::string& bytes);
// Text from a control back to the program's bytes (UTF-8).
std::string ProgramText(const QString& text);

class QtUiServices : public UiServices {
 public:
  explicit QtUiServices(QWidget* dialog_parent = nullptr);
  ~QtUiServices() override;

  void SetDialogParent(QWidget* parent) { parent_ = parent; }

  MsgAnswer MessageBox(const std::string& text, const std::string& title, MsgButtons buttons,
                       MsgIcon icon) override;
  std::string OpenFileDialog(const std::string& filter, const std::string& title) override;
  void Beep() override;
  void Yield() override;
  bool WindowExists(const std::string& title) override;
  bool AskWindowToQuit(const std::string& title) override;
  bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                    const std::string& folder) override;
  void SetAlwaysOnTop(const std::string& form_name, bool on_top) override;
  InstanceLock AcquireInstanceLock(const std::string& lock_path) override;
  bool DownloadToFile(const std::string& url, const std::string& path,
                      unsigned long long max_bytes) override;
  LocalTime Now() override;

  // The time a download may take, in milliseconds.
  void SetDownloadTimeout(int ms) { download_timeout_ms_ = ms; }
  std::string ShortDateToday() override;

 private:
  QWidget* parent_;
  std::unique_ptr<QLockFile> lock_;
  int download_timeout_ms_ = 20000;
};

}  // namespace kestrin
