#pragma once
// The "Select Main Log" frame (Frame6): the log list and Show Logs. Its caption mirrors whether
// a click loads the main log or a log to compare.

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

namespace kestrin {

class LogListFrame : public QGroupBox {
  Q_OBJECT
 public:
  explicit LogListFrame(QWidget* parent);

  // Mirrors the main window's mode: "Select Main Log" or "Select a Log to Compare".
  void SetCompareMode(bool compare);

  QListWidget* list;              // List1
  QPushButton* show_logs_button;  // Command3
};

}  // namespace kestrin
