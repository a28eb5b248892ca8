#pragma once
// Building blocks of the fixed-layout windows: controls created with their given name as
// objectName, placed in twips (15 twips per pixel at scale 1; Qt's high-DPI scaling does the
// rest) or, on the plot, in plot units.

#include <QCheckBox>
#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

#include "base/plot_geometry.h"

namespace kestrin::ui {

inline int Px(double twips) { return qRound(twips / 15.0); }
// Plot units to pixels: x as twips, y at 12.75 units per pixel.
inline int PxX(double plot_x) { return qRound(plot_x / 15.0); }
inline int PxY(double plot_y) { return qRound(plot_y / 12.75); }

void PlaceTw(QWidget* w, double left, double top, double width, double height);
// Moves a label so that its top-left corner is at a plot-unit position, where the plot
// geometry of its window puts it; the position is kept with the label, so that it moves with
// the field when the window's size changes.
void PlacePu(QWidget* w, double left, double top);
// The same for a label that spans a part of the plot (a bar, a notice): both corners are kept,
// so it grows with the field.
void PlacePuRect(QWidget* w, double left, double top, double width, double height);
// The plot geometry of a window (the first size's until it is set) and its setting, which
// places again every label of the window placed in plot units.
PlotGeometry PlotGeometryOf(const QWidget* w);
void SetPlotGeometry(QWidget* window, const PlotGeometry& geometry);

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption,
                  const QString& tooltip = {});
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption,
                        const QString& tooltip = {});
QCheckBox* MakeCheck(QWidget* parent, const QString& name, const QString& caption,
                     const QString& tooltip = {});
QRadioButton* MakeOption(QWidget* parent, const QString& name, const QString& caption,
                         const QString& tooltip = {});
QGroupBox* MakeFrame(QWidget* parent, const QString& name, const QString& caption,
                     const QString& tooltip = {});
QListWidget* MakeList(QWidget* parent, const QString& name, const QString& tooltip = {});
QLineEdit* MakeTextBox(QWidget* parent, const QString& name, int max_length = 0,
                       const QString& tooltip = {});

// Places a window centred over another (the main window), as the program's windows open.
void CentreOver(QWidget* window, const QWidget* over);
// `left` at the top-left corner of the screen and `right` beside it, both in full view: `left`
// gives up width down to its minimum so that `right` keeps its own.
void PlaceSideBySide(QWidget* left, QWidget* right);

void SetForeColour(QWidget* w, QColor c);

// Shows `text` in the label as far as its width allows: a text too long for it ends in "..."
// and the whole text is its tool tip, so nothing is lost at the label's edge. A tool tip the
// label had for other reasons is kept while the text fits.
void SetFittedText(QLabel* label, const QString& text);
void SetBackColour(QWidget* w, QColor c);

// The name of an element of a control array, e.g. "Label6(3)".
inline QString ArrayName(const char* base, int index) {
  return QStringLiteral("%1(%2)").arg(QLatin1String(base)).arg(index);
}

}  // namespace kestrin::ui
