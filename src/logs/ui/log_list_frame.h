#pragma once
// The "Select Main Log" frame (Frame6): the log list and Show Logs. Its caption mirrors whether
// a click loads the main log or a log to compare.

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <string>
#include <vector>

namespace kestrin {

class LogListFrame : public QGroupBox {
  Q_OBJECT
 public:
  explicit LogListFrame(QWidget* parent);

  // "Select Main Log" or "Select a Log to Compare".
  void ShowCompareMode(bool compare);
  // The entries, none of them selected.
  void ShowEntries(const std::vector<std::string>& entries);
  // The entry shown as selected, without loading it again.
  void ShowCurrentRow(int row);

  QPushButton* show_logs_button;  // Command3

  QListWidget* list() const { return list_; }  // List1

 signals:
  // An entry was selected (mouse, keyboard or code), or the selected entry clicked again.
  void RowChosen(int row);

 private:
  QListWidget* list_;  // List1
  bool select_pending_from_click_ = false;
};

}  // namespace kestrin
