#include "logs/ui/log_list_handler.h"

#include <QApplication>
#include <QListWidget>
#include <QTimer>
#include <filesystem>

#include "app/ui/button_strip.h"
#include "app/ui/main_window.h"
#include "app/ui/qt_ui_services.h"
#include "app/ui/splash_window.h"
#include "base/file_util.h"
#include "base/ui_services.h"
#include "geo/ui/geo_handler.h"
#include "geo/ui/site_frame.h"
#include "logs/log_list.h"
#include "logs/ui/log_list_frame.h"
#include "logs/ui/update_frame.h"
#include "plot/plot_background.h"
#include "plot/ui/auto_plot_frame.h"
#include "plot/ui/info_panel.h"
#include "plot/ui/modes_frame.h"
#include "plot/ui/panel_handler.h"
#include "plot/ui/plot_area.h"
#include "plot/ui/trace_options.h"
#include "plot/ui/zoom_frame.h"

namespace kestrin {

namespace fn = file_names;

LogListHandler::LogListHandler(MainWindow& window) : QObject(&window), w_(window) {
  QListWidget* list = w_.log_list_frame()->list;
  connect(w_.log_list_frame()->show_logs_button, &QPushButton::clicked, this,
          &LogListHandler::ShowLogs);
  // A newly selected entry (mouse, keyboard or code) is loaded; a click on the entry already
  // selected loads it again. Only a selection counts: the list taking the focus moves its
  // current entry without selecting it, and that loads nothing.
  connect(list, &QListWidget::itemSelectionChanged, this, [this, list] {
    if (list->selectedItems().isEmpty()) return;
    select_pending_from_click_ = true;
    QTimer::singleShot(0, this, [this] { select_pending_from_click_ = false; });
    Select(list->row(list->selectedItems().front()));
  });
  connect(list, &QListWidget::itemClicked, this, [this, list](QListWidgetItem* item) {
    if (select_pending_from_click_) return;
    Select(list->row(item));
  });
}

void LogListHandler::ShowLogs() {
  MainWindowState& st = w_.state();
  bool auto_plot = w_.auto_plot_frame()->running();
  InfoPanel* panel = w_.info_panel();
  PlotArea* plot = w_.plot_area();
  if (!auto_plot) {
    panel->findChild<QLabel*>("Picture2")->hide();
    panel->findChild<QLabel*>("Picture3")->hide();
  }
  if (!st.compare_mode) {
    st.BeginCompareLog.clear();
    panel->setTitle("Main Log");
    panel->start_caption->setText("Log Start:");
    panel->end_caption->setText("Log End:");
    panel->end_time->setText(plot->time_labels[16]->text());
    if (!auto_plot) panel->start_time->setText(plot->time_labels[0]->text());
  }
  RemoveFileIfPresent(w_.folder().Path(fn::kDrmCompare));
  TouchFile(w_.folder().Path(fn::kDrmCompare));
  w_.findChild<QLabel*>("Label153")->show();
  plot->loading->hide();
  plot->progress_text->hide();
  QListWidget* list = w_.log_list_frame()->list;
  list->setEnabled(true);
  for (const char* name : {"Label157", "Label158", "Label159", "Label160", "Label165"}) {
    panel->findChild<QLabel*>(name)->clear();
  }
  w_.SetCompareMode(st.compare_mode);

  for (QWidget* c :
       std::initializer_list<QWidget*>{w_.buttons()->get_site, w_.buttons()->save_log,
                                       w_.zoom_frame()->zoom_in, w_.buttons()->s_levels}) {
    c->setEnabled(false);
  }
  w_.buttons()->load_log->setEnabled(true);
  w_.zoom_frame()->stop->clear();
  if (!auto_plot) {
    w_.zoom_frame()->start->clear();
    panel->bitrate->clear();
  }
  {
    const QSignalBlocker quiet(list);  // emptying the list selects nothing
    list->clear();
  }
  w_.site_frame()->list->clear();
  w_.buttons()->publish->setEnabled(false);
  if (w_.settings().LogSource() == 0) {
    w_.misc_frame()->distance->clear();
    w_.misc_frame()->azimuth->clear();
  }

  std::vector<std::string> entries;
  if (auto headers = ReadWholeFile(w_.folder().Path(fn::kLogHeaders))) {
    entries = LogListEntries(*headers);
  }
  if (entries.empty() && w_.update_frame()->headers_lamp() == Lamp::kRed && !st.FirstRunMark) {
    w_.ui().MessageBox(
        "Are you running the Kestrin for the first time?  Update the\r\nHeaders (DreamLog.txt) "
        "and the Log Data (DreamLongLog.csv)",
        " No Logs Found", MsgButtons::kOk, MsgIcon::kQuestion);
  }
  st.FirstRunMark = false;
  {
    const QSignalBlocker quiet(list);
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) list->addItem(DisplayText(*it));
    list->setCurrentRow(-1);
  }
  std::string warning = TooManyLogsWarning(static_cast<int>(entries.size()));
  if (!warning.empty()) {
    w_.ui().MessageBox(warning, "  WARNING! TOO MANY LOG FILES", MsgButtons::kOk,
                       MsgIcon::kInformation);
  }
  w_.update_frame()->logs_count->setText(QString::number(entries.size()));
  w_.findChild<QWidget*>("LabelLogsCaption")->setEnabled(true);
  w_.update_frame()->logs_count->setEnabled(true);
  w_.buttons()->publish->setEnabled(true);
}

