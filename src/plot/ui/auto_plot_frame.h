#pragma once
// The Auto Plot frame (Frame15): the auto-plot button, its interval, countdown, scroll window
// and lamp.

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace kestrin {

class AutoPlotFrame : public QGroupBox {
  Q_OBJECT
 public:
  explicit AutoPlotFrame(QWidget* parent);

  // The button reads "Stop" while auto plot runs.
  void Show(bool running);

  QPushButton* button;   // Command23
  QLabel* interval;      // Label73
  QLabel* countdown;     // Label145
  QLabel* scroll;        // Label148
  QLabel* lamp;          // Label142
  QPushButton* starter;  // Command21 (hidden): arms the auto-plot timer
};

}  // namespace kestrin
