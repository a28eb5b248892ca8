#pragma once
// S-Levels (Command17): the window SmeterLevels, the readings drawn over the plot of their log
// as a pass after the traces, their value texts and the RF-level scale, and rxlevel.txt.

#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "annotate/smeter_state.h"
#include "base/app_context.h"

namespace kestrin {

class CommandStates;
class RfLevelLabels;
class SmeterLevelsWindow;
class ValidSLevelsWindow;
class ZoomCautionWindow;
struct PlotFrame;
struct PlotState;
struct SelectionState;

class SmeterLevelsHandler : public QObject {
  Q_OBJECT
 public:
  SmeterLevelsHandler(const AppContext& ctx, SmeterState& state, const SelectionState& selection,
                      const PlotState& plot, CommandStates& commands, QWidget* plot_surface,
                      QWidget* main_window);

  // The log-list entry of the selected log.
  void SetSelectedEntry(std::function<std::string()> entry) { selected_entry_ = std::move(entry); }

  // S-Levels: the window opened with the stored readings (or the WinRadio levels, when the
  // settings take the levels from the receiver).
  void Open();
  // Plot readings ("&Plot"): the plot drawn again with the levels, and the levels kept.
  void PlotReadings();
  void DeleteTrace();
  void DeleteValues();
  // The value texts over the plot emptied (the comments' Clear All takes them with it).
  void ClearValueTexts();
  // The levels pass, at the plot's annotation stage.
  void DrawPass(PlotFrame& frame);
  // After every plot: the value texts and the scale as the pass left them.
  void AfterPlot();
  // A log was selected and plotted: readings of it in rxlevel.txt that this run has not drawn
  // are loaded and drawn, as S-Levels would.
  void LogSelected();

  SmeterLevelsWindow* window() { return window_; }
  RfLevelLabels* labels() { return labels_; }
  ZoomCautionWindow* caution() { return caution_; }
  ValidSLevelsWindow* valid_s_levels() { return valid_s_levels_; }

 signals:
  void PlotRequested();
  void AudioZeroLineRequested();
  // The RF-level scale's four captions over the SNR labels, or none for the SNR scale.
  void ScaleShown(const std::optional<std::array<QString, 4>>& captions);
  void ZoomToolTipChanged(const QString& tip);
  void WinradioRequested();

 private:
  bool DrawsOnThisPlot() const;
  void LoadReadings();
  void SaveReadings();
  void ShowScale(std::optional<int> baseline);
  void UnitChosen();
  void Closed();
  void FieldEdited(int tick);

  AppContext ctx_;
  SmeterState& state_;
  const SelectionState& selection_;
  const PlotState& plot_;
  CommandStates& commands_;
  SmeterLevelsWindow* window_;
  RfLevelLabels* labels_;
  ZoomCautionWindow* caution_;
  ValidSLevelsWindow* valid_s_levels_;
  std::function<std::string()> selected_entry_;
};

}  // namespace kestrin
