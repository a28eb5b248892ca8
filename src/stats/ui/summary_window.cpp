#include "stats/ui/summary_window.h"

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

QGroupBox* Frame(QWidget* parent, const char* name, const char* caption, double left, double top,
                 double width, int rows) {
  QGroupBox* f = ui::MakeFrame(parent, name, caption);
  PlaceTw(f, left, top, width, kRowTop + rows * kRowHeight + 90);
  return f;
}

}  // namespace

SummaryWindow::SummaryWindow(QWidget* main_window)
    : QWidget(main_window, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint) {
  setObjectName("Summingup");
  setWindowTitle("  Main Log Summary  (Dream Format Logs)");
  setFixedSize(ui::Px(9195), ui::Px(8025));

  // The frames that a cropped capture keeps lie within its 5440 twips.
  QGroupBox* tx = Frame(this, "Frame1", "Transmission", 120, 60, 4440, 7);
  Row(tx, 0, "label", "Label:");
  QFont bold = Value("label")->font();
  bold.setBold(true);
  Value("label")->setFont(bold);
  Row(tx, 1, "date", "Date:");
  Row(tx, 2, "frequency", "Frequency:", "kHz", 720);
  Row(tx, 3, "site", "TX Location:");
  Row(tx, 4, "start_time", "Log start time:");
  Row(tx, 5, "end_time", "Log end time:");
  Row(tx, 6, "runtime_minutes", "Runtime:", "min", 480);
  QLabel* hours = MakeLabel(tx, "runtime_hours", QString());
  PlaceTw(hours, kCaptionWidth + 1020, kRowTop + 6 * kRowHeight, 1500, kRowHeight);
  values_["runtime_hours"] = hours;

  QGroupBox* rx = Frame(this, "Frame2", "Receiver", 120, 2025, 4440, 8);
  Row(rx, 0, "longitude", "RX Longitude:");
  Row(rx, 1, "latitude", "RX Latitude:");
  Row(rx, 2, "distance", "Distance to TX:");
  Value("distance")->resize(ui::Px(720), Value("distance")->height());
  QLabel* unit = MakeLabel(rx, "distance_unit", QString());
  PlaceTw(unit, kCaptionWidth + 750, kRowTop + 2 * kRowHeight, 900, kRowHeight);
  values_["distance_unit"] = unit;
  Row(rx, 3, "azimuth_to", "Azimuth to TX:");
  Row(rx, 4, "azimuth_from", "Azimuth from TX:");
  QLabel* config = Row(rx, 5, "rx_configuration", "RX Configuration:");
  config->setWordWrap(true);
  config->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  PlaceTw(config, kCaptionWidth, kRowTop + 5 * kRowHeight, 4440 - kCaptionWidth - 120,
          3 * kRowHeight);

  QGroupBox* sw = Frame(this, "Frame3", "Software Radio", 120, 4200, 4440, 2);
  Row(sw, 0, "software", "DRM Software:");
  Row(sw, 1, "version", "S/W Version:");

  QGroupBox* drm = Frame(this, "Frame4", "General DRM Data", 4635, 60, 4440, 7);
  Row(drm, 0, "bitrate", "Bitrate at start:");
  Row(drm, 1, "mode_bandwidth", "Mode / Bandwidth:");
  Row(drm, 2, "drm_mode", "DRM Mode:", "(at startup)", 1560);
  Row(drm, 3, "audio", "Decoded Audio:");
  Row(drm, 4, "fac", "FAC:");
  Row(drm, 5, "msc", "MSC:");
  Row(drm, 6, "protection", "Protection Level:");

  QGroupBox* sdd = Frame(this, "Frame5", "SNR, Delay, Doppler Data", 4635, 2025, 4440, 9);
  struct Figure {
    const char* key;
    const char* caption;
    const char* unit;
    const char* time_name;  // the recorded time's label, none for an average
  };
  const Figure figures[9] = {
      {"snr_max", "SNR, dB (max.):", "dB  at", "Label54"},
      {"snr_min", "SNR, dB (min.):", "dB  at", "Label78"},
      {"snr_avg", "SNR, dB (avg.):", "dB", nullptr},
      {"delay_max", "Delay, ms (max.):", "ms  at", "Label56"},
      {"delay_min", "Delay, ms (min.):", "ms  at", "Label79"},
      {"delay_avg", "Delay, ms (avg.):", "ms", nullptr},
      {"doppler_max", "Doppler, Hz (max.):", "Hz at", "Label80"},
      {"doppler_min", "Doppler, Hz (min.):", "Hz at", "Label71"},
      {"doppler_avg", "Doppler, Hz (avg.):", "Hz", nullptr},
  };
  size_t t = 0;
  for (int i = 0; i < 9; ++i) {
    const Figure& f = figures[i];
    QLabel* v = Row(sdd, i, f.key, f.caption);
    v->resize(ui::Px(660), v->height());
    QLabel* u = MakeLabel(sdd, QString(f.key) + "_unit", f.unit);
    PlaceTw(u, kCaptionWidth + 690, kRowTop + i * kRowHeight, 600, kRowHeight);
    if (!f.time_name) continue;
    times[t] = MakeLabel(sdd, f.time_name, QString());
    PlaceTw(times[t], kCaptionWidth + 1320, kRowTop + i * kRowHeight, 600, kRowHeight);
    PlaceTw(MakeLabel(sdd, QString(f.key) + "_utc", "UTC"), kCaptionWidth + 1920,
            kRowTop + i * kRowHeight, 480, kRowHeight);
    ++t;
  }

  QGroupBox* bits = Frame(this, "Frame6", "Bit Errors", 4635, 4440, 4440, 3);
  Row(bits, 0, "sync_errors", "Frame Sync :");
  Row(bits, 1, "fac_errors", "Fast Access Ch.:");
  Row(bits, 2, "msc_errors", "Main Service Ch.:");

  QGroupBox* misc = ui::MakeFrame(this, "Frame7", "Miscellaneous");
  PlaceTw(misc, 120, 5520, 8955, 1740);
  QLabel* note = MakeLabel(misc, "Label1", "Note: There is no summary function for the Second log");
  ui::SetForeColour(note, QColor(64, 64, 64));
  PlaceTw(note, 180, 270, 6000, kRowHeight);
  PlaceTw(MakeLabel(misc, "Label2", "Save the Summary to a Text File:"), 180, 675, 3000, 300);
  Command2 = ui::MakeButton(misc, "Command2", "&Save");
  PlaceTw(Command2, 3240, 630, 1100, 360);
  PlaceTw(MakeLabel(misc, "Label3", "Make Tweet:"), 4740, 675, 1200, 300);
  Command3 = ui::MakeButton(misc, "Command3", "OK");
  PlaceTw(Command3, 6000, 630, 1100, 360);
  Check1 = ui::MakeCheck(misc, "Check1", "Refresh Summary during Auto Plot");
  Check1->setEnabled(false);
  PlaceTw(Check1, 180, 1170, 4500, 300);

  Command1 = ui::MakeButton(this, "Command1", "&Close");
  PlaceTw(Command1, 7980, 7440, 1095, 390);
  Command1->setShortcut(Qt::Key_Escape);  // the cancel key
}

