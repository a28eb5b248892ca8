#pragma once
// "  Listed Frequencies": the sites manager's search hits, in a small window kept above it.

#include <QListWidget>
#include <QWidget>

namespace kestrin {

class SitesShow : public QWidget {
  Q_OBJECT
 public:
  explicit SitesShow(QWidget* manager);
  QListWidget* list;
};

}  // namespace kestrin
