#pragma once
// DRM Software Radio: its log file holds one recording after another, read where it lies.

#include "receivers/receiver_source.h"

namespace kestrin {

class DrmSoftwareRadioSource : public ReceiverSource {
 public:
  using ReceiverSource::ReceiverSource;

  LogSource Id() const override { return LogSource::kDrmSoftwareRadio; }
  bool UsesLibrary() const override { return false; }
  bool ClearsListBeforeFileChoice() const override { return true; }
  PickedLogFile ReadPickedFile(const std::string& path, const std::string& text) const override;
  void SetUpPanel(PanelState* panel) const override;
  SourceControls Controls() const override;
  // The selected recording's SNR and decoded audio, and the times of its SNR extremes.
  OtherLogPlot PlotOwnLog(const OtherLogRequest& request, PlotCanvas& canvas) const override;
  SummaryKind Summary() const override { return SummaryKind::kDrmSoftwareRadio; }

 protected:
  std::string OwnTitle() const override { return "   DRM Software Radio Log Files"; }
  std::string OwnFileFilter() const override;
};

}  // namespace kestrin
