#pragma once
// The summary of a SoDiRa log ("  Main Log Summary  (SoDiRa)", SummingupSoDiRa) or of a DRM
// Software Radio log ("  Main Log Summary  (DRM Software Radio)", SummingupDRMSwRadio): the
// Dream-format summary without what these logs do not record (delay, Doppler, FAC, MSC,
// protection, bit errors, DRM mode), no tweet and no auto-plot refresh.

#include "stats/summary.h"
#include "stats/ui/summary_form.h"

namespace kestrin {

class ReducedSummaryWindow : public SummaryForm {
  Q_OBJECT
 public:
  enum class Kind { kSoDiRa, kDrmSoftwareRadio };
  ReducedSummaryWindow(QWidget* main_window, Kind kind);

  Kind kind() const { return kind_; }
  void Show(const SummaryFigures& f) { ShowFigures(f); }

 private:
  Kind kind_;
};

}  // namespace kestrin
