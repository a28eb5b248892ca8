/*
 * Builds the sorted transmitter-site list box and turns a click on an entry into a SiteClicked
 * signal carrying the entry's program text. ShowSites refills the list. ShowTitle and ShowToolTip
 * each switch between two fixed texts.
 */
#include "geo/ui/site_frame.h"

#include "base/ui/controls.h"
#include "base/ui/display_text.h"

namespace kestrin {

SiteFrame::SiteFrame(QWidget* parent) : QGroupBox(parent) {
  setObjectName("Frame7");
  setTitle("Transmitter Site");
  setToolTip("Transmitter Locations for this frequency");
  list_ = ui::MakeList(this, "List2", "Show the Transmitter Locations");
  // Because the list is sorted, the order shown is not the order of the vector passed to
  // ShowSites.
  list_->setSortingEnabled(true);
  ui::PlaceTw(list_, 45, 210, 1590, 870);
  connect(list_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { emit SiteClicked(ProgramText(item->text())); });
}

void SiteFrame::ShowSites(const std::vector<std::string>& sites) {
  // The list's signals are blocked while it is cleared and refilled, so the rebuild sends none of
  // them to listeners.
  const QSignalBlocker quiet(list_);
  list_->clear();
  for (const std::string& s : sites) list_->addItem(DisplayText(s));
}

void SiteFrame::ShowTitle(bool choose) {
  setTitle(choose ? "Select Transmitter Site" : "Transmitter Site");
}

void SiteFrame::ShowToolTip(bool no_record) {
  list_->setToolTip(no_record ? "Click on No Record to look for a newer TX Sites file (needs an "
                                "Internet connection)"
                              : "Show the Transmitter Locations");
}

}  // namespace kestrin
