#pragma once
// "   Repair Dream.ini" (RepairDreamINI): Dream.ini's values listed, and its "start logging"
// setting put back to 0 when a scheduled log left it on.

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>
#include <string>

#include "base/app_context.h"

namespace kestrin {

class RepairDreamIni : public QWidget {
  Q_OBJECT
 public:
  RepairDreamIni(const AppContext& ctx, QWidget* parent);

  // Opens over `over` for the Dream.ini in `dream_folder`, and lists it.
  void Open(const std::string& dream_folder, const QWidget* over);
  void List();    // Command1
  void Repair();  // Command2

  QListWidget* List1;
  QLineEdit* Text1;
  QLabel* Label1;
  QPushButton* Command1;  // "List"
  QPushButton* Command2;  // "Repair"
  QPushButton* Command3;  // "Close"

 signals:
  // Dream.ini holds "startlog=0" again and its backup is gone.
  void Repaired();

 private:
  AppContext ctx_;
  std::string folder_;
};

}  // namespace kestrin
