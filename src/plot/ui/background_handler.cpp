/*
 * Switches the plot field's background between stored levels and prints a picture of the main
 * window. Choose and PrintPlot both go through ChangeBackColour, which saves the level, restyles
 * the notices, shows a notice across an event yield while RedrawRequested is emitted, then hides
 * it. PrintPlot keeps a fixed order: white field, S-meter replot, yield, the questions and the
 * print, another yield, then back to level 20 with "Print Plot" disabled. SpotClicked reloads the
 * S-meter levels and enables printing only when the stored background is 255.
 */
#include "plot/ui/background_handler.h"

#include <QDir>
#include <QTemporaryFile>

#include "base/ui_services.h"
#include "plot/panel_state.h"
#include "plot/ui/plot_area.h"
#include "state/commands.h"
#include "state/settings_store.h"

namespace kestrin {

BackgroundHandler::BackgroundHandler(const AppContext& ctx, const PanelState& panel,
                                     CommandStates& commands, PlotArea* area,
                                     std::function<bool()> has_sites, std::function<QImage()> grab,
                                     QObject* parent)
    : QObject(parent),
      ctx_(ctx),
      panel_(panel),
      commands_(commands),
      area_(area),
      has_sites_(std::move(has_sites)),
      grab_(std::move(grab)) {}

// A failed save only warns; the level already set in memory still drives the repaint below, so the
// colour holds for the session.
void BackgroundHandler::ChangeBackColour(int level) {
  ctx_.settings.SetNumber(Settings::kPlotBackground, level);
  if (!ctx_.settings.RewritePartial()) {
    ctx_.ui.MessageBox(
        "The settings could not be saved; the field's colour is kept until "
        "Kestrin closes.",
        "  Background", MsgButtons::kOk, MsgIcon::kWarning);
  }
  area_->StyleNotices(level);
  // The notice is shown before the yield so it can be painted while the redraw runs, and hidden
  // once the emit returns.
  area_->ShowBackgroundNotice(true);
  ctx_.ui.Yield();
  emit RedrawRequested();
  area_->ShowBackgroundNotice(false);
}

void BackgroundHandler::Choose(int level) {
  ChangeBackColour(level);
  // Only a white field (255) leaves "Print Plot" enabled; any other level greys it.
  commands_.Enable(Command::kPrintPlot, level == 255);
  emit SMeterPlotRequested();
}

void BackgroundHandler::PrintPlot() {
  // With no callback, or an empty site list, nothing changes, not even the background.
  if (!has_sites_ || !has_sites_()) return;
  ChangeBackColour(255);
  commands_.Enable(Command::kPrintPlot);
  emit SMeterPlotRequested();
  // The yield lets the white field and S-meter levels paint before the window is grabbed for
  // printing.
  ctx_.ui.Yield();
  PrintThePlot();
  ctx_.ui.Yield();
  // Black again after printing, whatever the field was before, and so nothing to print on.
  ChangeBackColour(20);
  commands_.Disable(Command::kPrintPlot);
  emit SMeterPlotRequested();
}

void BackgroundHandler::PrintThePlot() {
  // An azimuth of "?" adds a first question; any answer but Yes, to either question, returns
  // without printing.
  if (panel_.azimuth == "?" &&
      ctx_.ui.MessageBox("Do you want to print this Screen Shot without Distance and Azimuth?",
                         "  Multiple Sites?", MsgButtons::kYesNo,
                         MsgIcon::kQuestion) != MsgAnswer::kYes) {
    return;
  }
  if (ctx_.ui.MessageBox("Do you want to print this Screen Shot?", "  Print Screen to Printer?",
                         MsgButtons::kYesNo, MsgIcon::kNone) != MsgAnswer::kYes) {
    return;
  }
  // The window's picture goes to the printer through a file of its own, gone after.
  QTemporaryFile picture(QDir::tempPath() + "/kestrin-print-XXXXXX.png");
  // QTemporaryFile removes its file when `picture` leaves scope; open() creates it and the grabbed
  // window is written into it as PNG.
  if (!picture.open() || !grab_ || !grab_().save(&picture, "PNG")) {
    ctx_.ui.MessageBox(
        "The plot could not be made into a picture for the printer; nothing was "
        "printed.",
        "  Print Plot", MsgButtons::kOk, MsgIcon::kWarning);
    return;
  }
  // Closed before its name is handed on, so the whole picture is on disk when the printer reads
  // it.
  picture.close();
  // Each outcome other than kPrinted only tells the user; nothing is retried.
  switch (ctx_.ui.PrintPicture(picture.fileName().toStdString())) {
    case PrintResult::kPrinted:
      break;
    case PrintResult::kNoPrinter:
      ctx_.ui.MessageBox("No printer is set up on this computer; the plot was not printed.",
                         "  Print Plot", MsgButtons::kOk, MsgIcon::kWarning);
      break;
    case PrintResult::kFailed:
      ctx_.ui.MessageBox("The printer did not take the plot; it was not printed.", "  Print Plot",
                         MsgButtons::kOk, MsgIcon::kWarning);
      break;
  }
}

void BackgroundHandler::SpotClicked() {
  emit SMeterReloadRequested();
  if (ctx_.settings->PlotBackground() == 255) commands_.Enable(Command::kPrintPlot);
}

}  // namespace kestrin