void LogListHandler::Select(int row) {
  MainWindowState& st = w_.state();
  // A click while the rows of the last one are still being copied waits for nothing: the copy
  // is not run twice at once.
  if (st.selecting || row < 0) return;
  QListWidget* list = w_.log_list_frame()->list;
  bool auto_plot = w_.auto_plot_frame()->running();
  w_.info_panel()->xhe->hide();
  w_.misc_frame()->distance_caption->setText("Distance to TX site:");
  if (w_.settings().LogSource() == 1) {
    w_.misc_frame()->distance->clear();
    w_.misc_frame()->azimuth->setText("?");
  }
  st.LowOrHighCompare.clear();
  if (!st.compare_mode && !auto_plot && list->count() > 0) {
    w_.buttons()->compare_log->setEnabled(true);
  }
  if (w_.splash()) w_.splash()->hide();
  // A new log: the xHE-AAC figures start over, and the audio pen goes back to thick.
  st.audio.ResetForSelection(w_.settings().AudioAlwaysThin());
  w_.trace_options()->thin_width->setText(DisplayText(st.audio.label181));
  // The receiver information is read from the file: the profiles may have changed it.
  Settings from_file = LoadSettings(w_.folder());
  w_.plot_area()->nickname_bar->setText(DisplayText(from_file.ReceiverInfo()));
  if (w_.settings().PlotBackground() == 255) w_.buttons()->print_plot->setEnabled(true);
  st.AllLogs = list->count();
  st.DennaLogg = row + 1;
  int source = w_.settings().LogSource();
  if (source >= 1 && source <= 3) return;  // the other receivers' plots hook in here
  SelectDreamLog(row);
}

