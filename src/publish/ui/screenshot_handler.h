#pragma once
// "S&creenshot" (Command16): the plot window saved as a PNG in screenshots/, named after the
// log, its time span and the listener, after the questions about a missing azimuth and
// nickname. Also the Dream dump: the whole screen with Dream in view, at a mode change or at the
// dump time.

#include <QImage>
#include <QObject>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/app_context.h"

namespace kestrin {

struct PanelState;
struct PlotState;
struct ScheduleState;

class ScreenshotHandler : public QObject {
  Q_OBJECT
 public:
  // `capture` draws the main window's picture: the whole plot window, or without the controls
  // on its right when `cropped`.
  using Capture = std::function<QImage(bool cropped)>;
  // `capture_screen` takes the whole screen while the main window is out of the way.
  using CaptureScreen = std::function<QImage()>;
  ScreenshotHandler(const AppContext& ctx, const PanelState& panel, const PlotState& plot,
                    const std::vector<std::string>& site_list, const ScheduleState& schedule,
                    Capture capture, CaptureScreen capture_screen, QObject* parent);

  void Screenshot();
  // DumpDreamLabel: only at the dump time (`at_dump_time`: the auto plot's tick found it
  // reached) or with the auto plot's screenshots on, and only for a plotted log (its date has a
  // month). Nothing is reported: a dump runs unattended.
  void DreamDump(bool at_dump_time);

 signals:
  // The version label shown on the picture while it is taken, and hidden again.
  void VersionLabelShown(bool shown);
  // The scheduled-event window stays out of the picture.
  void ScheduledEventHideRequested();
  // A site stands in the site box: a site choice left open is settled (the site lookup's
  // Pflagg back to none).
  void SiteChoiceSettled();

 private:
  bool Ask(const std::string& text, const std::string& title, bool warning);

  AppContext ctx_;
  const PanelState& panel_;
  const PlotState& plot_;
  const std::vector<std::string>& site_list_;  // the site box's entries
  const ScheduleState& schedule_;
  Capture capture_;
  CaptureScreen capture_screen_;
};

}  // namespace kestrin
