#pragma once
// The plot field's background, black (20) or white (255), and "Print Plot" (Command28): the
// field turned white, the main window printed in landscape on the default printer, and the
// field black again.

#include <QImage>
#include <QObject>
#include <functional>

#include "base/app_context.h"

namespace kestrin {

class CommandStates;
class PlotArea;
struct PanelState;

class BackgroundHandler : public QObject {
  Q_OBJECT
 public:
  // `has_sites`: the site list holds an entry; `grab`: the main window as a picture.
  BackgroundHandler(const AppContext& ctx, const PanelState& panel, CommandStates& commands,
                    PlotArea* area, std::function<bool()> has_sites, std::function<QImage()> grab,
                    QObject* parent);

  // The set-up dialog's "Black" or "White": the setting saved and the field repainted.
  void Choose(int level);
  void PrintPlot();
  // The hidden spot over the field: the S-meter levels back, "Print Plot" with a white field.
  void SpotClicked();

 signals:
  // The field drawn afresh in the new colour and the log plotted again.
  void RedrawRequested();
  // The S-meter levels drawn again over the new field.
  void SMeterPlotRequested();
  void SMeterReloadRequested();

 private:
  // `DoChangeBackColor`.
  void ChangeBackColour(int level);
  // `PrintThePlot`.
  void PrintThePlot();

  AppContext ctx_;
  const PanelState& panel_;
  CommandStates& commands_;
  PlotArea* area_;
  std::function<bool()> has_sites_;
  std::function<QImage()> grab_;
};

}  // namespace kestrin
