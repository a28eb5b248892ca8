#pragma once
// The information panel above the plot (Frame5): the loaded log's header and figures. While
// no log is loaded its value labels show their placeholders.

#include <QGroupBox>
#include <QLabel>

namespace kestrin {

class InfoPanel : public QGroupBox {
  Q_OBJECT
 public:
  explicit InfoPanel(QWidget* parent);

  // Every value label back to its placeholder.
  void ShowPlaceholders();

  QLabel* label_value;          // Label59
  QLabel* frequency;            // Label3
  QLabel* khz;                  // Label4
  QLabel* xhe;                  // Label39
  QLabel* site;                 // Label60
  QLabel* date;                 // Label7
  QLabel* mode_bandwidth;       // Label72
  QLabel* bitrate;              // Label67
  QLabel* qam;                  // Label86
  QLabel* protection;           // Label132
  QLabel* audio_percent;        // Label46
  QLabel* fac_caption;          // Label102
  QLabel* fac_percent;          // Label103
  QLabel* start_caption;        // Label107
  QLabel* start_time;           // Label106
  QLabel* end_caption;          // Label135
  QLabel* end_time;             // Label136
  QLabel* snr_max;              // Label10
  QLabel* snr_min;              // Label13
  QLabel* snr_avg;              // Label104
  QLabel* delay_max;            // Label19
  QLabel* delay_min;            // Label16
  QLabel* delay_avg;            // Label100
  QLabel* doppler_max;          // Label24
  QLabel* doppler_min;          // Label23
  QLabel* doppler_avg;          // Label101
  QLabel* audio_sframes;        // Label30
  QLabel* audio_sframes_value;  // Label36
  QLabel* runtime_minutes;      // Label64 (hidden)
};

// The "Miscellaneous" frame below the plot: the listener's position, distance and azimuths to
// the transmitter site, and the receiver software.
class MiscFrame : public QGroupBox {
  Q_OBJECT
 public:
  explicit MiscFrame(QWidget* parent);
  void ShowPlaceholders();

  QLabel* location;          // Label70
  QLabel* latitude;          // Label76
  QLabel* longitude;         // Label78
  QLabel* distance_caption;  // Label26
  QLabel* distance;          // Label92
  QLabel* distance_unit;     // Label91
  QLabel* azimuth;           // Label153
  QLabel* software_caption;  // Label79
  QLabel* software;          // Label80
};

}  // namespace kestrin
