#pragma once
// The information panel's behaviour: its set-up for the log source, the main figures kept in
// _mainlbl.tmp while a compare log is shown, and the frame's click that switches between the
// main and the compare figures.

#include <QObject>
#include <array>
#include <string>

#include "base/app_context.h"

namespace kestrin {

class CommandStates;
class InfoPanel;
class SampleFiles;
class SourceChoice;
struct PanelState;
struct PlotState;
struct SelectionState;
struct SourceControls;

class PanelHandler : public QObject {
  Q_OBJECT
 public:
  PanelHandler(const AppContext& ctx, PanelState& panel, const PlotState& plot,
               const SelectionState& selection, CommandStates& commands, SampleFiles& samples,
               const SourceChoice& sources, InfoPanel* frame, QObject* parent);

  // Sets the panel up for the log source (Dream-type or another receiver's logs).
  void StellendeKnappen();
  void ShowMainLogPanel();
  // The panel's figures kept in _mainlbl.tmp (main mode), with the bit-error window's shares of
  // correctly decoded rows.
  void SavePanelLabels(const std::array<std::string, 3>& bit_error_percents);
  void LoadMainLog2Frame5();
  void Frame5Click();

 signals:
  void PanelChanged();
  // The controls outside the panel that follow the source.
  void SourceSetUp(const SourceControls& controls);

 private:
  AppContext ctx_;
  PanelState& panel_;
  const PlotState& plot_;
  const SelectionState& selection_;
  CommandStates& commands_;
  SampleFiles& samples_;
  const SourceChoice& sources_;
};

}  // namespace kestrin
