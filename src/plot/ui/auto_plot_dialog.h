#pragma once
// frmAutoPlot ("  Auto Plot Options"): the scroll window, the refresh rate and the Dream
// screenshots of an auto-plot run.

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "plot/auto_plot.h"

namespace kestrin {

// frmAutoLogZoom: shown for a few seconds after Restore while auto plot runs.
class AutoLogZoomNotice : public QWidget {
  Q_OBJECT
 public:
  explicit AutoLogZoomNotice(QWidget* parent);
  QCheckBox* dont_show;  // "Don't show me this again"
};

class AutoPlotDialog : public QDialog {
  Q_OBJECT
 public:
  explicit AutoPlotDialog(QWidget* parent);

  RefreshRate Rate() const;
  ScrollWindow Window() const;
  void ChooseRate(RefreshRate rate);
  void ChooseWindow(ScrollWindow window);
  // The intervals a large long log cannot follow: "30 seconds" from 40 MB, "1 minute" above
  // 80 MB.
  void EnableRatesForSize(unsigned long long bytes);

  std::array<QRadioButton*, 8> windows{};  // Option5, 6, 7, 12, 8, 13, 9, 10
  std::array<QRadioButton*, 6> rates{};    // Option14, 11, 1, 2, 3, 4
  QCheckBox* screenshots;                  // Check6 "Enable Screenshots"
  QLabel* dump_time;                       // Label2
  QPushButton* ok;                         // cmdOK
  QPushButton* cancel;                     // cmdCancel

 signals:
  void OkPressed();
  void CancelPressed();
  void QuickRefreshChosen();
  void ScreenshotsTicked(bool ticked);

 protected:
  // Escape leaves the dialog as Cancel does.
  void reject() override;
};

}  // namespace kestrin
