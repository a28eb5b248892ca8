/*
 * MiscFrame lays out fixed labels in five twip rows and repaints them from a PanelState in Show.
 * It turns mouse events on five of them into signals. The frame holds no state of its own beyond
 * its labels. The software row changes its layout in each Show, depending on how wide the text is.
 */
#include "geo/ui/misc_frame.h"

#include <QEvent>
#include <QFontMetrics>

#include "base/ui/controls.h"
#include "base/ui/display_text.h"

namespace kestrin {

using ui::MakeLabel;
using ui::PlaceTw;

namespace {
// Row tops in twips, one row per entry, each kMiscRowHeight high.
constexpr double kMiscRow[5] = {180, 360, 540, 720, 900};
constexpr double kMiscRowHeight = 190;
// A software text wider than this (twips) moves into its caption.
constexpr double kSoftwareWidth = 1200;
// The caption's normal width, and the full row width it takes when it carries the software text
// itself.
constexpr double kSoftwareCaptionWidth = 870;
constexpr double kSoftwareRowWidth = 2850;
}  // namespace

MiscFrame::MiscFrame(QWidget* parent) : QGroupBox(parent) {
  setObjectName("FrameMiscellaneous");
  setTitle("Miscellaneous");
  // Places a label at column x and row r with width w, and returns it so the caller can store the
  // pointer.
  auto place = [&](QLabel* l, double x, int r, double w) {
    PlaceTw(l, x, kMiscRow[r], w, kMiscRowHeight);
    return l;
  };
  location_ =
      place(MakeLabel(this, "Label70", "Logging location:", "Your own Coordinates"), 45, 0, 2850);
  place(MakeLabel(this, "LabelLatitudeCaption", "Latitude:"), 45, 1, 660);
  latitude_ =
      place(MakeLabel(this, "Label76", "lat", "Click to set up a different location"), 705, 1, 690);
  place(MakeLabel(this, "LabelLongitudeCaption", "Longitude:"), 1410, 1, 810);
  longitude_ = place(MakeLabel(this, "Label78", "long", "Click to set up a different location"),
                     2220, 1, 690);
  distance_caption_ = place(MakeLabel(this, "Label26", "Distance to TX site:"), 45, 2, 1440);
  distance_ = place(MakeLabel(this, "Label92", "dist"), 1485, 2, 690);
  distance_unit_ = place(MakeLabel(this, "Label91", "km"), 2175, 2, 600);
  place(MakeLabel(this, "Label152", "Az. to / from TX site:"), 45, 3, 1500);
  azimuth_ = place(MakeLabel(this, "Label153", "az"), 1545, 3, 1200);
  // The "Deg." label exists but is hidden from the start.
  place(MakeLabel(this, "Label154", "Deg."), 2820, 3, 450)->hide();
  software_caption_ = place(MakeLabel(this, "Label79", "Software:"), 45, 4, kSoftwareCaptionWidth);
  software_ = place(MakeLabel(this, "Label80", "s/w"), 915, 4, 1980);
  // Only these five labels are filtered; clicks on the distance, azimuth and software labels reach
  // them unchanged.
  for (QLabel* l : {location_, latitude_, longitude_, distance_caption_, distance_unit_}) {
    l->installEventFilter(this);
  }
}

void MiscFrame::Show(const PanelState& s) {
  location_->setText(DisplayText(s.location));
  latitude_->setText(DisplayText(s.latitude));
  longitude_->setText(DisplayText(s.longitude));
  // The caption follows panel.long_path, which GeoHandler::LongPathClick toggles.
  distance_caption_->setText(s.long_path ? "Long Path to TX site:" : "Distance to TX site:");
  distance_->setText(DisplayText(s.distance));
  // Hidden and disabled are separate states: the distance is hidden when it is unknown, and
  // disabled while it belongs to an old position.
  distance_->setVisible(s.distance_shown);
  distance_->setEnabled(s.distance_enabled);
  distance_unit_->setText(UnitText(s.distance_unit));
  azimuth_->setText(DisplayText(s.azimuth));
  azimuth_->setVisible(s.azimuth_shown);
  azimuth_->setEnabled(s.azimuth_enabled);
  QString software = DisplayText(s.software);
  software_->setText(software);
  // The text is measured in pixels against kSoftwareWidth converted from twips. Text wider than
  // that moves into the widened caption as "Softw: …", and the software label is hidden.
  if (QFontMetrics(software_->font()).horizontalAdvance(software) > ui::Px(kSoftwareWidth)) {
    // The caption takes the whole row; what still does not fit is its tool tip.
    PlaceTw(software_caption_, 45, kMiscRow[4], kSoftwareRowWidth, kMiscRowHeight);
    ui::SetFittedText(software_caption_, "Softw: " + software);
    software_->hide();
  } else {
    // The narrow geometry and the plain caption are set again each time, since an earlier Show may
    // have widened them.
    PlaceTw(software_caption_, 45, kMiscRow[4], kSoftwareCaptionWidth, kMiscRowHeight);
    ui::SetFittedText(software_caption_, "Software:");
    software_->show();
  }
}

bool MiscFrame::eventFilter(QObject* watched, QEvent* event) {
  // A single click counts on release; returning true keeps the label from handling it as well.
  if (event->type() == QEvent::MouseButtonRelease) {
    if (watched == latitude_ || watched == longitude_) {
      emit PositionClicked();
      return true;
    }
    if (watched == distance_caption_) {
      emit DistanceCaptionClicked();
      return true;
    }
    if (watched == distance_unit_) {
      emit UnitClicked();
      return true;
    }
  }
  // The location label reacts only to a double click; its single release falls through to
  // QGroupBox.
  if (event->type() == QEvent::MouseButtonDblClick && watched == location_) {
    emit LocationDoubleClicked();
    return true;
  }
  return QGroupBox::eventFilter(watched, event);
}

}  // namespace kestrin
