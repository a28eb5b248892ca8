#include "logs/ui/update_handler.h"

#include <QApplication>
#include <filesystem>

#include "app/ui/button_strip.h"
#include "app/ui/main_window.h"
#include "app/ui/qt_ui_services.h"
#include "base/field_list.h"
#include "base/file_util.h"
#include "base/ui/controls.h"
#include "base/ui_services.h"
#include "geo/ui/site_frame.h"
#include "logs/receiver_files.h"
#include "logs/ui/log_list_frame.h"
#include "plot/ui/auto_plot_frame.h"
#include "plot/ui/info_panel.h"
#include "plot/ui/plot_area.h"
#include "plot/ui/trace_options.h"
#include "plot/ui/zoom_frame.h"

namespace kestrin {

namespace fs = std::filesystem;

namespace {

const char kSoDiRaFilter[] =
    "Sodira Detailed Log Files|SoDiRa*.dat|All SoDiRa Detailed Log Files|*SoDiRa*.dat|"
    "All SoDiRa Files|*.*";
const char kDrmSoftwareRadioFilter[] =
    "DRM Software Radio Log Files|DRMSoftwareRadio*.log|All DRM Software Radio Log Files|"
    "*DRMSoftwareRadio*.log|All DRM Software Radio Files|*.*";
const char kUpdateTitle[] = "  Update Files";

QWidget* Find(MainWindow& w, const char* name) { return w.findChild<QWidget*>(name); }

}  // namespace

UpdateHandler::UpdateHandler(MainWindow& window) : QObject(&window), w_(window) {
  UpdateFrame* f = w_.update_frame();
  connect(f->update_button, &QPushButton::clicked, this, &UpdateHandler::Update);
  connect(f->loglong_button, &QPushButton::clicked, this, &UpdateHandler::LogLong);
}

UpdateHandler::~UpdateHandler() = default;

void UpdateHandler::Message(const std::string& text) {
  w_.ui().MessageBox(text, kUpdateTitle, MsgButtons::kOk, MsgIcon::kInformation);
}

void UpdateHandler::Prepare() {
  // Markers of the plot and the site's figures belong to the plot that is about to go.
  w_.info_panel()->findChild<QLabel*>("Picture2")->hide();
  w_.info_panel()->findChild<QLabel*>("Picture3")->hide();
  w_.site_frame()->list->setEnabled(true);
  Find(w_, "Label92")->setEnabled(true);
  Find(w_, "Label153")->setEnabled(true);
  if (!w_.state().compare_mode) w_.buttons()->screenshot->setEnabled(false);
  for (QWidget* c : std::initializer_list<QWidget*>{
           w_.buttons()->plot, w_.log_list_frame()->show_logs_button, w_.buttons()->get_site,
           w_.buttons()->save_log, w_.buttons()->load_log, w_.zoom_frame()->zoom_in,
           w_.update_frame()->loglong_button, w_.zoom_frame()->start, w_.zoom_frame()->stop,
           Find(w_, "LabelLogsCaption")}) {
    c->setEnabled(false);
  }
  w_.state().anzahlsites = 0;
}

void UpdateHandler::Update() {
  if (busy_ || w_.state().import_running) return;
  Prepare();
  int source = w_.settings().LogSource();
  std::string filter = HeaderFileFilter(ReceiverVariant::kDream);
  if (source == 1) filter = kSoDiRaFilter;
  if (source == 2) {
    filter = kDrmSoftwareRadioFilter;
    w_.log_list_frame()->list->clear();
    w_.buttons()->publish->setEnabled(false);
  }
  int variant = w_.settings().ReceiverVariant();
  if (variant == 4 || variant == 216)
    filter = HeaderFileFilter(ReceiverVariantFromSetting(variant));
  std::string path = w_.ui().OpenFileDialog(filter, "  Open the Receiver's Log File");
  if (path.empty()) {
    w_.log_list_frame()->show_logs_button->setEnabled(true);
    w_.buttons()->load_log->setEnabled(true);
    return;
  }
  if (source >= 1 && source <= 3) {
    OtherReceiver(path);
    return;
  }
  if (!HeaderSteps(path)) return;
  LogLong();
  w_.buttons()->compare_log->setEnabled(false);
  w_.info_panel()->xhe->hide();
}

void UpdateHandler::Abandon() {
  // The header lamp went green for files that are now thrown away.
  if (pending_ && pending_->headers_staged()) {
    w_.update_frame()->SetHeadersLamp(headers_lamp_before_);
  }
  pending_.reset();  // discards the staged files
  w_.log_list_frame()->show_logs_button->setEnabled(true);
  w_.buttons()->load_log->setEnabled(true);
  w_.update_frame()->update_button->setEnabled(true);
  w_.update_frame()->loglong_button->setEnabled(false);
  w_.plot_area()->loading->hide();
  w_.update_frame()->progress->hide();
}

bool UpdateHandler::HeaderSteps(const std::string& path) {
  UpdateFrame* f = w_.update_frame();
  f->logs_count->clear();
  auto text = ReadWholeFile(path);
  if (!text) {
    Message("The file could not be read:\r\n" + path + "\r\nYour log library is as it was.");
    Abandon();
    return false;
  }
  HeaderExtraction headers = ExtractHeaders(*text);
  if (headers.too_many_lines) {
    w_.ui().MessageBox("No such file", "", MsgButtons::kOk, MsgIcon::kInformation);
    Abandon();
    return false;
  }
  if (headers.minute_lines == 0) {
    Message("There are no receiver logs in\r\n" + path +
            "\r\nPlease choose the header file your receiver writes (DreamLog.txt). Your log "
            "library is as it was.");
    Abandon();
    return false;
  }
  pending_ = std::make_unique<LibraryUpdate>(w_.folder());
  if (!pending_->StageHeaders(headers, BuildBitrateLog(*text))) {
    Message("Kestrin could not write its log library in\r\n" + w_.folder().Root().string() +
            "\r\nIs the disk full? Your log library is as it was.");
    Abandon();
    return false;
  }
  f->logs_count->setText(QString::number(headers.minute_lines));

  MainWindowState& st = w_.state();
  if (w_.settings().LatLongWarningOff() == 1) {
    st.CoordWarningMuted = 1;
  } else {
    st.CoordWarningMuted = 0;
    w_.log_list_frame()->show_logs_button->setEnabled(false);
    // Once a run: the header file names the position of every log, so one warning says it all.
    if (headers.missing_coordinates && !st.coord_warning_shown) {
      w_.ui().MessageBox(
          "There is a problem with your Longitude and Latitude entries\r\n   (either the data is "
          "missing or the format is wrong).\r\nCheck the Dream.ini to see if the coordinates are "
          "missing.\r\nThe Kestrin will use its Set-Up Coordinates instead.",
          "Latitude / Longitude problem", MsgButtons::kOk, MsgIcon::kInformation);
      st.coord_warning_shown = true;
      st.CoordWarningMuted = 1;
      w_.log_list_frame()->show_logs_button->setEnabled(true);
    }
  }
  headers_lamp_before_ = f->headers_lamp();
  f->SetHeadersLamp(Lamp::kGreen);
  f->loglong_button->setEnabled(true);
  f->update_button->setEnabled(false);
  Find(w_, "LabelLogsCaption")->setEnabled(true);
  return true;
}

void UpdateHandler::LogLong() {
  if (busy_ || w_.state().import_running) return;
  MainWindowState& st = w_.state();
  UpdateFrame* f = w_.update_frame();
  PlotArea* plot = w_.plot_area();
  bool black = w_.settings().PlotBackground() == 20;
  for (QLabel* l : {plot->loading, plot->progress_text}) {
    ui::SetBackColour(l, black ? QColor(20, 20, 20) : QColor(255, 255, 255));
    ui::SetForeColour(l, black ? QColor(204, 204, 204) : QColor(20, 20, 20));
  }
  bool auto_plot = w_.timer1().isActive();
  std::string path;
  if (auto_plot) {
    path = st.CsvPathAndName;
  } else {
    st.AutoPlotItem.clear();
    if (w_.settings().LogSource() == 1) return;
    path = w_.ui().OpenFileDialog(
        LongLogFileFilter(ReceiverVariantFromSetting(w_.settings().ReceiverVariant())),
        "  Open the Receiver's Long Log File");
    if (path.empty()) {
      Abandon();
      return;
    }
    plot->loading->setText("Loading file . . .");
    plot->loading->show();
    plot->loading->raise();
    f->progress->setRange(0, static_cast<int>(ImportProgressDisplay::kFullWidth));
    f->progress->setValue(0);
    f->progress->show();
  }
  st.CsvPathAndName = path;
  w_.long_log_path_label()->setText(DisplayText(path));
  std::error_code ec;
  std::uint64_t size = fs::file_size(path, ec);
  if (ec) size = 0;
  f->size_value->setText(QString::fromStdString(LongLogSizeText(size)));
  f->file_size->setText(QString::fromStdString(GroupedNumber(size)));

  if (!pending_) pending_ = std::make_unique<LibraryUpdate>(w_.folder());
  ImportProgressDisplay display(size);
  int calls = 0;
  busy_ = true;
  st.import_running = true;
  st.cancel_import = false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  LongLogImport r = pending_->StageLongLog(path, [&](std::uint64_t, std::uint64_t) {
    display.Advance101Rows();
    // The display follows every 101 rows; other events get their turn every 2,020.
    if (++calls % 20 == 0) {
      f->progress->setValue(static_cast<int>(display.bar()));
      f->remaining_mb->setText(QString::number(display.remaining_mb(), 'f', 0) + " MB");
      w_.ui().Yield();
    }
    return !st.cancel_import;
  });
  QApplication::restoreOverrideCursor();
  busy_ = false;
  st.import_running = false;

  std::string problem;
  if (!r.opened) {
    problem = "The long log could not be read:\r\n" + path;
  } else if (r.read_failed) {
    problem = "The long log could not be read to its end:\r\n" + path;
  } else if (r.write_failed) {
    problem = "Kestrin could not write its log library in\r\n" + w_.folder().Root().string() +
              "\r\nIs the disk full?";
  } else if (!r.cancelled && r.heading_rows == 0) {
    problem =
        "This is no long log of the receiver (it has no \"FREQ/MODE/QAM PL:ABH\" "
        "heading row):\r\n" +
        path;
  }
  if (!problem.empty() || r.cancelled || !pending_->Commit()) {
    if (!problem.empty()) Message(problem + "\r\nYour log library is as it was.");
    Abandon();
    if (st.close_after_import) w_.close();
    return;
  }
  pending_.reset();
  if (st.close_after_import) {
    w_.close();
    return;
  }
  st.AutoPlotItem = r.AutoPlotItem;
  display.Finish();
  f->progress->setValue(static_cast<int>(display.bar()));
  f->SetLogLongLamp(Lamp::kGreen);
  for (QWidget* c : std::initializer_list<QWidget*>{
           w_.buttons()->plot, w_.log_list_frame()->show_logs_button, w_.buttons()->get_site,
           w_.buttons()->save_log, w_.buttons()->load_log}) {
    c->setEnabled(true);
  }
  f->loglong_button->setEnabled(false);
  plot->loading->hide();
  f->progress->hide();
  if (!w_.auto_plot_frame()->running()) {
    f->update_button->setEnabled(true);
    w_.ShowLogs();
  }
  w_.findChild<QPushButton*>("Command21")->setEnabled(true);
  // The count check needs the header count of this run's update.
  bool counted = false;
  int header_logs = f->logs_count->text().toInt(&counted);
  if (counted && header_logs != r.logs_found) {
    w_.ui().MessageBox(
        "The number of entries in the DreamLog.txt and the DreamLogLong.csv do not "
        "correspond!\r\nPlease run another Update or check the files for errors!",
        "", MsgButtons::kOk, MsgIcon::kNone);
  }
  w_.zoom_frame()->trim_ends->setEnabled(false);
  f->remaining_mb->clear();
  st.ModesCount = 0;
}

void UpdateHandler::OtherReceiver(const std::string& path) {
  MainWindowState& st = w_.state();
  int source = w_.settings().LogSource();
  st.other_log_folder = fs::path(path).parent_path().string();
  w_.misc_frame()->distance->clear();
  auto text = ReadWholeFile(path);
  if (!text) {
    Message("The file could not be read:\r\n" + path);
    w_.log_list_frame()->show_logs_button->setEnabled(true);
    w_.buttons()->load_log->setEnabled(true);
    return;
  }
  if (source == 1 || source == 2) {
    st.other_log_file = path;
    st.other_log_size = text->size();
  }
  QListWidget* list = w_.log_list_frame()->list;
  list->clear();
  w_.buttons()->publish->setEnabled(true);
  if (source == 1) {
    list->addItem(DisplayText(SoDiRaListEntry(path)));
  } else {
    for (const std::string& e : StarttimeListEntries(*text)) list->addItem(DisplayText(e));
    if (source == 2) {
      FieldListReader r(*text);
      std::string_view line;
      for (int k = 1; k <= 4 && r.NextLine(&line); ++k) {
        if (k == 3) st.other_rx_software = std::string(line);
        if (k == 4) st.other_rx_version = std::string(line);
      }
    }
  }
  if (source == 3) {
    w_.trace_options()->snr->setEnabled(true);
    w_.trace_options()->audio->setEnabled(true);
    list->setEnabled(true);
    w_.update_frame()->SetHeadersLamp(Lamp::kGreen);
  }
  // The plots of these receivers hook in here.
}

}  // namespace kestrin
