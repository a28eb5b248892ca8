#pragma once
// Get Site (the hidden Command4) and the choice in the "Transmitter Site" box (List2): the
// sites on the log's frequency, their distances, and the one the user picks.

#include <QObject>
#include <string>

#include "base/app_context.h"

namespace kestrin {

class CommandStates;
class SampleFiles;
class SiteFrame;
class SourceChoice;
struct GeoState;
struct ImportState;
struct PanelState;
struct PlotState;
struct SelectionState;

class SiteLookupHandler : public QObject {
  Q_OBJECT
 public:
  SiteLookupHandler(const AppContext& ctx, GeoState& state, PanelState& panel,
                    CommandStates& commands, SampleFiles& samples, const SelectionState& selection,
                    const PlotState& plot, const ImportState& import, const SourceChoice& sources,
                    SiteFrame* frame, QObject* parent);

  void GetSite();
  void SiteChosen(const std::string& chosen);
  // Several sites match the selected log: the user is asked to choose one (the selection
  // stops there).
  bool AskToChooseSite();
  // The box emptied (a new list of logs, a new selection).
  void ClearSites();
  // An update starts: the sites found for the last log no longer count.
  void ForgetSites();

  // Several sites match and no one is there to choose (the command line's render): the log is
  // shown with "Site unknown" in the list and the panel, no distance and no azimuth, as if the
  // frequency had matched none.
  void LeaveSiteUnknown();

  // A saved log's site: the only, greyed entry of the list.
  void ShowSavedSite(const std::string& site);

 signals:
  void PanelChanged();
  // Steps of other windows that these press.
  void PlotRequested();
  void AzimuthsRequested();  // GetAZfromVintor
  void MilesRequested();     // the hidden Command29
  void SetUpRequested();     // the hidden Command30 "&B"
  void SitesManagerRequested();
  void WebUpdateRequested();

 private:
  void NoRecord();
  void Finish();
  void ShowList();

  // The entry the sorted box shows first.
  std::string FirstListed() const;

  AppContext ctx_;
  GeoState& state_;
  PanelState& panel_;
  CommandStates& commands_;
  SampleFiles& samples_;
  const SelectionState& selection_;
  const PlotState& plot_;
  const ImportState& import_;
  const SourceChoice& sources_;
  SiteFrame* frame_;
};

}  // namespace kestrin
