#pragma once
// "  Main Log Summary  (Dream Format Logs)" (Summingup): everything known about the plotted main
// log, in frames, with the buttons that save it as a text file and capture it for a tweet.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <map>
#include <string>

#include "stats/summary.h"

namespace kestrin {

class SummaryWindow : public QWidget {
  Q_OBJECT
 public:
  explicit SummaryWindow(QWidget* main_window);

  void Show(const SummaryFigures& f);
  // The times the plot recorded for the six extremes (hh:mm, hh:mm:ss as tool tip).
  void ShowTimes(const std::array<SummaryTime, 6>& times);
  // The value label of a row, by the row's key ("label", "snr_max" ...), for the tests.
  QLabel* Value(const std::string& key) const;

  QPushButton* Command1;  // &Close
  QPushButton* Command2;  // &Save
  QPushButton* Command3;  // OK: Make Tweet
  QCheckBox* Check1;      // Refresh Summary during Auto Plot
  // The recorded times: SNR max, SNR min, delay max, delay min, Doppler max, Doppler min.
  std::array<QLabel*, 6> times{};  // Label54, Label78, Label56, Label79, Label80, Label71

 signals:
  void Closed();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // A row of a frame: its caption, its value label (the given width, else the frame's), and
  // the unit after the value.
  QLabel* Row(QGroupBox* frame, int row, const char* key, const char* caption,
              const char* unit = nullptr, double value_width = 0);
  std::map<std::string, QLabel*> values_;
};

}  // namespace kestrin
