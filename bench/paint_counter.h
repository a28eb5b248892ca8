#pragma once
// Counts the paintings of a widget, so a benchmark can run until the window has shown its
// work on screen.

#include <QEvent>
#include <QObject>

namespace kestrin::bench {

class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace kestrin::bench
