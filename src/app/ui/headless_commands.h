#pragma once
// The commands that need no display (`update`, `render`, `summary`): the main window built as
// the program builds it, on Qt's offscreen platform where no one sees it, and driven as the
// user drives it, so that an unattended station gets what the window gives. A UiServices of
// its own asks nothing: a message is written to standard error, a question gets the answer
// that changes nothing and reaches no one (Cancel, No), a file dialog the files of the command
// line, and nothing is started, downloaded, printed or played.

#include <QImage>
#include <deque>
#include <string>

#include "app/command_line.h"
#include "app/ui/qt_ui_services.h"
#include "base/app_folder.h"

namespace kestrin {

class HeadlessUiServices : public QtUiServices {
 public:
  // `tell_all`: every message is written; otherwise only warnings, and the others are kept
  // for when the command fails (LastMessage).
  explicit HeadlessUiServices(bool tell_all) : tell_all_(tell_all) {}

  // What the next file dialogs answer, in order; "" (Cancel) once they are used up.
  void AnswerFileDialogs(std::deque<std::string> paths) { files_ = std::move(paths); }
  int messages() const { return messages_; }
  const std::string& LastMessage() const { return last_message_; }
  bool LastMessageTold() const { return last_told_; }

  MsgAnswer MessageBox(const std::string& text, const std::string& title, MsgButtons buttons,
                       MsgIcon icon) override;
  std::string OpenFileDialog(const std::string& filter, const std::string& title) override;
  void Beep() override {}
  bool WindowExists(const std::string&) override { return false; }
  bool AskWindowToQuit(const std::string&) override { return false; }
  std::optional<WindowOwner> OwnerOfWindow(const std::string&) override { return std::nullopt; }
  std::int64_t StartProgram(const std::string&, const std::vector<std::string>&,
                            const std::string&) override {
    return 0;
  }
  void SetAlwaysOnTop(const std::string&, bool) override {}
  Download DownloadToFile(const std::string&, const std::string&, unsigned long long) override {
    return {};
  }
  bool OpenWebAddress(const std::string&) override { return false; }
  PrintResult PrintPicture(const std::string&) override { return PrintResult::kFailed; }
  void SetClipboardText(const std::string&) override {}
  void PlaySound(const std::string&) override {}
  bool PowerOff() override { return false; }

 private:
  bool tell_all_;
  std::deque<std::string> files_;
  int messages_ = 0;
  std::string last_message_;
  bool last_told_ = false;
};

// Each returns the program's exit code: 0 when done, 1 when not (said on standard error).
// `update HEADER LONG`: the files imported as Update imports them.
int RunUpdateCommand(const CommandLine& line, const AppFolder& folder, const std::string& home);
// `render`: the log's plot with its panel, as the window shows it, saved as a PNG.
int RunRenderCommand(const CommandLine& line, const AppFolder& folder, const std::string& home);
// `summary`: the log's summary, as the summary file holds it, on standard output.
int RunSummaryCommand(const CommandLine& line, const AppFolder& folder, const std::string& home);

}  // namespace kestrin
