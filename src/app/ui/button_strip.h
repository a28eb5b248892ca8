#pragma once
// The command buttons in the strip at the right edge of the main window (right of x 13800
// twips, which a cropped screenshot cuts off), and the hidden buttons other steps press.

#include <QPushButton>
#include <QWidget>

namespace kestrin {

class ButtonStrip : public QWidget {
  Q_OBJECT
 public:
  explicit ButtonStrip(QWidget* parent);

  // Lays the strip out from `top` (pixels) and returns the pixel row below its last button.
  int LayOut(int top);

  QPushButton* tx_sites;     // Command14
  QPushButton* summary;      // Command15
  QPushButton* screenshot;   // Command16
  QPushButton* edit_png;     // Command20
  QPushButton* publish;      // Command22
  QPushButton* s_levels;     // Command17
  QPushButton* add_text;     // Command19
  QPushButton* compare_log;  // Command24
  QPushButton* main_log;     // Command27
  QPushButton* save_log;     // Command5
  QPushButton* load_log;     // Command6
  QPushButton* print_plot;   // Command28
  QPushButton* set_event;    // Command25
  QPushButton* set_up;       // "Set-Up"
  QPushButton* help;         // Command18
  QPushButton* close;        // Command2

  // Hidden: pressed by other steps.
  QPushButton* plot;            // Command1
  QPushButton* get_site;        // Command4
  QPushButton* clean_up;        // Command13
  QPushButton* miles;           // Command29
  QPushButton* setup_shortcut;  // Command30 "&B"
  QPushButton* purge_dumps;     // Command26 "&J"
};

}  // namespace kestrin
