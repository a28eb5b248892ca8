#pragma once
// The Zoom frame's behaviour: the time boxes as the user types, "&Zoom in" (checked against
// the log, then every plot draws the span), "&Restore" (the whole log again) and "Trim Ends"
// (a minute off each end).

#include <QObject>
#include <string>

#include "base/app_context.h"

namespace kestrin {

class CommandStates;
class SampleFiles;
class ZoomFrame;
struct PanelState;
struct PlotState;

class ZoomHandler : public QObject {
  Q_OBJECT
 public:
  ZoomHandler(const AppContext& ctx, PlotState& plot, PanelState& panel, SampleFiles& samples,
              CommandStates& commands, ZoomFrame* frame, QObject* parent);

  void ZoomIn();  // Command7
  // The times a drag across the plot chose, typed into both boxes as the user would type
  // them (hh:mm), then "&Zoom in": its checks and messages hold as for typed times. Refused
  // (false) where the boxes take no typing (auto plot, another receiver's plot).
  bool ZoomTo(const std::string& start, const std::string& stop);
  void Restore();   // Command8
  void TrimEnds();  // Command10
  // The boxes emptied (a new log): the stop box, and the start box with it when `start_too`.
  void ClearTimes(bool start_too);

 signals:
  void PlotRequested();
  // A zoom, a restore or a trim took effect: the errors are counted again for the span and
  // the panel's figures kept.
  void SpanChanged();
  void BitErrorWindowHideRequested();
  void Notice(const std::string& text);
  void NoticesHidden();
  void PanelChanged();
  // Restore pressed while auto plot runs: its notice that zoom comes back with the next trace.
  void RestoredDuringAutoPlot();

 private:
  void BoxEdited(bool start, const QString& typed);
  void ShowBoxes();
  // Both boxes as the zoom takes them, normalised and the missing one from the time axis.
  void NormaliseBoxes();

  AppContext ctx_;
  PlotState& plot_;
  PanelState& panel_;
  SampleFiles& samples_;
  CommandStates& commands_;
  ZoomFrame* frame_;
};

}  // namespace kestrin