QLabel* SummaryWindow::Row(QGroupBox* frame, int row, const char* key, const char* caption,
                           const char* unit, double value_width) {
  const double top = kRowTop + row * kRowHeight;
  PlaceTw(MakeLabel(frame, QString(key) + "_caption", caption), 120, top, kCaptionWidth - 120,
          kRowHeight);
  QLabel* v = MakeLabel(frame, key, QString());
  if (value_width <= 0) value_width = unit ? 900 : 4440 - kCaptionWidth - 120;
  PlaceTw(v, kCaptionWidth, top, value_width, kRowHeight);
  if (unit) {
    PlaceTw(MakeLabel(frame, QString(key) + "_unit", unit), kCaptionWidth + value_width + 30, top,
            1200, kRowHeight);
  }
  values_[key] = v;
  return v;
}

QLabel* SummaryWindow::Value(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : it->second;
}

void SummaryWindow::Show(const SummaryFigures& f) {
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
  };
  for (const auto& [key, value] : shown) Value(key)->setText(DisplayText(*value));
  ShowTimes(f.times);
}

void SummaryWindow::ShowTimes(const std::array<SummaryTime, 6>& t) {
  for (size_t i = 0; i < times.size(); ++i) {
    times[i]->setText(DisplayText(t[i].shown));
    times[i]->setToolTip(DisplayText(t[i].tooltip));
  }
}

void SummaryWindow::closeEvent(QCloseEvent* event) {
  // The window's own close box is the Close button.
  event->ignore();
  Command1->click();
}

}  // namespace kestrin
