#include "logs/ui/log_list_frame.h"

#include <QTimer>

#include "base/ui/controls.h"
#include "base/ui/display_text.h"

namespace kestrin {

LogListFrame::LogListFrame(QWidget* parent) : QGroupBox(parent) {
  setObjectName("Frame6");
  list_ = ui::MakeList(this, "List1", "Select a Log File ");
  ui::PlaceTw(list_, 45, 210, 2610, 870);
  show_logs_button = ui::MakeButton(this, "Command3", "Sho&w Logs", "Load the Log List");
  ui::PlaceTw(show_logs_button, 2670, 210, 810, 330);
  ShowCompareMode(false);
  // A newly selected entry is loaded; a click on the entry already selected loads it again.
  // Only a selection counts: the list taking the focus moves its current entry without
  // selecting it, and that loads nothing.
  connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
    if (list_->selectedItems().isEmpty()) return;
    select_pending_from_click_ = true;
    QTimer::singleShot(0, this, [this] { select_pending_from_click_ = false; });
    emit RowChosen(list_->row(list_->selectedItems().front()));
  });
  connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if (select_pending_from_click_) return;
    emit RowChosen(list_->row(item));
  });
}

void LogListFrame::ShowCompareMode(bool compare) {
  setTitle(compare ? "Select a Log to Compare" : "Select Main Log");
}

void LogListFrame::ShowEntries(const std::vector<std::string>& entries) {
  const QSignalBlocker quiet(list_);  // filling the list selects nothing
  list_->clear();
  for (const std::string& e : entries) list_->addItem(DisplayText(e));
  list_->setCurrentRow(-1);
}

void LogListFrame::ShowCurrentRow(int row) {
  const QSignalBlocker quiet(list_);
  list_->setCurrentRow(row);
}

}  // namespace kestrin
