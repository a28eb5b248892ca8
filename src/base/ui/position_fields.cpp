/*
 * Builds the six position boxes from a PositionLayout, turns their texts to and from
 * PositionTexts, and passes on user edits as Edited(field, text). The boxes are stored in
 * PositionField order, so Field() indexes fields_ by the enum value. Clicks on the hemisphere
 * boxes are caught by an event filter installed on those two boxes.
 */
#include "base/ui/position_fields.h"

#include <QEvent>

#include "base/ui/controls.h"
#include "base/ui/display_text.h"

namespace kestrin {

PositionFields::PositionFields(QWidget* window, const PositionLayout& l) : QObject(window) {
  // Maximum lengths in PositionField order: latitude degrees take the layout's length, longitude
  // degrees take 3, and each hemisphere takes one letter.
  const int lengths[6] = {l.latitude_digits, 2, 1, 3, 2, 1};
  const char* tips[6] = {"", "", l.lat_hemi_tip, "", "", l.lon_hemi_tip};
  for (size_t i = 0; i < 6; ++i) {
    QLineEdit* e = ui::MakeTextBox(window, l.names[i], lengths[i], tips[i]);
    // i % 3 picks the column (degrees, minutes, hemisphere) and i / 3 picks the row, so kLonMin
    // (4) sits in column 1 of row 1.
    ui::PlaceTw(e, l.left[i % 3], l.top[i / 3], l.width[i % 3], l.height);
    fields_[i] = e;
    auto field = static_cast<PositionField>(i);
    // textEdited fires only for edits the user makes, so the setText calls in Show and in the
    // hemisphere switch raise no Edited.
    connect(e, &QLineEdit::textEdited, this,
            [this, field](const QString& t) { emit Edited(field, t); });
  }
  if (l.hemisphere_click) {
    Field(PositionField::kLatHemi)->installEventFilter(this);
    Field(PositionField::kLonHemi)->installEventFilter(this);
  }
}

PositionTexts PositionFields::Texts() const {
  auto t = [this](PositionField f) { return ProgramText(Field(f)->text()); };
  return {t(PositionField::kLatDeg), t(PositionField::kLatMin), t(PositionField::kLatHemi),
          t(PositionField::kLonDeg), t(PositionField::kLonMin), t(PositionField::kLonHemi)};
}

void PositionFields::Show(const PositionTexts& p) {
  const std::string* texts[6] = {&p.lat_deg, &p.lat_min, &p.lat_hemi,
                                 &p.lon_deg, &p.lon_min, &p.lon_hemi};
  for (size_t i = 0; i < 6; ++i) fields_[i]->setText(DisplayText(*texts[i]));
}

void PositionFields::SetEnabled(bool on) {
  for (QLineEdit* e : fields_) e->setEnabled(on);
}

bool PositionFields::eventFilter(QObject* watched, QEvent* event) {
  // A click on a hemisphere box switches its letter.
  if (event->type() == QEvent::MouseButtonPress) {
    QLineEdit* lat = Field(PositionField::kLatHemi);
    QLineEdit* lon = Field(PositionField::kLonHemi);
    // Any letter other than N, including an empty box, becomes N.
    if (watched == lat && lat->isEnabled()) lat->setText(lat->text() == "N" ? "S" : "N");
    if (watched == lon && lon->isEnabled()) lon->setText(lon->text() == "E" ? "W" : "E");
  }
  // Returning the base result, which is false, lets the press reach the box as well.
  return QObject::eventFilter(watched, event);
}

}  // namespace kestrin
