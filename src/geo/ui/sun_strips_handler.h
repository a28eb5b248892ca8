#pragma once
// The day-and-night strips on the plot: the "Sun" switch (off at first start, kept in
// view.txt), the pass that draws the strips on every plot of a Dream-type log, their key, and
// the distance label's tool tip with sunrise and sunset at both ends and the midpoint's dark
// minutes.

#include <QCheckBox>
#include <QLabel>
#include <QObject>
#include <optional>
#include <string>
#include <vector>

#include "base/app_context.h"
#include "geo/day_night.h"
#include "logs/sample_row.h"

namespace kestrin {

struct GeoState;
struct PlotFrame;
struct PlotState;

class SunStripsHandler : public QObject {
  Q_OBJECT
 public:
  SunStripsHandler(const AppContext& ctx, const GeoState& geo, const PlotState& plot,
                   QCheckBox* check, QLabel* key, QLabel* distance, QObject* parent);

  bool On() const { return check_->isChecked(); }
  // The switch as view.txt keeps it, at start (nothing is plotted for it).
  void SetOn(bool on);
  // The strips under the rows of a plot, when on.
  void DrawPass(PlotFrame& frame);
  // The site lookup went a step: once it is done and has placed the transmitter, with the
  // strips on, the plot again with the transmitter's and the midpoint's strips.
  void SiteFound();
  // The path as it stands: the listener from the settings, the transmitter when the lookup
  // found one site.
  LogPath Path() const;
  // The readout's word on a row: "Sun: TX day, mid twilight, RX night" (only the listener
  // without a site); "" while the strips are off or for a row without a time.
  std::string ReadoutLine(const SampleRow& row) const;
  // The lines of the last plot's strips for the summary; none while the strips are off.
  std::vector<std::string> SummaryLines() const {
    return On() ? lines_ : std::vector<std::string>{};
  }

 signals:
  void PlotRequested();

 private:
  void Switched(bool on);

  AppContext ctx_;
  const GeoState& geo_;
  const PlotState& plot_;
  QCheckBox* check_;
  QLabel* key_;
  QLabel* distance_;
  bool tx_drawn_ = false;  // the last strips had the transmitter's
  std::vector<std::string> lines_;
};

}  // namespace kestrin