void LogListHandler::SelectDreamLog(int row) {
  MainWindowState& st = w_.state();
  QListWidget* list = w_.log_list_frame()->list;
  InfoPanel* panel = w_.info_panel();
  PlotArea* plot = w_.plot_area();
  ZoomFrame* zoom = w_.zoom_frame();
  ButtonStrip* b = w_.buttons();
  bool auto_plot = w_.auto_plot_frame()->running();

  st.BeginCompareLog.clear();
  st.EndCompareLog.clear();
  st.CompLogDat.clear();
  panel->setTitle("Main Log");
  static const char* const kSnr[] = {"45", "40", "35", "30", "25", "20", "15"};
  for (size_t i = 0; i < plot->snr_labels.size(); ++i) plot->snr_labels[i]->setText(kSnr[i]);
  zoom->zoom_in->setEnabled(false);
  zoom->trim_ends->setEnabled(true);
  if (auto_plot) st.DennaLogg = 1;
  if (st.DennaLogg > 1) w_.auto_plot_frame()->button->setEnabled(false);
  for (QWidget* c :
       std::initializer_list<QWidget*>{b->plot, w_.log_list_frame()->show_logs_button, b->get_site,
                                       b->save_log, b->load_log, zoom->zoom_in}) {
    c->setEnabled(false);
  }
  zoom->stop->clear();
  if (!auto_plot) {
    zoom->start->clear();
    w_.site_frame()->list->clear();
  }
  zoom->start->setEnabled(true);
  zoom->stop->setEnabled(true);
  // The start and end times go back to their placeholders: the plot fills them for the new log.
  panel->start_caption->setText("Log Start:");
  panel->end_caption->setText("Log End:");
  panel->start_time->setText("time ");
  panel->end_time->setText("time ");
  w_.modes_frame()->runtime_caption->setText("Runtime:");

  QString entry = row < list->count() ? list->item(row)->text() : QString();
  if (entry.endsWith(".log")) {
    w_.ui().MessageBox("File already selected!\r\nPlease select Site and Plot",
                       "LOG ALREADY SELECTED", MsgButtons::kOk, MsgIcon::kWarning);
    for (QWidget* c :
         std::initializer_list<QWidget*>{w_.log_list_frame()->show_logs_button, b->get_site,
                                         b->save_log, b->load_log, b->plot}) {
      c->setEnabled(true);
    }
    return;
  }
  long long count = RadlineCount(ReadWholeFile(w_.folder().Path(fn::kRadline)).value_or(""));
  st.chosen = entry.isEmpty() ? st.AutoPlotItem : ProgramText(entry);
  if (!auto_plot) {
    w_.misc_frame()->distance->clear();
    w_.misc_frame()->azimuth->clear();
  }
  (st.compare_mode ? plot->compare_legend : plot->main_legend)
      ->setText(DisplayText(LegendText(st.chosen, st.compare_mode)));

  // Copy the rows, with the progress bar paced by the long log's row count.
  UpdateFrame* f = w_.update_frame();
  f->progress->setRange(0, 2675);
  f->progress->setValue(0);
  f->progress->show();
  plot->loading->setText("Loading file . . .");
  plot->loading->show();
  plot->loading->raise();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  st.selecting = true;
  const AppFolder& folder = w_.folder();
  auto target = folder.Path(st.compare_mode ? fn::kDrmCompare : fn::kDrmPlot);
  if (!st.compare_mode) {
    RemoveFileIfPresent(folder.Path(fn::kDrmCompare));
    TouchFile(folder.Path(fn::kDrmCompare));
  }
  RowCopy copy = CopyLogRows(
      folder.Path(fn::kCompress), target, st.DennaLogg, st.AllLogs, [&](std::uint64_t rows) {
        f->progress->setValue(static_cast<int>(std::min<double>(2675, 2675.0 * rows / count)));
        w_.ui().Yield();
      });
  st.selecting = false;
  QApplication::restoreOverrideCursor();
  {
    // Clicks during the copy were ignored; the list shows the log that was copied.
    const QSignalBlocker quiet(list);
    list->setCurrentRow(row);
  }
  if (st.compare_mode && copy.rows > 0) {
    st.BeginCompareLog = copy.first_time_hhmm;
    st.EndCompareLog = copy.last_time_hhmm;
    st.CompLogDat = copy.first_date;
  }
  if (!copy.opened || copy.write_failed) {
    w_.ui().MessageBox(
        "The log could not be copied from the library:\r\n" + folder.Path(fn::kCompress).string(),
        "  Select Log", MsgButtons::kOk, MsgIcon::kWarning);
  }
  f->progress->setValue(2675);
  f->progress->hide();
  if (!st.compare_mode) {
    auto rows = ReadWholeFile(folder.Path(fn::kDrmPlot));
    if (rows) WriteFileAtomic(folder.Path(fn::kDrmPlotCopy), *rows);
  }
  for (QWidget* c : std::initializer_list<QWidget*>{
           b->plot, w_.log_list_frame()->show_logs_button, b->get_site, b->save_log, b->load_log,
           w_.trace_options()->rough, w_.trace_options()->smooth}) {
    c->setEnabled(true);
  }
  plot->loading->hide();
  plot->progress_text->hide();
  if (!st.compare_mode && !auto_plot) panel->site->setText("No Record");

  w_.PressPlot();
  if (copy.rows < 60) w_.modes_frame()->runtime->setText("<  1 min");
  w_.PressGetSite();
  if (!st.compare_mode) {
    AudioZeroLine(plot->canvas(), w_.settings().AudioAmplitude());
    plot->update();
  }
  b->summary->setEnabled(true);
  b->screenshot->setEnabled(true);
  b->add_text->setEnabled(true);
  if (!auto_plot) b->s_levels->setEnabled(true);
  if (w_.misc_frame()->distance->text().isEmpty()) w_.misc_frame()->azimuth->clear();
  if (st.DennaLogg == 1 && w_.update_frame()->loglong_lamp() == Lamp::kGreen &&
      w_.settings().ReceiverVariant() != 4 && w_.settings().ReceiverVariant() != 216) {
    w_.auto_plot_frame()->button->setEnabled(true);
  }
  w_.geo_handler()->GetAZfromVintor();
  if (!auto_plot && w_.settings().MultipleSitesAlert() == 1 && st.anzahlsites > 1) {
    w_.ui().MessageBox("Please select one of the " + CountWord(w_.site_frame()->list->count()) +
                           " TX Sites in the TX Sites box below",
                       "  Multiple Sites", MsgButtons::kOk, MsgIcon::kInformation);
    return;
  }
  Finish();
}

void LogListHandler::Finish() {
  PlotArea* plot = w_.plot_area();
  plot->loading->setText("Loading file . . .");
  // The runtime the plot found decides whether the log is long enough to compare.
  bool minutes_known = false;
  int minutes = w_.info_panel()->runtime_minutes->text().toInt(&minutes_known);
  QPushButton* compare = w_.buttons()->compare_log;
  if (minutes_known && minutes < 16) {
    compare->setEnabled(false);
  } else {
    compare->setEnabled(true);
    compare->setToolTip("Compare with a second log");
  }
  w_.RunDecodingErrorAnalysis();
  // The analysis ends by keeping the panel's figures for a compare to come.
  w_.panel_handler()->SavePanelLabels();
}

}  // namespace kestrin
