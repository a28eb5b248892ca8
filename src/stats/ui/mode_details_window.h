#pragma once
// "  MSC and Protection Level" (frmMSCPL): one entry of the modes list explained.

#include <QGroupBox>
#include <QLabel>
#include <QWidget>

#include "stats/error_analysis.h"

namespace kestrin {

class ModeDetailsWindow : public QWidget {
  Q_OBJECT
 public:
  explicit ModeDetailsWindow(QWidget* main_window);
  void Show(const ModeDetails& details);

  QGroupBox* Frame1;
  QLabel* mode;
  QLabel* msc;
  QLabel* protection;
};

}  // namespace kestrin
