#include "app/ui/headless_commands.h"

#include <QCoreApplication>
#include <QFile>
#include <QListWidget>
#include <QSaveFile>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "app/ui/main_window.h"
#include "app/ui/main_window_parts.h"
#include "base/file_util.h"
#include "base/ui/display_text.h"
#include "base/utf8_text.h"
#include "geo/ui/site_lookup_handler.h"
#include "geo/ui/sun_strips_handler.h"
#include "logs/log_list.h"
#include "logs/sample_files.h"
#include "logs/ui/log_list_handler.h"
#include "logs/ui/update_handler.h"
#include "plot/ui/zoom_handler.h"
#include "receivers/receiver_source.h"
#include "state/window_size.h"
#include "stats/ui/summary_handler.h"

namespace kestrin {

namespace fs = std::filesystem;
namespace fn = file_names;

namespace {

// A message's text as one block for a terminal: the title, then the text, with the line ends
// of this system and the blanks that centre a title in a box left out.
std::string TerminalText(const std::string& title, const std::string& text) {
  QString t = DisplayText(text);
  t.replace("\r\n", "\n");
  const QString heading = DisplayText(title).trimmed();
  return (heading.isEmpty() ? t : heading + ": " + t).toStdString();
}

void Tell(const std::string& text) { std::fprintf(stderr, "kestrin: %s\n", text.c_str()); }

// Everything the window does after a step (a selection's deferred work, the replot once the
// site is known) runs before the next.
void Settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// The window of a command: built and loaded as at the program's start, seen by no one.
class CommandWindow {
 public:
  CommandWindow(const AppFolder& folder, HeadlessUiServices& ui, const std::string& home)
      : window_(folder, ui, home) {
    ui.SetDialogParent(&window_);
    // Dream's settings are looked after by the window a user starts, not by a command that may
    // run while Dream does.
    window_.parts().app.DoThisOncePerSession = 1;
  }
  bool Load() { return window_.Load(); }
  MainWindow& window() { return window_; }
  MainWindowParts& parts() { return window_.parts(); }

 private:
  MainWindow window_;
};

// The number of the library's logs, or why there is no library (told).
std::optional<size_t> LibraryLogs(const AppFolder& folder) {
  const std::optional<std::string> headers = ReadWholeFile(folder.Path(fn::kLogHeaders));
  const size_t logs = headers ? LogListEntries(*headers).size() : 0;
  if (logs == 0) {
    Tell("no log library in " + folder.Root().string() + " (import logs with update first)");
    return std::nullopt;
  }
  return logs;
}

// The log the command names (the newest unless --log N) checked against the library, then
// listed and selected as a click in the list selects it: plotted, panel, site and all. A site
// is shown only when exactly one matches; for several it is as "Site unknown" is chosen.
bool SelectLog(const CommandLine& line, const AppFolder& folder, CommandWindow& w) {
  const std::optional<size_t> logs = LibraryLogs(folder);
  if (!logs) return false;
  const int number = line.log_number.value_or(1);
  if (static_cast<size_t>(number) > *logs) {
    Tell("there is no log " + std::to_string(number) + ": the library holds " +
         std::to_string(*logs) + (*logs == 1 ? " log" : " logs") + " (see kestrin list)");
    return false;
  }
  if (!w.Load()) return false;
  if (!w.parts().sources.Current().UsesLibrary()) {
    Tell("the log source chosen in Setup has no log library; choose Dream's logs there");
    return false;
  }
  // The day-and-night strips as the user left them on or off, before the log is plotted (the
  // switch itself draws nothing).
  const QSize first = w.window().FirstSize();
  w.parts().sun_strips->SetOn(
      ReadViewSettings(ReadWholeFile(folder.Path(fn::kViewSettings)).value_or(""), first.width(),
                       first.height())
          .sun_strips);
  w.window().show();  // on the offscreen platform: laid out and painted, seen by no one
  Settle();
  w.parts().log_list->ShowLogs();
  auto* list = w.window().findChild<QListWidget*>("List1");
  if (!list || list->count() < number) {
    Tell("the log list could not be shown");
    return false;
  }
  list->setCurrentRow(number - 1);
  Settle();
  // A log listed by the header file but without rows in the library plots nothing: no picture
  // or summary of an empty field is a success.
  const std::vector<SampleRow>* rows = w.parts().samples.Rows(SampleFile::kMain);
  if (!rows || rows->empty() || !w.parts().plot.runtime_minutes) {
    Tell("log " + std::to_string(number) + " (" + list->item(number - 1)->text().toStdString() +
         ") has no rows in the library that can be plotted");
    return false;
  }
  if (w.parts().geo.anzahlsites > 1) {
    w.parts().site_lookup->LeaveSiteUnknown();
    Settle();
  }
  return true;
}

}  // namespace

MsgAnswer HeadlessUiServices::MessageBox(const std::string& text, const std::string& title,
                                         MsgButtons buttons, MsgIcon icon) {
  ++messages_;
  last_message_ = TerminalText(title, text);
  // A question is answered here, so its wording ("Press No to ...") is no news to anyone but
  // a reader of the whole run.
  const bool question = buttons != MsgButtons::kOk;
  last_told_ = tell_all_ || (icon == MsgIcon::kWarning && !question);
  if (tell_all_) {
    Tell(last_message_ +
         (question ? (buttons == MsgButtons::kYesNo ? " [answered: No]" : " [answered: Cancel]")
                   : ""));
  } else if (icon == MsgIcon::kWarning && !question) {
    Tell(last_message_);
  }
  switch (buttons) {
    case MsgButtons::kOk:
      return MsgAnswer::kOk;
    case MsgButtons::kOkCancel:
      return MsgAnswer::kCancel;
    case MsgButtons::kYesNo:
      return MsgAnswer::kNo;
  }
  return MsgAnswer::kCancel;
}

std::string HeadlessUiServices::OpenFileDialog(const std::string&, const std::string&) {
  if (files_.empty()) return {};
  std::string path = std::move(files_.front());
  files_.pop_front();
  return path;
}

int RunUpdateCommand(const CommandLine& line, const AppFolder& folder, const std::string& home) {
  for (const std::string& file : {line.header, line.long_log}) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
      Tell("no such file: " + file);
      return 1;
    }
  }
  HeadlessUiServices ui(true);
  // The files as the two file dialogs of Update would give them.
  ui.AnswerFileDialogs({fs::absolute(line.header).string(), fs::absolute(line.long_log).string()});
  CommandWindow w(folder, ui, home);
  if (!w.Load()) return 1;
  if (!w.parts().sources.Current().UsesLibrary()) {
    Tell("the log source chosen in Setup has no log library; choose Dream's logs there");
    return 1;
  }
  return w.parts().update->Update() ? 0 : 1;
}

