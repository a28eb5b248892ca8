/*
 * Builds the summary form for a SoDiRa or a DRM Software Radio log. The object name and title are
 * chosen by Kind. The shared Transmission and Receiver frames go on the left; DRM, software and
 * SNR frames go in a right column at 4635; the Miscellaneous frame and Close button go below.
 * Every value label is registered under a key. Keys this form never creates, such as the delay or
 * FAC keys, are skipped by ShowFigures, so one SummaryFigures fills either form.
 */
#include "stats/ui/reduced_summary_window.h"

#include "base/ui/controls.h"

namespace kestrin {

using ui::MakeLabel;
using ui::PlaceTw;

ReducedSummaryWindow::ReducedSummaryWindow(QWidget* main_window, Kind kind)
    : SummaryForm(main_window,
                  kind == Kind::kDrmSoftwareRadio ? "SummingupDRMSwRadio" : "SummingupSoDiRa",
                  kind == Kind::kDrmSoftwareRadio ? "  Main Log Summary  (DRM Software Radio)"
                                                  : "  Main Log Summary  (SoDiRa)",
                  6000),
      kind_(kind) {
  const bool swr = kind == Kind::kDrmSoftwareRadio;
  TransmissionAndReceiverFrames();

  // Three rows make the frame kRowTop + 3 * kRowHeight + 90 high.
  QGroupBox* drm = Frame("Frame4", "General DRM Data", 4635, 60, 3);
  Row(drm, 0, "bitrate", "Bitrate at start:");
  Row(drm, 1, "mode_bandwidth", "Mode / Bandwidth:");
  Row(drm, 2, "audio", "Decoded Audio:");

  QGroupBox* sw = Frame("Frame3", "Software Radio", 4635, 1170, 2);
  Row(sw, 0, "software", "DRM Software:");
  if (swr) {
    // The version stands where the form has its caption.
    AddValue(sw, "version", 120, 1, kFrameWidth - 240)->setText("S/W Version:");
  } else {
    Row(sw, 1, "version", "S/W Version:");
  }

  // The DRM Software Radio form gets a fourth row for the note under the figures.
  QGroupBox* snr = Frame("Frame5", "SNR, Delay, Doppler Data", 4635, 2025, swr ? 4 : 3);
  struct Figure {
    const char* key;
    const char* caption;
    const char* unit;
    const char* time_name;  // none for the average
  };
  // Only the maximum and the minimum have a time; the average has none.
  const Figure figures[3] = {
      {"snr_max", "SNR, dB (max.):", "dB around", "Label54"},
      {"snr_min", "SNR, dB (min.):", "dB around", "Label78"},
      {"snr_avg", "SNR, dB (avg.):", "dB", nullptr},
  };
  for (int i = 0; i < 3; ++i) {
    const Figure& f = figures[i];
    const double top = kRowTop + i * kRowHeight;
    // The value is 660 wide; its unit starts at kCaptionWidth + 690, 30 past the value's right
    // edge.
    Row(snr, i, f.key, f.caption, nullptr, 660);
    PlaceTw(MakeLabel(snr, QString(f.key) + "_unit", f.unit), kCaptionWidth + 690, top, 900,
            kRowHeight);
    if (!f.time_name) continue;
    // The object name is set after registration, so the label is still found by its key (for
    // example "snr_max_time") even though its object name becomes Label54. The UTC label at +2220
    // starts exactly where the 600-wide time ends.
    AddValue(snr, (std::string(f.key) + "_time").c_str(), kCaptionWidth + 1620, i, 600)
        ->setObjectName(f.time_name);
    PlaceTw(MakeLabel(snr, QString(f.key) + "_utc", "UTC"), kCaptionWidth + 2220, top, 420,
            kRowHeight);
  }
  if (swr) {
    QLabel* note =
        MakeLabel(snr, "Label10", "Note:  In case of Multiple Max or Min, only one is shown");
    ui::SetForeColour(note, QColor(64, 64, 64));
    PlaceTw(note, 120, kRowTop + 3 * kRowHeight, kFrameWidth - 240, kRowHeight);
  }

  // The frame ends at 4290 + 1080 = 5370, above the Close button at 5460, which sits inside the
  // 6000 height.
  MiscellaneousFrame(4290, 1080, 5460);
}

}  // namespace kestrin
