#pragma once
// DRM Calc: a plot emulated from the figures DRM Calc computes for a run.

#include "receivers/receiver_source.h"

namespace kestrin {

class DrmCalcSource : public ReceiverSource {
 public:
  using ReceiverSource::ReceiverSource;

  LogSource Id() const override { return LogSource::kDrmCalc; }
  bool UsesLibrary() const override { return false; }
  PickedLogFile ReadPickedFile(const std::string& path, const std::string& text) const override;
  void SetUpPanel(PanelState* panel) const override;
  SourceControls Controls() const override;
  // The selected recording's SNR, decoded audio and FAC figures.
  OtherLogPlot PlotOwnLog(const OtherLogRequest& request, PlotCanvas& canvas) const override;

 protected:
  std::string OwnTitle() const override { return "   DRMCalc Emulation"; }
  // The update picks a Dream header file to emulate.
  std::string OwnFileFilter() const override;
};

}  // namespace kestrin
