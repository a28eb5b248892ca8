/*
 * Saves a picture of the main window as a PNG after a chain of checks, and takes unattended
 * full-screen dumps. Screenshot asks in order about an existing file, the azimuth and the
 * nickname. It then hides the scheduled-event window, shows the version label through signals,
 * yields, captures, and hides the label again before saving. DreamDump asks nothing and reports
 * nothing. Both build the file name from panel and plot state held only by reference, so those
 * objects must outlive the handler.
 */
#include "publish/ui/screenshot_handler.h"

#include <filesystem>
#include <system_error>

#include "base/app_folder.h"
#include "base/file_util.h"
#include "base/ui_services.h"
#include "plot/panel_state.h"
#include "plot/plot_state.h"
#include "publish/screenshot.h"
#include "publish/ui/png_picture.h"
#include "schedule/schedule_state.h"
#include "state/settings_store.h"

namespace kestrin {

namespace fs = std::filesystem;
namespace fn = file_names;

ScreenshotHandler::ScreenshotHandler(const AppContext& ctx, const PanelState& panel,
                                     const PlotState& plot,
                                     const std::vector<std::string>& site_list,
                                     const ScheduleState& schedule, Capture capture,
                                     CaptureScreen capture_screen, QObject* parent)
    : QObject(parent),
      ctx_(ctx),
      panel_(panel),
      plot_(plot),
      site_list_(site_list),
      schedule_(schedule),
      capture_(std::move(capture)),
      capture_screen_(std::move(capture_screen)) {}

// True only for Yes; `warning` picks the warning icon, and otherwise the question icon is shown.
bool ScreenshotHandler::Ask(const std::string& text, const std::string& title, bool warning) {
  return ctx_.ui.MessageBox(text, title, MsgButtons::kYesNo,
                            warning ? MsgIcon::kWarning : MsgIcon::kQuestion) == MsgAnswer::kYes;
}

void ScreenshotHandler::Screenshot() {
  const Settings& s = ctx_.settings.Get();
  const std::string nickname = s.Nickname();
  const fs::path folder = ctx_.folder.Root() / fn::kScreenshotsDir;
  const fs::path png = folder / ScreenshotName(panel_.frequency, panel_.date, plot_.axis_start,
                                               plot_.axis_end, nickname);
  std::error_code ec;
  // The old picture stays until the new one is written: No keeps it, Yes replaces it then.
  if (fs::exists(png, ec) &&
      !Ask("The same Screen Shot already exists.\r\n  Do you want to overwrite this file?",
           "  Screen Shots", true)) {
    return;
  }

  ScreenshotCheckInput check;
  // An empty site box counts as no first site, and neither placeholder entry settles a site
  // choice.
  check.first_site = site_list_.empty() ? std::string() : site_list_.front();
  check.azimuth = panel_.azimuth;
  check.sodira = s.LogSource() == LogSource::kSoDiRa;
  if (check.first_site != "No Record" && check.first_site != "Site unknown") {
    emit SiteChoiceSettled();
  }
  // Every azimuth question must be answered Yes; the first No ends the screenshot before anything
  // is captured.
  for (const ScreenshotQuestion& q : AzimuthQuestions(check)) {
    if (!Ask(q.text, q.title, false)) return;
  }
  if (nickname == kUnsetNickname) {
    ctx_.ui.MessageBox("Please first open PROFILES\r\nand create a Nickname!",
                       " NICKNAME NOT FOUND", MsgButtons::kOk, MsgIcon::kWarning);
    return;
  }

  ctx_.ui.SetClipboardText("");
  emit ScheduledEventHideRequested();
  emit VersionLabelShown(true);
  // Yield sits between the signals and the capture so that their effect can be painted before the
  // window is drawn into the picture.
  ctx_.ui.Yield();
  // A ScreenshotMode of 1 captures the whole window; any other value crops away the controls on
  // the right.
  const QImage picture = capture_(s.ScreenshotMode() != 1);
  emit VersionLabelShown(false);

  const PictureSaved saved = SavePictureAsPng(picture, png);
  if (!saved) {
    ctx_.ui.MessageBox(PictureNotSavedText(saved, png), "  Screen Shots", MsgButtons::kOk,
                       MsgIcon::kWarning);
    return;
  }
  ctx_.ui.PlaySound(ctx_.folder.Path(fn::kClickSound).string());
  if (s.ScreenshotAlerts() == 1) {
    ctx_.ui.MessageBox("The Capture was saved in \"Screenshots\" as:\r\n" + png.string() + " ",
                       "Kestrin", MsgButtons::kOk, MsgIcon::kInformation);
  }
  // The !ec test is needed because on error file_size returns the largest uintmax_t. That value
  // becomes -1 here and would otherwise pass the size test.
  if (static_cast<long long>(fs::file_size(png, ec)) < kBlankPngBytes && !ec) {
    // The picture is drawn from the window itself, so a blank one means the window had nothing
    // painted: minimised, or not yet drawn on this display.
    ctx_.ui.MessageBox(
        "The Screenshot failed!\r\n\r\nThe picture of Kestrin's window came out blank.\r\n\r\n"
        "Keep the window open on the screen (not minimised) while it is taken,\r\n"
        "and then make a new Screenshot.",
        "Kestrin", MsgButtons::kOk, MsgIcon::kNone);
  }
}

void ScreenshotHandler::DreamDump(bool at_dump_time) {
  if (!at_dump_time && !plot_.auto_plot_screenshots) return;
  // A plotted log's date has its month (YYYY-MM-DD).
  const std::string& date = panel_.date;
  // The date needs at least 7 characters and a digit at index 5, the first month digit of
  // YYYY-MM-DD; otherwise nothing is taken.
  if (date.size() < 7 || date[5] < '0' || date[5] > '9') return;

  const QImage picture = capture_screen_();
  ctx_.ui.Beep();
  // A missing start time goes into the name as an empty string.
  const fs::path png = ctx_.folder.Root() / fn::kScreenshotsDir /
                       DreamDumpName(panel_.frequency, date, panel_.start_time.value_or(""),
                                     plot_.last_mode, plot_.axis_end);
  // Unattended: what fails is left, and the bitmap goes whatever happened.
  SavePictureAsPng(picture, png);
  RemoveFileIfPresent(png.parent_path() / "temp.bmp");
}

}  // namespace kestrin
