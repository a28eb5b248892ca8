#pragma once
// Frame10: the DRM modes used in the log (List3) and its runtime.

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>

namespace kestrin {

class ModesFrame : public QGroupBox {
  Q_OBJECT
 public:
  explicit ModesFrame(QWidget* parent);
  QListWidget* list;        // List3
  QLabel* runtime_caption;  // Label63
  QLabel* runtime;          // Label113
};

}  // namespace kestrin
