#pragma once
// Distance and azimuths on the main window: the site of the plotted log looked up in the
// sites list by its name, both azimuths written into the panel, the long path and the miles.

#include <QObject>

#include "base/app_context.h"

namespace kestrin {

class CommandStates;
class MiscFrame;
class SourceChoice;
struct GeoState;
struct PanelState;
struct SelectionState;

class GeoHandler : public QObject {
  Q_OBJECT
 public:
  GeoHandler(const AppContext& ctx, GeoState& state, PanelState& panel, CommandStates& commands,
             const SelectionState& selection, const SourceChoice& sources, MiscFrame* frame,
             QObject* parent);

  // The listener's position from the settings, on the panel and for the azimuths.
  void ShowListenerPosition();
  // Looks the shown site up in drmtransmittersites.txt and computes distance and azimuths.
  void GetAZfromVintor();
  // The azimuths (and the law-of-cosines distance) for the current positions, on the panel.
  void CalcAZandDist();
  // "Distance to TX site:" clicked: switches between the short and the long path.
  void LongPathClick();
  // The hidden Command29: the stored distance shown in miles.
  void ShowMiles();

 signals:
  void PanelChanged();

 private:
  AppContext ctx_;
  GeoState& state_;
  PanelState& panel_;
  CommandStates& commands_;
  const SelectionState& selection_;
  const SourceChoice& sources_;
};

}  // namespace kestrin
