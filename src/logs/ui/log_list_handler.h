#pragma once
// Show Logs (Command3) and the selection of a log in List1: the library listed newest first,
// and a click copies the chosen log's rows into drmplot.txt (or drmcompare.txt while comparing)
// and sets off the plot and the site lookup.

#include <QObject>

namespace kestrin {

class MainWindow;

class LogListHandler : public QObject {
  Q_OBJECT
 public:
  explicit LogListHandler(MainWindow& window);

  void ShowLogs();
  // Selects list position `row` (0-based) as a click would; code selecting an entry (auto plot,
  // the scheduled event) comes here too.
  void Select(int row);

 private:
  void SelectDreamLog(int row);
  void Finish();

  MainWindow& w_;
  bool select_pending_from_click_ = false;
};

}  // namespace kestrin
