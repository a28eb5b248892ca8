#pragma once
// SoDiRa: one detailed log file a run, read where it lies.

#include "receivers/receiver_source.h"

namespace kestrin {

class SoDiRaSource : public ReceiverSource {
 public:
  using ReceiverSource::ReceiverSource;

  LogSource Id() const override { return LogSource::kSoDiRa; }
  bool UsesLibrary() const override { return false; }
  bool ImportsLongLog() const override { return false; }
  bool PlotLooksUpSite() const override { return true; }
  // A detailed log is read once it is written; it is not followed.
  bool FollowsWithAutoPlot() const override { return false; }
  SummaryKind Summary() const override { return SummaryKind::kSoDiRa; }
  bool HasFreeCommentsOnly() const override { return true; }
  PickedLogFile ReadPickedFile(const std::string& path, const std::string& text) const override;
  void SetUpPanel(PanelState* panel) const override;
  SourceControls Controls() const override;
  // Its distance and azimuths come with the plot of the new log.
  void StartSelection(PanelState* panel) const override;
  OtherLogPlot PlotOwnLog(const OtherLogRequest& request, PlotCanvas& canvas) const override;

 protected:
  std::string OwnTitle() const override { return "   SoDiRa Log Files"; }
  std::string OwnFileFilter() const override;
};

}  // namespace kestrin
