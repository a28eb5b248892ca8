#pragma once
// The summary of a SoDiRa log ("  Main Log Summary  (SoDiRa)", SummingupSoDiRa) or of a DRM
// Software Radio log ("  Main Log Summary  (DRM Software Radio)", SummingupDRMSwRadio): the
// Dream-format summary without what these logs do not record (delay, Doppler, FAC, MSC,
// protection, bit errors, DRM mode), no tweet and no auto-plot refresh.

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <map>
#include <string>

#include "stats/summary.h"

namespace kestrin {

class ReducedSummaryWindow : public QWidget {
  Q_OBJECT
 public:
  enum class Kind { kSoDiRa, kDrmSoftwareRadio };
  ReducedSummaryWindow(QWidget* main_window, Kind kind);

  Kind kind() const { return kind_; }
  void Show(const SummaryFigures& f);
  // The value label of a row, by its key ("label", "snr_max", "snr_max_time" ...).
  QLabel* Value(const std::string& key) const;

  QPushButton* Command1;  // &Close
  QPushButton* Command2;  // &Save

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QLabel* Row(QGroupBox* frame, int row, const char* key, const char* caption,
              const char* unit = nullptr, double value_width = 0);
  Kind kind_;
  std::map<std::string, QLabel*> values_;
};

}  // namespace kestrin
