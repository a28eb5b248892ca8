#pragma once
// "  Basic Setup Parameters" (SetUpParam): every setting the user can change, in frames. The
// window holds the controls only; SetupHandler fills them from the settings and answers them.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace kestrin {

class PositionFields;

class SetupDialog : public QWidget {
  Q_OBJECT
 public:
  explicit SetupDialog(QWidget* main_window);

  // "Select Distance"
  QRadioButton* kilometer;
  QRadioButton* miles;
  // "Screenshot Alerts", "Warn on Exit for Comments", "Multiple Sites Alert"
  QRadioButton* alerts_yes;
  QRadioButton* alerts_no;
  QRadioButton* warn_yes;
  QRadioButton* warn_no;
  QRadioButton* sites_alert_yes;
  QRadioButton* sites_alert_no;
  // "Plot Audio Amplitude" ("Double" is hidden), "Plot Audio and Decoded Audio",
  // "Default Audio Plot Thickness"
  QRadioButton* classic;
  QRadioButton* double_amplitude;
  QRadioButton* only_decoded;
  QRadioButton* both_audio;
  QCheckBox* always_thin;
  // "Publishing Options"
  QRadioButton* forum_and_twitter;
  QRadioButton* forum_only;
  QRadioButton* twitter_only;
  QCheckBox* twitter_alerts_off;
  // "Screenshot options", "S-Meter Levels Input Options", "Forum Start Page"
  QRadioButton* full_screen;
  QRadioButton* cropped;
  QRadioButton* manual_input;
  QRadioButton* g33ddc;
  QRadioButton* forum_main;
  QRadioButton* forum_search;
  // "Time Zone"
  QLineEdit* time_zone;
  // "Doppler Plot Limit (Hz)": Auto, then 1, 2, 3 and 5 Hz
  QCheckBox* doppler_auto;
  QRadioButton* doppler_limit[4];
  // "Get Software Log Files for": Dream, DR111, GR-216, SoDiRa, DRM Software Radio, DRM Calc
  QRadioButton* source[6];
  // "Plot Field Background" (hidden)
  QGroupBox* background_frame;
  QRadioButton* black;
  QRadioButton* white;
  // "Nickname"
  QLabel* nickname;
  QPushButton* nickname_change;
  // "Receiver  Coordinates"
  PositionFields* position;
  QLabel* ns_label;
  QLabel* ew_label;
  QPushButton* coordinates_change;
  // "URL for Updates and Help"
  QLineEdit* url;
  QPushButton* url_set;
  // "Dump Screen at:  (Local Time)"
  QGroupBox* dump_frame;
  QLineEdit* dump_hour;
  QLineEdit* dump_minute;
  QPushButton* dump_clear;
  // "Shut down Dream at:  (Local Time)"
  QGroupBox* stop_frame;
  QLineEdit* stop_hour;
  QLineEdit* stop_minute;
  QPushButton* stop_set;
  QPushButton* stop_reset;
  QCheckBox* turn_off_pc;
  // Along the bottom; "Save" is hidden and pressed by the locations window.
  QPushButton* about;
  QPushButton* tweet;
  QPushButton* event;
  QPushButton* profiles;
  QPushButton* ok;
  QPushButton* save;

 signals:
  void AddressBoxClicked();
  void HemisphereLabelClicked(bool latitude);

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
};

}  // namespace kestrin
