#pragma once
// "S&creenshot" (Command16): the plot window saved as a PNG in screenshots/, named after the
// log, its time span and the listener, after the questions about a missing azimuth and
// nickname.

#include <QImage>
#include <QObject>
#include <functional>

#include "base/app_context.h"

namespace kestrin {

struct GeoState;
struct PanelState;
struct PlotState;

class ScreenshotHandler : public QObject {
  Q_OBJECT
 public:
  // `capture` draws the main window's picture: the whole plot window, or without the controls
  // on its right when `cropped`.
  using Capture = std::function<QImage(bool cropped)>;
  ScreenshotHandler(const AppContext& ctx, const PanelState& panel, const PlotState& plot,
                    GeoState& geo, Capture capture, QObject* parent);

  void Screenshot();

 signals:
  // The version label shown on the picture while it is taken, and hidden again.
  void VersionLabelShown(bool shown);
  // The scheduled-event window stays out of the picture.
  void ScheduledEventHideRequested();

 private:
  bool Ask(const std::string& text, const std::string& title, bool warning);

  AppContext ctx_;
  const PanelState& panel_;
  const PlotState& plot_;
  GeoState& geo_;
  Capture capture_;
};

}  // namespace kestrin
