#include "logs/ui/log_list_frame.h"

#include <QHash>
#include <QTimer>
#include <utility>

#include "base/ui/controls.h"
#include "base/ui/display_text.h"

namespace kestrin {

LogListFrame::LogListFrame(QWidget* parent) : QGroupBox(parent) {
  setObjectName("Frame6");
  list_ = ui::MakeList(this, "List1", "Select a Log File ");
  ui::PlaceTw(list_, 45, 210, 2610, 870);
  // Tens of thousands of logs: the list measures one entry, not each (ShowEntries gives that
  // one the size of the widest, so the scroll range is what it was).
  list_->setUniformItemSizes(true);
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
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(entries.size()));
  for (const std::string& e : entries) texts.append(DisplayText(e));
  if (!texts.isEmpty()) {
    // Entries of one shape (the same letters and blanks, other digits) are equally wide, as a
    // font's digits are: one entry of each shape is measured, and the list's entries take the
    // widest size, which the list then gives every entry. The list keeps the size it took
    // until it is cleared, so the measured ones go again.
    QHash<QString, qsizetype> shapes;
    for (qsizetype k = 0; k < texts.size(); ++k) {
      QString shape = texts[k];
      for (QChar& c : shape) {
        if (c.isDigit()) c = u'0';
      }
      shapes.insert(shape, k);
    }
    QStringList measured;
    for (qsizetype k : std::as_const(shapes)) measured.append(texts[k]);
    list_->addItems(measured);
    QSize widest;
    for (int k = 0; k < list_->count(); ++k) {
      widest = widest.expandedTo(list_->sizeHintForIndex(list_->model()->index(k, 0)));
    }
    list_->clear();
    // Qt takes the uniform size from one entry (the last, in the versions we know): the first
    // and the last carry it. One insertion for those between, not one (with its own layout
    // pass) per log.
    auto sized = [&](const QString& text) {
      auto* item = new QListWidgetItem(text);
      item->setSizeHint(widest);
      return item;
    };
    list_->addItem(sized(texts.front()));
    if (texts.size() > 1) {
      list_->addItems(texts.mid(1, texts.size() - 2));
      list_->addItem(sized(texts.back()));
    }
  }
  list_->setCurrentRow(-1);
}

void LogListFrame::ShowCurrentRow(int row) {
  const QSignalBlocker quiet(list_);
  list_->setCurrentRow(row);
}

}  // namespace kestrin
