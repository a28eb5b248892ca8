#pragma once
// Plot (the hidden Command1): draws the selected Dream-type log and fills the panel's figures.
// Also the trace check boxes and the SNR marker labels, which plot again.

#include <QObject>

#include "plot/main_plot.h"

namespace kestrin {

class MainWindow;

class PlotHandler : public QObject {
  Q_OBJECT
 public:
  explicit PlotHandler(MainWindow& window);

  void Plot();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CheckBoxClicked();
  // Plots again with "Loading file . . . " on the field meanwhile.
  void ReplotWithNotice();
  void Apply(const PlotResult& r);

  MainWindow& w_;
  PlotInput input_;
};

}  // namespace kestrin
