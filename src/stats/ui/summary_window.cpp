/*
 * Builds the Dream-format summary window from SummaryForm's frames and fills it. The constructor
 * lays out the frames and keeps the six time labels in `times`. Show puts every row figure in
 * place and then the times, while ShowTimes updates only the times. ShowDayNight adds or removes a
 * monospaced block just below the window's base height of 8025 twips and resizes the window to
 * match.
 */
#include "stats/ui/summary_window.h"

#include "base/ui/controls.h"
#include "base/ui/display_text.h"

namespace kestrin {

using ui::MakeLabel;
using ui::PlaceTw;

SummaryWindow::SummaryWindow(QWidget* main_window)
    : SummaryForm(main_window, "Summingup", "  Main Log Summary  (Dream Format Logs)", 8025) {
  // The frames that a cropped capture keeps lie within its 5440 twips.
  TransmissionAndReceiverFrames();

  QGroupBox* sw = Frame("Frame3", "Software Radio", 120, 4200, 2);
  Row(sw, 0, "software", "DRM Software:");
  Row(sw, 1, "version", "S/W Version:");

  // General DRM Data sits to the right of the Transmission and Receiver frames, at left 4635.
  QGroupBox* drm = Frame("Frame4", "General DRM Data", 4635, 60, 7);
  Row(drm, 0, "bitrate", "Bitrate at start:");
  Row(drm, 1, "mode_bandwidth", "Mode / Bandwidth:");
  // Only this row gets its own value width, 1560 twips, to leave room for the "(at startup)" unit.
  Row(drm, 2, "drm_mode", "DRM Mode:", "(at startup)", 1560);
  Row(drm, 3, "audio", "Decoded Audio:");
  Row(drm, 4, "fac", "FAC:");
  Row(drm, 5, "msc", "MSC:");
  Row(drm, 6, "protection", "Protection Level:");

  QGroupBox* sdd = Frame("Frame5", "SNR, Delay, Doppler Data", 4635, 2025, 9);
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
  // Each row's value is narrowed to 660 twips, its unit placed at caption + 690, and for max and
  // min rows the time at + 1320 and "UTC" at + 1920. The averages stop after their unit.
  for (int i = 0; i < 9; ++i) {
    const Figure& f = figures[i];
    QLabel* v = Row(sdd, i, f.key, f.caption);
    v->resize(ui::Px(660), v->height());
    QLabel* u = MakeLabel(sdd, QString(f.key) + "_unit", f.unit);
    PlaceTw(u, kCaptionWidth + 690, kRowTop + i * kRowHeight, 600, kRowHeight);
    if (!f.time_name) continue;
    // `t` counts only rows that have a time, so the six labels fill `times` in table order: SNR
    // max, SNR min, delay max, delay min, Doppler max, Doppler min.
    times[t] = MakeLabel(sdd, f.time_name, QString());
    PlaceTw(times[t], kCaptionWidth + 1320, kRowTop + i * kRowHeight, 600, kRowHeight);
    PlaceTw(MakeLabel(sdd, QString(f.key) + "_utc", "UTC"), kCaptionWidth + 1920,
            kRowTop + i * kRowHeight, 480, kRowHeight);
    ++t;
  }

  QGroupBox* bits = Frame("Frame6", "Bit Errors", 4635, 4440, 3);
  Row(bits, 0, "sync_errors", "Frame Sync :");
  Row(bits, 1, "fac_errors", "Fast Access Ch.:");
  Row(bits, 2, "msc_errors", "Main Service Ch.:");

  // Miscellaneous starts at 5520 twips, past the 5440 that a cropped capture keeps, so it is left
  // out of such a capture.
  QGroupBox* misc = MiscellaneousFrame(5520, 1740, 7440);
  PlaceTw(MakeLabel(misc, "Label3", "Make Tweet:"), 4740, 675, 1200, 300);
  Command3 = ui::MakeButton(misc, "Command3", "OK");
  PlaceTw(Command3, 6000, 630, 1100, 360);
  Check1 = ui::MakeCheck(misc, "Check1", "Refresh Summary during Auto Plot");
  // The box starts disabled; Summary enables it only while auto plot runs.
  Check1->setEnabled(false);
  PlaceTw(Check1, 180, 1170, 4500, 300);
}

void SummaryWindow::Show(const SummaryFigures& f) {
  ShowFigures(f);
  ShowTimes(f.times);
}

void SummaryWindow::ShowTimes(const std::array<SummaryTime, 6>& t) {
  for (size_t i = 0; i < times.size(); ++i) {
    // Each label shows the short time, with the longer form as its tool tip.
    times[i]->setText(DisplayText(t[i].shown));
    times[i]->setToolTip(DisplayText(t[i].tooltip));
  }
}

void SummaryWindow::ShowDayNight(const std::vector<std::string>& lines) {
  const int base = ui::Px(8025);
  // The label is made on the first call only and given a monospaced font so that columns in the
  // lines stay aligned.
  if (!day_night_) {
    day_night_ = ui::MakeLabel(this, "LabelDayNight", QString());
    QFont mono = day_night_->font();
    mono.setFamily("DejaVu Sans Mono");
    mono.setStyleHint(QFont::Monospace);
    day_night_->setFont(mono);
  }
  if (lines.empty()) {
    day_night_->hide();
    // With no lines, the window returns to its base height of 8025 twips.
    setFixedSize(width(), base);
    return;
  }
  QString text;
  for (const std::string& line : lines) {
    // The lines are joined with "\n", with no newline before the first.
    text += (text.isEmpty() ? "" : "\n") + QString::fromStdString(line);
  }
  day_night_->setText(text);
  day_night_->adjustSize();
  day_night_->move(ui::Px(180), base);
  day_night_->show();
  // The block sits at 180 twips from the left, just below the base height. The window grows by the
  // block's height plus a 120-twip margin.
  setFixedSize(width(), base + day_night_->height() + ui::Px(120));
}

}  // namespace kestrin
