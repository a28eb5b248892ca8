/*
 * Implements the harness. The constructor builds the window once, Frames gathers the frames that
 * Control searches, and OpenAndSelect drives the window through load, show, listing and selection
 * in the order a user would.
 */
#include "support/main_window_harness.h"

#include <QListWidget>

#include "app/ui/button_strip.h"
#include "geo/ui/misc_frame.h"
#include "geo/ui/site_frame.h"
#include "logs/ui/log_list_frame.h"
#include "logs/ui/log_list_handler.h"
#include "logs/ui/update_frame.h"
#include "plot/ui/auto_plot_frame.h"
#include "plot/ui/info_panel.h"
#include "plot/ui/modes_frame.h"
#include "plot/ui/plot_area.h"
#include "plot/ui/trace_options.h"
#include "plot/ui/zoom_frame.h"

namespace kestrin::testing {

MainWindowHarness::MainWindowHarness(const TempFolder& dir, UiServices& ui, std::string home)
    : window_(std::make_unique<MainWindow>(AppFolder(dir.path()), ui, std::move(home))) {}

std::vector<QWidget*> MainWindowHarness::Frames() {
  MainWindowParts& p = parts();
  return {p.plot_area,      p.info_panel,      p.misc_frame,  p.update_frame,
          p.log_list_frame, p.site_frame,      p.modes_frame, p.trace_options,
          p.zoom_frame,     p.auto_plot_frame, p.buttons};
}

// ASSERT_TRUE returns from this method when Load fails, so no later step runs on an unloaded
// window. The flag is set before the window is shown, so the sites-list offer is already off when
// the window appears.
void MainWindowHarness::OpenAndSelect(int row, bool offer_sites_update) {
  ASSERT_TRUE(window().Load());
  if (!offer_sites_update) parts().geo.DontAsk4Updates = 1;
  window().show();
  ShowLogs();
  Control<QListWidget>("List1")->setCurrentRow(row);
}

void MainWindowHarness::ShowLogs() { parts().log_list->ShowLogs(); }

void MainWindowHarness::SetCompareMode(bool compare) { parts().log_list->SetCompareMode(compare); }

// When the name is not found exactly once, Control has already failed the test, and the empty text
// keeps this call from dereferencing null.
QString MainWindowHarness::Text(const QString& name) {
  QLabel* l = Label(name);
  return l ? l->text() : QString();
}

}  // namespace kestrin::testing
