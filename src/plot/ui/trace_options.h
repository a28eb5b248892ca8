#pragma once
// The trace check boxes (SNR, delay, Doppler, audio) and the audio trace options (smooth or
// rough, thin or thick, with the pen widths beside them).

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>

namespace kestrin {

class TraceOptions : public QWidget {
  Q_OBJECT
 public:
  explicit TraceOptions(QWidget* parent);

  QCheckBox* snr;        // Check3
  QCheckBox* delay;      // Check1
  QCheckBox* doppler;    // Check2
  QCheckBox* audio;      // Check4
  QRadioButton* thick;   // Option1
  QRadioButton* thin;    // Option2
  QRadioButton* rough;   // Option3
  QRadioButton* smooth;  // Option4
  QLabel* thin_width;    // Label181
  QLabel* thick_width;   // Label182
};

}  // namespace kestrin
