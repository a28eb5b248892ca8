#pragma once
// "  Bit Errors" (CheckSYNCusw): how many rows lost frame sync, the FAC or the MSC, the share
// decoded correctly, and, once expanded, the times of those rows. A time of the FAC list
// clicked marks that row on the plot.

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QWidget>
#include <array>

#include "stats/error_analysis.h"

namespace kestrin {

class BitErrorWindow : public QWidget {
  Q_OBJECT
 public:
  explicit BitErrorWindow(QWidget* main_window);

  // The analysis shown, compact and centred on the main window; `percents` as the window is
  // to show them.
  void Show(const BitErrors& errors, const std::array<std::string, 3>& percents);
  // A click on the frame or a label: the lists are shown when the FAC or MSC list has times.
  void Expand();
  bool expanded() const { return expanded_; }

  QGroupBox* Frame1;
  std::array<QLabel*, 3> counts{};    // under "SYNC", "FAC" and "MSC"
  std::array<QLabel*, 3> percents{};  // "Correctly Decoded"
  std::array<QListWidget*, 3> lists{};

 signals:
  void FacTimeChosen(const std::string& time);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SizeTo(double height, double frame_height);
  bool expandable_ = false;
  bool expanded_ = false;
};

}  // namespace kestrin