int RunRenderCommand(const CommandLine& line, const AppFolder& folder, const std::string& home) {
  HeadlessUiServices ui(false);
  CommandWindow w(folder, ui, home);
  const QSize first = w.window().FirstSize();
  if (line.width && (*line.width < first.width() || *line.height < first.height())) {
    Tell("--size " + std::to_string(*line.width) + "x" + std::to_string(*line.height) +
         " is smaller than the window's first size " + std::to_string(first.width()) + "x" +
         std::to_string(first.height()));
    return 1;
  }
  const fs::path png = fs::absolute(fs::path(line.png));
  {
    std::error_code ec;
    if (!fs::is_directory(png.parent_path(), ec)) {
      Tell("the picture cannot be written: no folder " + png.parent_path().string());
      return 1;
    }
  }
  if (line.width) w.window().resize(*line.width, *line.height);
  if (!SelectLog(line, folder, w)) return 1;
  if (line.zoom_start) {
    const int before = ui.messages();
    if (!w.parts().zoom->ZoomTo(*line.zoom_start, *line.zoom_stop) || ui.messages() != before) {
      Tell("the log cannot be zoomed from " + *line.zoom_start + " to " + *line.zoom_stop +
           (ui.messages() != before && !ui.LastMessageTold() ? ": " + ui.LastMessage()
                                                             : std::string()));
      return 1;
    }
    Settle();
  }
  const QImage picture = w.window().Picture(false);
  // Written whole beside the target and then put in its place: a web page that shows the
  // picture never shows half of one.
  QSaveFile out(QFile::decodeName(png.c_str()));
  if (picture.isNull() || !out.open(QIODevice::WriteOnly) || !picture.save(&out, "PNG") ||
      !out.commit()) {
    Tell("the picture cannot be written: " + png.string() +
         (out.errorString().isEmpty() ? std::string() : ": " + out.errorString().toStdString()));
    return 1;
  }
  return 0;
}

int RunSummaryCommand(const CommandLine& line, const AppFolder& folder, const std::string& home) {
  HeadlessUiServices ui(false);
  CommandWindow w(folder, ui, home);
  if (!SelectLog(line, folder, w)) return 1;
  const std::optional<std::string> text = w.parts().summary->SummaryText();
  if (!text) {
    Tell("this log has no summary");
    return 1;
  }
  // The summary file's lines in UTF-8, each with this system's line end.
  std::string lines;
  for (size_t at = 0; at < text->size();) {
    size_t end = text->find("\r\n", at);
    if (end == std::string::npos) end = text->size();
    lines += AsUtf8(std::string_view(*text).substr(at, end - at)) + "\n";
    at = end + 2;
  }
  std::fputs(lines.c_str(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace kestrin
