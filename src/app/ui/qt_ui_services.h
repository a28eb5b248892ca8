#pragma once
// UiServices for the program: Qt dialogs, QProcess, QLockFile, and Xlib for the windows of
// other programs.

#include <QString>
#include <memory>

#include "base/ui/display_text.h"
#include "base/ui_services.h"

class QImage;
class QLockFile;
class QPrinter;
class QSoundEffect;
class QWidget;

namespace kestrin {

// Paints a picture on a printer's page: landscape, scaled to fit, centred. False when the
// printer could not be started (the program prints on the default printer, tests into a PDF).
bool PrintOnPrinter(const QImage& picture, QPrinter* printer);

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
  std::optional<WindowOwner> OwnerOfWindow(const std::string& title) override;
  std::int64_t StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                            const std::string& folder) override;
  void SetAlwaysOnTop(const std::string& form_name, bool on_top) override;
  InstanceLock AcquireInstanceLock(const std::string& lock_path) override;
  Download DownloadToFile(const std::string& url, const std::string& path,
                          unsigned long long max_bytes) override;
  bool OpenWebAddress(const std::string& address) override;
  PrintResult PrintPicture(const std::string& picture_path) override;
  void SetClipboardText(const std::string& text) override;
  void PlaySound(const std::string& path) override;
  bool PowerOff() override;
  LocalTime Now() override;

  // The time a download may take, in milliseconds.
  void SetDownloadTimeout(int ms) { download_timeout_ms_ = ms; }
  std::string ShortDateToday() override;

 private:
  QWidget* parent_;
  std::unique_ptr<QLockFile> lock_;
  std::unique_ptr<QSoundEffect> sound_;
  int download_timeout_ms_ = 20000;
};

}  // namespace kestrin
