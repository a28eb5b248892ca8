/*
 * Builds the strip's command buttons as children of one widget and stacks the visible ones in a
 * single column. The constructor creates every button, leaves printing disabled and hides the ones
 * that code presses; LayOut then places the sixteen visible ones top to bottom. Each button takes
 * the strip's width at the moment LayOut runs, so the strip needs its width before the call, and a
 * later change of width is not followed until LayOut runs again.
 */
#include "app/ui/button_strip.h"

#include "base/ui/controls.h"

namespace kestrin {

using ui::MakeButton;

ButtonStrip::ButtonStrip(QWidget* parent) : QWidget(parent) {
  setObjectName("FrameToolButtons");
  tx_sites = MakeButton(this, "Command14", "TX &Sites", "Look up and organize Transmitter Sites");
  summary = MakeButton(this, "Command15", "Su&mmary", "View a Summary of the Log");
  screenshot = MakeButton(this, "Command16", "S&creenshot", "Create a Screen Shot of this Log");
  edit_png = MakeButton(this, "Command20", "Edit PNG", "Move or delete Screen-Dumps");
  publish = MakeButton(this, "Command22", "Publish", "Go to the DRM Software Radio web Forum");
  s_levels = MakeButton(this, "Command17", "S-L&evels", "Add S-Meter levels");
  add_text = MakeButton(this, "Command19", "Add Te&xt", "Put Text Comments in the Plot");
  compare_log = MakeButton(this, "Command24", "Co&mp. Log", "Compare with a second log");
  main_log = MakeButton(this, "Command27", "Main Log", "Plots the Main Log (Default)");
  save_log = MakeButton(this, "Command5", "Sa&ve Log", "Save this Plot as File");
  load_log = MakeButton(this, "Command6", "&Load Log", "Load a Saved Log File");
  print_plot = MakeButton(this, "Command28", "Print Plot",
                          "Print the Screenshot to Printer (works only with white background)");
  print_plot->setEnabled(false);
  set_event = MakeButton(this, "Command25", "Set Event");
  set_up = MakeButton(this, "CommandSetUp", "Set-Up", "Go to Set-Up Basic Parameters");
  help = MakeButton(this, "Command18", "Help", "Get on-line Instructions");
  close = MakeButton(this, "Command2", "Close", "Quit Kestrin");

  plot = MakeButton(this, "Command1", "Plot", "Plot the Selected Log");
  get_site = MakeButton(this, "Command4", "Get Site", "Get the TX Sites for the Selected Log");
  clean_up = MakeButton(this, "Command13", "Clean Up");
  miles = MakeButton(this, "Command29", QString());
  setup_shortcut = MakeButton(this, "Command30", "&B");
  purge_dumps = MakeButton(this, "Command26", "&J");
  // LayOut leaves these out, so they take no room and leave no gap in the column.
  for (QPushButton* b : {plot, get_site, clean_up, miles, setup_shortcut, purge_dumps}) b->hide();
}

int ButtonStrip::LayOut(int top) {
  // A 19-pixel button on a 20-pixel pitch leaves a 1-pixel gap; from top 0 the sixteen buttons end
  // with the last at 300 to 318, and the returned row is 320.
  const int height = 19;
  const int pitch = 20;
  int y = top;
  for (QPushButton* b :
       {tx_sites, summary, screenshot, edit_png, publish, s_levels, add_text, compare_log, main_log,
        save_log, load_log, print_plot, set_event, set_up, help, close}) {
    b->setGeometry(0, y, width(), height);
    y += pitch;
  }
  return y;
}

}  // namespace kestrin
