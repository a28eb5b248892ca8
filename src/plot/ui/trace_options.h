#pragma once
// The trace check boxes (SNR, delay, Doppler, audio) and the audio trace options (smooth or
// rough, thin or thick, with the pen widths beside them). The frame says what the user chose.

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>

namespace kestrin {

struct AudioState;

enum class Trace { kSnr, kDelay, kDoppler, kAudio };

class TraceOptions : public QWidget {
  Q_OBJECT
 public:
  explicit TraceOptions(QWidget* parent);

  // The pen widths the audio trace chose, beside "Th&in" and "Thic&k".
  void ShowWidths(const AudioState& audio);
  // The delay and Doppler boxes ticked as the plot state has them.
  void ShowTicked(bool delay_ticked, bool doppler_ticked);

  QCheckBox* snr;        // Check3
  QCheckBox* delay;      // Check1
  QCheckBox* doppler;    // Check2
  QCheckBox* audio;      // Check4
  QRadioButton* thick;   // Option1
  QRadioButton* thin;    // Option2
  QRadioButton* rough;   // Option3
  QRadioButton* smooth;  // Option4
  QLabel* thin_width;    // Label181

 signals:
  void TraceTicked(Trace trace, bool ticked);
  void ShapeChosen(bool rough);
  void WidthChosen(bool thick);
  void ThinWidthClicked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLabel* thick_width_;  // Label182
};

}  // namespace kestrin
