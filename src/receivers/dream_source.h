#pragma once
// Dream and the receivers that write its files (DR111, GR-216): logs imported into the library
// and plotted from the sample files.

#include "receivers/receiver_source.h"

namespace kestrin {

class DreamSource : public ReceiverSource {
 public:
  using ReceiverSource::ReceiverSource;

  LogSource Id() const override { return LogSource::kDream; }
  bool UsesLibrary() const override { return true; }
  bool HasErrorSummaries() const override { return true; }
  SummaryKind Summary() const override { return SummaryKind::kDreamFormat; }
  void SetUpPanel(PanelState* panel) const override;
  SourceControls Controls() const override;
  void AddPlotPasses(PlotPipeline& pipeline) const override;

 protected:
  std::string OwnTitle() const override { return "   Dream Log Files"; }
  std::string OwnFileFilter() const override;
};

}  // namespace kestrin
