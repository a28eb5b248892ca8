/*
 * A base window for the main-log summary forms, fixed at 9195 wide with the height each form
 * passes in. Subclasses build their layout with Frame, Row and AddValue, and each value label is
 * recorded in values_ under its key. ShowFigures then walks a fixed key-to-field table and fills
 * only the labels this form registered. MiscellaneousFrame adds the save and close buttons.
 * closeEvent routes the window's own close box through the Close button's click.
 */
#include "stats/ui/summary_form.h"

#include <QCloseEvent>
#include <utility>

#include "base/ui/controls.h"
#include "base/ui/display_text.h"

namespace kestrin {

using ui::MakeLabel;
using ui::PlaceTw;

// Window flags limit the frame to a title and a close box; the fixed size leaves nothing to
// resize.
SummaryForm::SummaryForm(QWidget* main_window, const char* name, const char* title,
                         double height_twips)
    : QWidget(main_window, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint) {
  setObjectName(name);
  setWindowTitle(title);
  setFixedSize(ui::Px(9195), ui::Px(height_twips));
}

QGroupBox* SummaryForm::Frame(const char* name, const char* caption, double left, double top,
                              int rows) {
  QGroupBox* f = ui::MakeFrame(this, name, caption);
  // A frame's height follows its row count. For example, 7 rows give kRowTop + 7 * kRowHeight +
  // 90.
  PlaceTw(f, left, top, kFrameWidth, kRowTop + rows * kRowHeight + 90);
  return f;
}

QLabel* SummaryForm::Row(QGroupBox* frame, int row, const char* key, const char* caption,
                         const char* unit, double value_width) {
  const double top = kRowTop + row * kRowHeight;
  PlaceTw(MakeLabel(frame, QString(key) + "_caption", caption), 120, top, kCaptionWidth - 120,
          kRowHeight);
  // A width of zero or less picks the default: 900 when a unit follows, otherwise the rest of the
  // frame up to 120 short of its right edge.
  if (value_width <= 0) value_width = unit ? 900 : kFrameWidth - kCaptionWidth - 120;
  QLabel* v = AddValue(frame, key, kCaptionWidth, row, value_width);
  if (unit) {
    // The unit starts 30 past the value's right edge.
    PlaceTw(MakeLabel(frame, QString(key) + "_unit", unit), kCaptionWidth + value_width + 30, top,
            1200, kRowHeight);
  }
  return v;
}

QLabel* SummaryForm::AddValue(QGroupBox* frame, const char* key, double left, int row,
                              double width) {
  QLabel* v = MakeLabel(frame, key, QString());
  PlaceTw(v, left, kRowTop + row * kRowHeight, width, kRowHeight);
  // A key that is added again takes over the entry, so only the newest label under that key is
  // filled.
  values_[key] = v;
  return v;
}

void SummaryForm::TransmissionAndReceiverFrames() {
  QGroupBox* tx = Frame("Frame1", "Transmission", 120, 60, 7);
  QLabel* label = Row(tx, 0, "label", "Label:");
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  Row(tx, 1, "date", "Date:");
  Row(tx, 2, "frequency", "Frequency:", "kHz", 720);
  Row(tx, 3, "site", "TX Location:");
  Row(tx, 4, "start_time", "Log start time:");
  Row(tx, 5, "end_time", "Log end time:");
  Row(tx, 6, "runtime_minutes", "Runtime:", "min", 480);
  // A value with no caption on the runtime row, filled from runtime_hours, which is left empty for
  // runtimes under an hour.
  AddValue(tx, "runtime_hours", kCaptionWidth + 1020, 6, 1500);

  QGroupBox* rx = Frame("Frame2", "Receiver", 120, 2025, 8);
  Row(rx, 0, "longitude", "RX Longitude:");
  Row(rx, 1, "latitude", "RX Latitude:");
  Row(rx, 2, "distance", "Distance to TX:", nullptr, 720);
  // The unit is a value label, not fixed text, because it comes from distance_unit. It starts at
  // 720 + 30 = 750, just past the distance.
  AddValue(rx, "distance_unit", kCaptionWidth + 750, 2, 900);
  Row(rx, 3, "azimuth_to", "Azimuth to TX:");
  Row(rx, 4, "azimuth_from", "Azimuth from TX:");
  QLabel* config = Row(rx, 5, "rx_configuration", "RX Configuration:");
  config->setWordWrap(true);
  config->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The configuration wraps across rows 5 to 7, which is why the Receiver frame is given 8 rows.
  PlaceTw(config, kCaptionWidth, kRowTop + 5 * kRowHeight, kFrameWidth - kCaptionWidth - 120,
          3 * kRowHeight);
}

QGroupBox* SummaryForm::MiscellaneousFrame(double top, double height, double close_top) {
  QGroupBox* misc = ui::MakeFrame(this, "Frame7", "Miscellaneous");
  PlaceTw(misc, 120, top, 8955, height);
  QLabel* note = MakeLabel(misc, "Label1", "Note: There is no summary function for the Second log");
  ui::SetForeColour(note, QColor(64, 64, 64));
  PlaceTw(note, 180, 270, 6000, kRowHeight);
  PlaceTw(MakeLabel(misc, "Label2", "Save the Summary to a Text File:"), 180, 675, 3000, 300);
  Command2 = ui::MakeButton(misc, "Command2", "&Save");
  PlaceTw(Command2, 3240, 630, 1100, 360);

  Command1 = ui::MakeButton(this, "Command1", "&Close");
  PlaceTw(Command1, 7980, close_top, 1095, 390);
  // Escape clicks Close, so it takes the same path as the button and the close box.
  Command1->setShortcut(Qt::Key_Escape);  // the cancel key
  return misc;
}

QLabel* SummaryForm::Value(const std::string& key) const {
  auto it = values_.find(key);
  // Null for a key this form never registered; ShowFigures skips those keys.
  return it == values_.end() ? nullptr : it->second;
}

void SummaryForm::ShowFigures(const SummaryFigures& f) {
  // Every key any form may hold. For the two times, only the hh:mm part is shown here; the tooltip
  // is not set.
  const std::pair<const char*, const std::string*> figures[] = {
      {"label", &f.label},
      {"date", &f.date},
      {"frequency", &f.frequency},
      {"site", &f.site},
      {"start_time", &f.start_time},
      {"end_time", &f.end_time},
      {"runtime_minutes", &f.runtime_minutes},
      {"runtime_hours", &f.runtime_hours},
      {"longitude", &f.longitude},
      {"latitude", &f.latitude},
      {"distance", &f.distance},
      {"distance_unit", &f.distance_unit},
      {"azimuth_to", &f.azimuth_to},
      {"azimuth_from", &f.azimuth_from},
      {"rx_configuration", &f.rx_configuration},
      {"software", &f.software},
      {"version", &f.version},
      {"bitrate", &f.bitrate},
      {"mode_bandwidth", &f.mode_bandwidth},
      {"drm_mode", &f.drm_mode},
      {"audio", &f.audio},
      {"fac", &f.fac},
      {"msc", &f.msc},
      {"protection", &f.protection},
      {"snr_max", &f.snr_max},
      {"snr_min", &f.snr_min},
      {"snr_avg", &f.snr_avg},
      {"delay_max", &f.delay_max},
      {"delay_min", &f.delay_min},
      {"delay_avg", &f.delay_avg},
      {"doppler_max", &f.doppler_max},
      {"doppler_min", &f.doppler_min},
      {"doppler_avg", &f.doppler_avg},
      {"sync_errors", &f.sync_errors},
      {"fac_errors", &f.fac_errors},
      {"msc_errors", &f.msc_errors},
      {"snr_max_time", &f.times[0].shown},
      {"snr_min_time", &f.times[1].shown},
  };
  for (const auto& [key, value] : figures) {
    // Text passes through DisplayText and is fitted to the label; a missing label leaves its field
    // unshown.
    if (QLabel* v = Value(key)) ui::SetFittedText(v, DisplayText(*value));
  }
}

void SummaryForm::closeEvent(QCloseEvent* event) {
  // The window's own close box is the Close button.
  event->ignore();
  Command1->click();
}

}  // namespace kestrin
