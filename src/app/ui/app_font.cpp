/*
 * Sets one application-wide font at 11 pixels, Liberation Sans when the font database lists it and
 * the generic Sans Serif family otherwise.
 */
#include "app/ui/app_font.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

namespace kestrin {

void ApplyApplicationFont() {
  QFont font(QFontDatabase::families().contains("Liberation Sans") ? "Liberation Sans"
                                                                   : "Sans Serif");
  // A pixel size rather than a point size, so the text does not grow or shrink with the screen's
  // dots per inch.
  font.setPixelSize(11);
  QApplication::setFont(font);
}

}  // namespace kestrin
