#pragma once
// The plot surface: the retained canvas image that fills the main window's client area behind
// every other control, and the labels placed over it (scales, time labels, nickname bar,
// notices, legends). Each group of labels is shown from the figures of a plot.

#include <QLabel>
#include <QRubberBand>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "plot/plot_background.h"
#include "plot/time_axis.h"
#include "plot/ui/image_canvas.h"

namespace kestrin {

struct AudioState;
struct CompareLegend;

// The client area in plot units.
inline constexpr double kClientWidthPu = 14835;
inline constexpr double kClientHeightPu = 7215;

// A caption placed over the plot at a plot-unit position.
struct PlotTag {
  QString text;
  double left = 0;
  double top = 0;
};

class PlotArea : public QWidget {
  Q_OBJECT
 public:
  explicit PlotArea(QWidget* parent);

  ImageCanvas& canvas() { return *canvas_; }
  // Where plot units land (the field stretched in a larger window): the canvas is made anew
  // at the size, every label placed in plot units moves, and SizeChanged asks for the plot.
  void SetGeometry(const PlotGeometry& geometry);
  const PlotGeometry& Geometry() const;

  // Draws the background with the settings given and places the Doppler labels.
  void PrepareBackground(const BackgroundSettings& settings);
  // Places and shows the Doppler labels for a new limit (the ticks are drawn already). 1 Hz:
  // up to "1 Hz"; 2 Hz: "1.5", "2"; 3 Hz: "3"; 5 Hz: "4". "0.6" to ".9" and "5" and above are
  // never shown.
  void PlaceDopplerLabels(int doppler_limit);
  // The right-hand audio captions for the audio amplitude (Classic "1500"/"750"/"0", Double
  // "1500"/"1125"/"750"/"0") and the short marks that go with the Double amplitude.
  void SetAudioAmplitudeLabels(int audio_amplitude);
  // The captions the audio trace chose for its scale.
  void ShowAudioCaptions(const AudioState& audio);
  // The time labels of a plot.
  void ShowTimeAxis(const TimeAxis& axis);
  // The left scale reads 55 to 25 once an SNR of 45 dB or more is plotted, else 45 to 15.
  void ShowSnrScale(bool shifted);
  void ShowNickname(const QString& text);
  // "V." and the program's version (Label38), on the plot while a screenshot is taken.
  void ShowVersionLabel(bool shown);
  // The RF-level scale of the S-meter and receiver levels: four captions in grey on the SNR
  // labels of 45, 35, 25 and 15 dB (the ones between hidden) and the nickname bar moved right
  // for the scale's caption. None: the SNR scale and the bar come back.
  void ShowRfScale(const std::optional<std::array<QString, 4>>& captions);

 signals:
  // The nickname bar (Label105) clicked: the quick profile selector.
  void NicknameBarClicked();
  // A name of the compare legend (Label174) clicked: the compare audio hidden or shown.
  void LegendNameClicked();
  // The hidden spot near the field's top left corner (Label155) clicked.
  void SpotClicked();
  // The pointer over the plot field, at x in plot units; or gone from it.
  void PointerOverField(double x);
  void PointerLeftField();
  // A drag across the field from x1 to x2 (plot units), let go.
  void FieldDragged(double x1, double x2);
  // A double-click on the field.
  void FieldDoubleClicked();
  // The field took another size: an empty canvas waits for the plot.
  void SizeChanged();

 public:
  // "Loading file . . ." and the like over the field while a long step runs.
  void ShowNotice(const QString& text);
  void HideNotices();
  // "Changing Background Colour. . ." (Label156) while the field changes its colour.
  void ShowBackgroundNotice(bool shown);
  // The notices in the colours of the plot field (20 black, 255 white).
  void StyleNotices(int plot_background);
  void ShowLegend(const CompareLegend& legend);
  // Scales that only Dream-type logs have: the delay unit "ms" (Label29(2)); the Double
  // amplitude's second zero (Label35) goes with a change of source.
  void ShowSourceScales(bool delay_unit);
  // The labels of the modes list (Label8(0..20)): those given shown, the others hidden.
  void ShowModeLabels(const std::vector<PlotTag>& tags);
  // The readout under the pointer: a thin line across the field at x (plot units) and the
  // text beside it; "" takes both away.
  void ShowReadout(double x, const QString& text);
  QLabel* readout_label() const { return readout_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void EnsureCanvas();
  void ShowDopplerLabels(int doppler_limit);

  // Where plot units land on the area (the canvas's geometry), in its own pixels, and back.
  int PixX(double x) const;
  int PixY(double y) const;
  double UnitsX(const QPointF& p) const;
  bool OverField(const QPointF& p) const;
  // The pointer at a place of the area (its own pixels): the readout follows it, a drag grows.
  void PointerAt(const QPointF& p);
  // The column of pixels the readout's line takes (for repainting it alone).
  QRect CursorRect(double x) const;

  std::unique_ptr<ImageCanvas> canvas_;
  PlotGeometry geometry_;
  QLabel* readout_;                  // the readout's text
  std::optional<double> cursor_x_;   // where the readout's line stands (plot units)
  std::optional<double> drag_from_;  // a drag begun at this x (plot units)
  QRubberBand* drag_band_ = nullptr;
  QLabel* nickname_bar_;                      // Label105
  std::array<QLabel*, 7> snr_labels_{};       // Label116, 33, 117, 32, 118, 31, 119
  std::array<QLabel*, 4> delay_labels_{};     // Label29(0..3)
  QLabel* audio_full_;                        // Label114
  QLabel* audio_half_;                        // Label57
  QLabel* audio_zero_;                        // Label58
  QLabel* audio_zero_double_;                 // Label35
  std::array<QLabel*, 19> doppler_labels_{};  // Label34(0..18)
  std::array<QLabel*, 18> time_labels_{};     // Label6(0..17)
  QLabel* loading_;                           // Label115
  QLabel* background_notice_;                 // Label156
  QLabel* spot_;                              // Label155
  QLabel* progress_text_;                     // Label134
  QLabel* main_legend_;                       // Label25
  QLabel* compare_legend_;                    // Label147
  std::array<QLabel*, 4> legend_names_{};     // Label174(0..3)
  QLabel* compare_snr_swatch_;                // Label175
  std::array<QLabel*, 3> legend_swatches_{};  // Label176, Label177, Label178
  std::array<QLabel*, 21> mode_labels_{};     // Label8(0..20)
  QLabel* version_label_;                     // Label38
  // The RF-level scale shown over the SNR labels, and the SNR scale it covers.
  std::optional<std::array<QString, 4>> rf_scale_;
  bool snr_shifted_ = false;
};

}  // namespace kestrin
