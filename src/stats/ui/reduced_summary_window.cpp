#include "stats/ui/reduced_summary_window.h"

#include <QCloseEvent>

#include "base/ui/controls.h"
#include "base/ui/display_text.h"

namespace kestrin {

using ui::MakeLabel;
using ui::PlaceTw;

namespace {

constexpr double kRowTop = 270;
constexpr double kRowHeight = 225;
constexpr double kCaptionWidth = 1740;
constexpr double kFrameWidth = 4440;

QGroupBox* Frame(QWidget* parent, const char* name, const char* caption, double left, double top,
                 int rows) {
  QGroupBox* f = ui::MakeFrame(parent, name, caption);
  PlaceTw(f, left, top, kFrameWidth, kRowTop + rows * kRowHeight + 90);
  return f;
}

}  // namespace

ReducedSummaryWindow::ReducedSummaryWindow(QWidget* main_window, Kind kind)
    : QWidget(main_window, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint),
      kind_(kind) {
  const bool swr = kind == Kind::kDrmSoftwareRadio;
  setObjectName(swr ? "SummingupDRMSwRadio" : "SummingupSoDiRa");
  setWindowTitle(swr ? "  Main Log Summary  (DRM Software Radio)" : "  Main Log Summary  (SoDiRa)");
  setFixedSize(ui::Px(9195), ui::Px(6000));

  QGroupBox* tx = Frame(this, "Frame1", "Transmission", 120, 60, 7);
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
  QLabel* hours = MakeLabel(tx, "runtime_hours", QString());
  PlaceTw(hours, kCaptionWidth + 1020, kRowTop + 6 * kRowHeight, 1500, kRowHeight);
  values_["runtime_hours"] = hours;

  QGroupBox* rx = Frame(this, "Frame2", "Receiver", 120, 2025, 8);
  Row(rx, 0, "longitude", "RX Longitude:");
  Row(rx, 1, "latitude", "RX Latitude:");
  Row(rx, 2, "distance", "Distance to TX:", nullptr, 720);
  QLabel* unit = MakeLabel(rx, "distance_unit", QString());
  PlaceTw(unit, kCaptionWidth + 750, kRowTop + 2 * kRowHeight, 900, kRowHeight);
  values_["distance_unit"] = unit;
  Row(rx, 3, "azimuth_to", "Azimuth to TX:");
  Row(rx, 4, "azimuth_from", "Azimuth from TX:");
  QLabel* config = Row(rx, 5, "rx_configuration", "RX Configuration:");
  config->setWordWrap(true);
  config->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  PlaceTw(config, kCaptionWidth, kRowTop + 5 * kRowHeight, kFrameWidth - kCaptionWidth - 120,
          3 * kRowHeight);

  QGroupBox* drm = Frame(this, "Frame4", "General DRM Data", 4635, 60, 3);
  Row(drm, 0, "bitrate", "Bitrate at start:");
  Row(drm, 1, "mode_bandwidth", "Mode / Bandwidth:");
  Row(drm, 2, "audio", "Decoded Audio:");

  QGroupBox* sw = Frame(this, "Frame3", "Software Radio", 4635, 1170, 2);
  Row(sw, 0, "software", "DRM Software:");
  if (swr) {
    // The version stands where the form has its caption.
    QLabel* version = MakeLabel(sw, "version", "S/W Version:");
    PlaceTw(version, 120, kRowTop + kRowHeight, kFrameWidth - 240, kRowHeight);
    values_["version"] = version;
  } else {
    Row(sw, 1, "version", "S/W Version:");
  }

  QGroupBox* snr = Frame(this, "Frame5", "SNR, Delay, Doppler Data", 4635, 2025, swr ? 4 : 3);
  struct Figure {
    const char* key;
    const char* caption;
    const char* unit;
    const char* time_name;  // none for the average
  };
  const Figure figures[3] = {
      {"snr_max", "SNR, dB (max.):", "dB around", "Label54"},
      {"snr_min", "SNR, dB (min.):", "dB around", "Label78"},
      {"snr_avg", "SNR, dB (avg.):", "dB", nullptr},
  };
  for (int i = 0; i < 3; ++i) {
    const Figure& f = figures[i];
    const double top = kRowTop + i * kRowHeight;
    Row(snr, i, f.key, f.caption, nullptr, 660);
    PlaceTw(MakeLabel(snr, QString(f.key) + "_unit", f.unit), kCaptionWidth + 690, top, 900,
            kRowHeight);
    if (!f.time_name) continue;
    QLabel* time = MakeLabel(snr, f.time_name, QString());
    PlaceTw(time, kCaptionWidth + 1620, top, 600, kRowHeight);
    values_[std::string(f.key) + "_time"] = time;
    PlaceTw(MakeLabel(snr, QString(f.key) + "_utc", "UTC"), kCaptionWidth + 2220, top, 420,
            kRowHeight);
  }
  if (swr) {
    QLabel* note =
        MakeLabel(snr, "Label10", "Note:  In case of Multiple Max or Min, only one is shown");
    ui::SetForeColour(note, QColor(64, 64, 64));
    PlaceTw(note, 120, kRowTop + 3 * kRowHeight, kFrameWidth - 240, kRowHeight);
  }

  QGroupBox* misc = ui::MakeFrame(this, "Frame7", "Miscellaneous");
  PlaceTw(misc, 120, 4290, 8955, 1080);
  QLabel* note = MakeLabel(misc, "Label1", "Note: There is no summary function for the Second log");
  ui::SetForeColour(note, QColor(64, 64, 64));
  PlaceTw(note, 180, 270, 6000, kRowHeight);
  PlaceTw(MakeLabel(misc, "Label2", "Save the Summary to a Text File:"), 180, 675, 3000, 300);
  Command2 = ui::MakeButton(misc, "Command2", "&Save");
  PlaceTw(Command2, 3240, 630, 1100, 360);

  Command1 = ui::MakeButton(this, "Command1", "&Close");
  PlaceTw(Command1, 7980, 5460, 1095, 390);
  Command1->setShortcut(Qt::Key_Escape);  // the cancel key
}

QLabel* ReducedSummaryWindow::Row(QGroupBox* frame, int row, const char* key, const char* caption,
                                  const char* unit, double value_width) {
  const double top = kRowTop + row * kRowHeight;
  PlaceTw(MakeLabel(frame, QString(key) + "_caption", caption), 120, top, kCaptionWidth - 120,
          kRowHeight);
  QLabel* v = MakeLabel(frame, key, QString());
  if (value_width <= 0) value_width = unit ? 900 : kFrameWidth - kCaptionWidth - 120;
  PlaceTw(v, kCaptionWidth, top, value_width, kRowHeight);
  if (unit) {
    PlaceTw(MakeLabel(frame, QString(key) + "_unit", unit), kCaptionWidth + value_width + 30, top,
            1200, kRowHeight);
  }
  values_[key] = v;
  return v;
}

QLabel* ReducedSummaryWindow::Value(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : it->second;
}

void ReducedSummaryWindow::Show(const SummaryFigures& f) {
  const std::pair<const char*, const std::string*> shown[] = {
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
      {"audio", &f.audio},
      {"snr_max", &f.snr_max},
      {"snr_min", &f.snr_min},
      {"snr_avg", &f.snr_avg},
      {"snr_max_time", &f.times[0].shown},
      {"snr_min_time", &f.times[1].shown},
  };
  for (const auto& [key, value] : shown) Value(key)->setText(DisplayText(*value));
}

void ReducedSummaryWindow::closeEvent(QCloseEvent* event) {
  // The window's own close box is the Close button.
  event->ignore();
  Command1->click();
}

}  // namespace kestrin
