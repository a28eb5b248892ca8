#pragma once
// The information panel above the plot (Frame5): the plotted log's header and figures. It
// shows a PanelState and says when the user clicks it.

#include <QGroupBox>
#include <QLabel>

#include "plot/panel_state.h"

namespace kestrin {

// The figure labels whose click shows a marker on the plot, and the markers' pictures that
// take it away.
enum class PanelMarker { kMax, kMin, kAverage };

class InfoPanel : public QGroupBox {
  Q_OBJECT
 public:
  explicit InfoPanel(QWidget* parent);

  void Show(const PanelState& s);

  // The labels other steps measure or test by name.
  QLabel* label_value;  // Label59
  QLabel* frequency;    // Label3
  QLabel* khz;          // Label4
  QLabel* xhe;          // Label39
  QLabel* site;         // Label60
  QLabel* start_time;   // Label106
  QLabel* snr_min;      // Label13

 signals:
  void Clicked();
  void XheClicked();
  // "FAC  CRC:" or its value: the bit-error summary.
  void BitErrorsClicked();
  // "Decoded Audio:" or its value: the audio-error summary.
  void AudioErrorsClicked();
  // Label30 reading "Log Shutdown:": the set-up dialog, where the time is set.
  void ShutdownCaptionClicked();
  // A figure's caption was clicked (`on`), or its marker's picture (`!on`).
  void MarkerClicked(PanelMarker marker, bool on);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QLabel* Named(const char* name) const;
  void ShowFigure(QLabel* value, const PanelFigure& f, QLabel* caption = nullptr);

  QLabel* date_;
  QLabel* mode_bandwidth_;
  QLabel* bitrate_;
  QLabel* qam_;
  QLabel* protection_;
  QLabel* audio_caption_;
  QLabel* audio_percent_;
  QLabel* fac_caption_;
  QLabel* fac_percent_;
  QLabel* start_caption_;
  QLabel* end_caption_;
  QLabel* end_time_;
  QLabel* snr_max_;
  QLabel* snr_avg_;
  QLabel* delay_max_;
  QLabel* delay_min_;
  QLabel* delay_avg_;
  QLabel* doppler_max_;
  QLabel* doppler_min_;
  QLabel* doppler_avg_;
  QLabel* audio_sframes_;
  QLabel* audio_sframes_value_;
  // Where "kHz" and "xHE" stand as the window is designed, before a log's frequency moves them.
  QPoint khz_home_;
  QPoint xhe_home_;
};

}  // namespace kestrin
