#pragma once
// The lists of error times in the error windows.

#include <QListWidget>
#include <string>
#include <vector>

#include "base/ui/controls.h"

namespace kestrin {

// Fills a list with the times, widened for its scroll bar when they are more than ten, and
// hides it until its window is expanded.
inline void ShowTimeList(QListWidget* list, const std::vector<std::string>& times) {
  list->clear();
  QStringList items;
  items.reserve(static_cast<qsizetype>(times.size()));
  for (const std::string& t : times) items << QString::fromStdString(t);
  list->addItems(items);
  list->resize(ui::Px(times.size() > 10 ? 1025 : 900), list->height());
  list->hide();
}

}  // namespace kestrin
