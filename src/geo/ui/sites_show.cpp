/*
 * Builds the search-hits window as a tool window over the sites manager, holding a single list.
 */
#include "geo/ui/sites_show.h"

#include "base/ui/controls.h"

namespace kestrin {

SitesShow::SitesShow(QWidget* manager) : QWidget(manager, Qt::Tool) {
  setObjectName("SitesShow");
  setWindowTitle("  Listed Frequencies");
  list = ui::MakeList(this, "List1");
  resize(240, 220);
  // A 4-pixel margin on every side: 4 + 232 + 4 = 240 wide, 4 + 212 + 4 = 220 high.
  list->setGeometry(4, 4, 232, 212);
}

}  // namespace kestrin
