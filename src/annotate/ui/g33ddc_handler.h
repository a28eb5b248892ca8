#pragma once
// The WinRadio G33DDC / SDR-IQ levels: the window G33DDCWinRadio, logFile.csv read and its time
// step tested, and its levels drawn as a grey trace after the traces of the plot, with the
// value labels and the maximum marker shared with the S-meter levels.

#include <QObject>
#include <QString>
#include <array>
#include <optional>
#include <string>

#include "annotate/g33ddc_log.h"
#include "base/app_context.h"

namespace kestrin {

class G33ddcWindow;
class RfLevelLabels;
struct PlotFrame;

class G33ddcHandler : public QObject {
  Q_OBJECT
 public:
  G33ddcHandler(const AppContext& ctx, RfLevelLabels* labels, QWidget* main_window);

  // Opened with the path kept for the run, and "Test Log" pressed.
  void Open();
  void TestLog();
  void Plot();
  // The trace pass, at the plot's annotation stage.
  void DrawPass(PlotFrame& frame);
  // After every plot: the labels, the marker and the scale as the pass left them.
  void AfterPlot();

  G33ddcWindow* window() { return window_; }

 signals:
  void PlotRequested();
  void ScaleShown(const std::optional<std::array<QString, 4>>& captions);

 private:
  std::string CsvPath() const;
  RfTraceChoices Choices() const;
  void LabelsTicked(bool on);

  AppContext ctx_;
  RfLevelLabels* labels_;
  G33ddcWindow* window_;
  bool drawing_ = false;
  std::optional<G33ddcLog> log_;
  std::optional<RfTracePlot> drawn_;
};

}  // namespace kestrin
