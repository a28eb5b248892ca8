#pragma once
// The six boxes of a position (latitude degrees, minutes and N/S; longitude degrees, minutes
// and E/W) that the locations, the sites manager and the set-up windows share: made with their
// window's names and places, read and filled as one, and with hemisphere boxes that switch
// their letter when clicked. What each window accepts as typed stays with that window.

#include <QLineEdit>
#include <QObject>
#include <array>
#include <string>

#include "base/position_texts.h"

namespace kestrin {

// Where the boxes stand in their window, in twips, and their names there.
struct PositionLayout {
  std::array<const char*, 6> names;  // in PositionField order
  std::array<double, 3> left;        // degrees, minutes and hemisphere columns
  std::array<double, 3> width;
  std::array<double, 2> top;  // latitude row, longitude row
  double height = 300;
  int latitude_digits = 2;  // the latitude degrees' length (the sites manager allows 3)
  const char* lat_hemi_tip = "";
  const char* lon_hemi_tip = "";
  // A click on a hemisphere box switches its letter (the set-up window switches it from the
  // "N/S" and "E/W" labels instead, and saves).
  bool hemisphere_click = true;
};

class PositionFields : public QObject {
  Q_OBJECT
 public:
  PositionFields(QWidget* window, const PositionLayout& layout);

  QLineEdit* Field(PositionField f) const { return fields_[static_cast<size_t>(f)]; }
  PositionTexts Texts() const;
  void Show(const PositionTexts& texts);
  void SetEnabled(bool on);

 signals:
  // A box's text was edited by the user.
  void Edited(PositionField field, const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::array<QLineEdit*, 6> fields_{};
};

}  // namespace kestrin
