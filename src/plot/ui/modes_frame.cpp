/*
 * Builds the Frame10 group box, which holds the modes list and the runtime labels, and refreshes
 * it from a PanelState. Show is the only way data comes in: it copies the state's title, modes,
 * runtime texts and tooltips into the widgets. Clicks go out as two signals, one carrying the text
 * of a clicked list entry and one for any release on the frame itself.
 */
#include "plot/ui/modes_frame.h"

#include <QMouseEvent>

#include "base/ui/controls.h"
#include "base/ui/display_text.h"

namespace kestrin {

ModesFrame::ModesFrame(QWidget* parent) : QGroupBox(parent) {
  setObjectName("Frame10");
  setTitle("DRM Modes used");
  list_ = ui::MakeList(this, "List3", "Modes used during this Transmission");
  ui::PlaceTw(list_, 45, 210, 1605, 600);
  runtime_caption_ = ui::MakeLabel(this, "Label63", "Runtime:");
  ui::PlaceTw(runtime_caption_, 45, 840, 660, 220);
  runtime_ = ui::MakeLabel(this, "Label113", "0 h 0 m");
  ui::PlaceTw(runtime_, 705, 840, 945, 220);
  connect(list_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { emit EntryClicked(item->text().toStdString()); });
}

// The base handler runs first. FrameClicked is then emitted on every release in the frame,
// whichever button was used.
void ModesFrame::mouseReleaseEvent(QMouseEvent* event) {
  QGroupBox::mouseReleaseEvent(event);
  emit FrameClicked();
}

void ModesFrame::ShowScrolling(bool scrolling) {
  runtime_caption_->setText(scrolling ? "Scrolling:" : "Runtime:");
}

void ModesFrame::Show(const PanelState& s) {
  setTitle(DisplayText(s.modes_title));
  QStringList modes;
  for (const std::string& m : s.modes) modes << DisplayText(m);
  QStringList shown;
  for (int i = 0; i < list_->count(); ++i) shown << list_->item(i)->text();
  // The list is rebuilt only when its texts differ from the state's, in the same order. Repeated
  // Show calls with the same modes therefore leave the list's items and selection alone instead of
  // clearing them.
  if (shown != modes) {
    list_->clear();
    list_->addItems(modes);
  }
  // Other receivers' logs have no modes: the list takes the window's face colour.
  QPalette p = list_->palette();
  // Base is the colour of the list's item area. Taking either Base or Window from the frame's own
  // palette makes the list look white or blend into the frame.
  p.setColor(QPalette::Base, s.modes_list_white ? palette().color(QPalette::Base)
                                                : palette().color(QPalette::Window));
  list_->setPalette(p);
  runtime_->setText(DisplayText(s.runtime));
  runtime_->setToolTip(DisplayText(s.runtime_tooltip));
  runtime_caption_->setToolTip(DisplayText(s.runtime_caption_tooltip));
}

}  // namespace kestrin
