#pragma once
// "  Main Log Summary  (Dream Format Logs)" (Summingup): everything known about the plotted main
// log, in frames, with the buttons that save it as a text file and capture it for a tweet.

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <string>
#include <vector>

#include "stats/summary.h"
#include "stats/ui/summary_form.h"

namespace kestrin {

class SummaryWindow : public SummaryForm {
  Q_OBJECT
 public:
  explicit SummaryWindow(QWidget* main_window);

  void Show(const SummaryFigures& f);
  // The times the plot recorded for the six extremes (hh:mm, hh:mm:ss as tool tip).
  void ShowTimes(const std::array<SummaryTime, 6>& times);
  // The day-and-night lines in a block under the rest, the window taller by it; none: no
  // block, the window as it always was.
  void ShowDayNight(const std::vector<std::string>& lines);

  QPushButton* Command3;         // OK: Make Tweet
  QCheckBox* Check1;             // Refresh Summary during Auto Plot
  QLabel* day_night_ = nullptr;  // the day-and-night block (not one of the window's own)
  // The recorded times: SNR max, SNR min, delay max, delay min, Doppler max, Doppler min.
  std::array<QLabel*, 6> times{};  // Label54, Label78, Label56, Label79, Label80, Label71
};

}  // namespace kestrin
