#pragma once
// The plot surface: the retained canvas image that fills the main window's client area behind
// every other control, and the labels placed over it (scales, time labels, nickname bar,
// loading notices).

#include <QLabel>
#include <QWidget>
#include <array>
#include <memory>

#include "plot/plot_background.h"
#include "plot/ui/image_canvas.h"

namespace kestrin {

// The client area in plot units.
inline constexpr double kClientWidthPu = 14835;
inline constexpr double kClientHeightPu = 7215;

class PlotArea : public QWidget {
  Q_OBJECT
 public:
  explicit PlotArea(QWidget* parent);

  ImageCanvas& canvas() { return *canvas_; }

  // Draws the background with the settings given and places the Doppler labels.
  void PrepareBackground(const BackgroundSettings& settings);
  // Shows the Doppler labels up to the limit (1 Hz: up to "1 Hz"; 2 Hz: "1.5", "2"; 3 Hz: "3";
  // 5 Hz: "4"). "0.6" to ".9" and "5" and above are never shown.
  void ShowDopplerLabels(int doppler_limit);
  // Places and shows the Doppler labels for a new limit (the ticks are drawn already).
  void PlaceDopplerLabels(int doppler_limit);
  // The right-hand audio captions for the audio amplitude (Classic "1500"/"750"/"0", Double
  // "1500"/"1125"/"750"/"0") and the short marks that go with the Double amplitude.
  void SetAudioAmplitudeLabels(int audio_amplitude);

  QLabel* nickname_bar;                      // Label105
  std::array<QLabel*, 7> snr_labels{};       // Label116, 33, 117, 32, 118, 31, 119
  std::array<QLabel*, 4> delay_labels{};     // Label29(0..3)
  QLabel* audio_full;                        // Label114
  QLabel* audio_half;                        // Label57
  QLabel* audio_zero;                        // Label58
  QLabel* audio_zero_double;                 // Label35
  std::array<QLabel*, 19> doppler_labels{};  // Label34(0..18)
  std::array<QLabel*, 18> time_labels{};     // Label6(0..17)
  QLabel* loading;                           // Label115
  QLabel* progress_text;                     // Label134
  QLabel* main_legend;                       // Label25
  QLabel* compare_legend;                    // Label147

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void EnsureCanvas();
  std::unique_ptr<ImageCanvas> canvas_;
};

}  // namespace kestrin
