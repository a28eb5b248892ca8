#include "logs/ui/log_list_frame.h"

#include "base/ui/controls.h"

namespace kestrin {

LogListFrame::LogListFrame(QWidget* parent) : QGroupBox(parent) {
  setObjectName("Frame6");
  list = ui::MakeList(this, "List1", "Select a Log File ");
  ui::PlaceTw(list, 45, 210, 2610, 870);
  show_logs_button = ui::MakeButton(this, "Command3", "Sho&w Logs", "Load the Log List");
  ui::PlaceTw(show_logs_button, 2670, 210, 810, 330);
  SetCompareMode(false);
}

void LogListFrame::SetCompareMode(bool compare) {
  setTitle(compare ? "Select a Log to Compare" : "Select Main Log");
}

}  // namespace kestrin
