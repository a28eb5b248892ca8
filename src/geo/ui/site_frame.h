#pragma once
// The "Transmitter Site" box (Frame7 with the sorted list List2).

#include <QGroupBox>
#include <QListWidget>

namespace kestrin {

class SiteFrame : public QGroupBox {
  Q_OBJECT
 public:
  explicit SiteFrame(QWidget* parent);
  QListWidget* list;  // List2
};

}  // namespace kestrin
