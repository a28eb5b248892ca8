#pragma once
// The Zoom frame (Frame8): the start and stop time boxes, Zoom in, Restore and Trim Ends.

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace kestrin {

class ZoomFrame : public QGroupBox {
  Q_OBJECT
 public:
  explicit ZoomFrame(QWidget* parent);
  // The stop box emptied, and the start box with it when `start_too`.
  void ClearTimes(bool start_too);
  QLineEdit* start;        // Text2
  QLineEdit* stop;         // Text3
  QPushButton* zoom_in;    // Command7
  QPushButton* restore;    // Command8
  QPushButton* trim_ends;  // Command10
};

}  // namespace kestrin
