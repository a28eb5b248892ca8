/*
 * Builds the auto-plot options dialog and the small zoom notice. Rate and Window cast the checked
 * button's index straight to the enum, and ChooseRate and ChooseWindow use the enum as an index,
 * so each button order must follow its enum's order. OK, Cancel, the quick-refresh option and the
 * screenshots box only emit signals, and the handler acts on them. EnableRatesForSize greys out
 * the short rates for large CSV files and moves a choice that lands on a disabled rate to 2
 * minutes.
 */
#include "plot/ui/auto_plot_dialog.h"

#include <QButtonGroup>
#include <QGroupBox>

#include "base/ui/controls.h"

namespace kestrin {

using ui::PlaceTw;

AutoLogZoomNotice::AutoLogZoomNotice(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) {
  setObjectName("frmAutoLogZoom");
  setFixedSize(ui::Px(4200), ui::Px(900));
  PlaceTw(ui::MakeLabel(this, "Label1", "Zoom is possible again after the next Auto Plot Trace."),
          120, 120, 3960, 250);
  dont_show = new QCheckBox("Don't show me this again", this);
  dont_show->setObjectName("Check1");
  PlaceTw(dont_show, 120, 480, 3000, 250);
  // Ticking the box hides the notice at once; unticking does nothing here, and the handler checks
  // the box before it shows the notice again.
  connect(dont_show, &QCheckBox::clicked, this, [this](bool ticked) {
    if (ticked) hide();
  });
}

AutoPlotDialog::AutoPlotDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("frmAutoPlot");
  setWindowTitle("  Auto Plot Options");
  // No control box: the dialog is left through OK or Cancel.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(ui::Px(4500), ui::Px(3900));

  auto* scroll = new QGroupBox("Scroll Interval", this);
  PlaceTw(scroll, 120, 120, 2040, 2520);
  // The captions follow ScrollWindow's order, with one entry for each of the eight buttons in
  // windows.
  const std::pair<const char*, const char*> window_options[] = {
      {"Option5", "From Log start"}, {"Option6", "5 minutes"},  {"Option7", "10 minutes"},
      {"Option12", "15 minutes"},    {"Option8", "20 minutes"}, {"Option13", "30 minutes"},
      {"Option9", "40 minutes"},     {"Option10", "60 minutes"}};
  // Each group box gets its own QButtonGroup, so exactly one window and one rate can be checked.
  auto* window_group = new QButtonGroup(this);
  for (size_t i = 0; i < windows.size(); ++i) {
    windows[i] = ui::MakeOption(scroll, window_options[i].first, window_options[i].second);
    // Options stand 270 units apart from 270 down, so the third one (index 2) is at 810.
    PlaceTw(windows[i], 120, 270 + 270 * static_cast<double>(i), 1800, 250);
    window_group->addButton(windows[i]);
  }

  auto* refresh = new QGroupBox("Refresh Rate", this);
  PlaceTw(refresh, 2280, 120, 2100, 2040);
  struct Rate {
    const char* name;
    const char* caption;
    const char* tip;
  };
  // Six rates in the order of rates and RefreshRate; index 0, the quick refresh, is wired to
  // QuickRefreshChosen below.
  const Rate rate_options[] = {
      {"Option14", "Quick Refresh (once)", "Shortcut for a quick refresh. Click and press OK"},
      {"Option11", "10 seconds", "For testing only"},
      {"Option1", "30 seconds", "Use only with short CSV files"},
      {"Option2", "1 minute", "Use for shorter logs"},
      {"Option3", "2 minutes", "Good for long logs"},
      {"Option4", "4 minutes", "Recommended for long logs"}};
  auto* rate_group = new QButtonGroup(this);
  for (size_t i = 0; i < rates.size(); ++i) {
    rates[i] = ui::MakeOption(refresh, rate_options[i].name, rate_options[i].caption);
    rates[i]->setToolTip(rate_options[i].tip);
    PlaceTw(rates[i], 120, 270 + 270 * static_cast<double>(i), 1860, 250);
    rate_group->addButton(rates[i]);
  }

  auto* dump = new QGroupBox("Dump DReaM Configuration", this);
  PlaceTw(dump, 2280, 2220, 2100, 900);
  screenshots = new QCheckBox("Enable Screenshots", dump);
  screenshots->setObjectName("Check6");
  screenshots->setToolTip("Save Dream Screenshots (Please refer to the Help File for details)");
  PlaceTw(screenshots, 120, 270, 1860, 250);
  PlaceTw(ui::MakeLabel(dump, "Label1", "Time Dump active:"), 120, 570, 1440, 250);
  dump_time = ui::MakeLabel(dump, "Label2", QString());
  PlaceTw(dump_time, 1560, 570, 480, 250);

  cancel = ui::MakeButton(this, "cmdCancel", "Cancel", QString());
  PlaceTw(cancel, 240, 3240, 1200, 400);
  ok = ui::MakeButton(this, "cmdOK", "OK", QString());
  PlaceTw(ok, 3060, 3240, 1200, 400);
  ok->setDefault(true);

  // Defaults: the window runs from the log's start and the refresh comes every 2 minutes.
  ChooseWindow(ScrollWindow::kFromLogStart);
  ChooseRate(RefreshRate::k2Minutes);
  connect(ok, &QPushButton::clicked, this, &AutoPlotDialog::OkPressed);
  connect(cancel, &QPushButton::clicked, this, &AutoPlotDialog::CancelPressed);
  // Only the quick-refresh option reports its click; the handler then forces the window to log
  // start and accepts straight away.
  connect(rates[0], &QRadioButton::clicked, this, &AutoPlotDialog::QuickRefreshChosen);
  connect(screenshots, &QCheckBox::clicked, this, &AutoPlotDialog::ScreenshotsTicked);
}

// Escape does not hide the dialog here; it only emits CancelPressed, and the handler's Cancel
// hides it.
void AutoPlotDialog::reject() { emit CancelPressed(); }

// Returns the enum at the checked button's index, and falls back to 2 minutes when none is
// checked.
RefreshRate AutoPlotDialog::Rate() const {
  for (size_t i = 0; i < rates.size(); ++i) {
    if (rates[i]->isChecked()) return static_cast<RefreshRate>(i);
  }
  return RefreshRate::k2Minutes;
}

ScrollWindow AutoPlotDialog::Window() const {
  for (size_t i = 0; i < windows.size(); ++i) {
    if (windows[i]->isChecked()) return static_cast<ScrollWindow>(i);
  }
  return ScrollWindow::kFromLogStart;
}

void AutoPlotDialog::ChooseRate(RefreshRate rate) {
  rates[static_cast<size_t>(rate)]->setChecked(true);
}

void AutoPlotDialog::ChooseWindow(ScrollWindow window) {
  windows[static_cast<size_t>(window)]->setChecked(true);
}

void AutoPlotDialog::EnableRatesForSize(unsigned long long bytes) {
  // Megabytes are decimal and truncated: 40,999,999 bytes count as 40 MB, which already disables
  // 30 seconds, while 1 minute stays enabled up to 80 MB.
  const unsigned long long mb = bytes / 1000 / 1000;
  rates[static_cast<size_t>(RefreshRate::k30Seconds)]->setEnabled(mb < 40);
  rates[static_cast<size_t>(RefreshRate::k1Minute)]->setEnabled(mb <= 80);
  // A current choice that was just disabled moves to 2 minutes, which this method never disables.
  if (!rates[static_cast<size_t>(Rate())]->isEnabled()) ChooseRate(RefreshRate::k2Minutes);
}

}  // namespace kestrin
