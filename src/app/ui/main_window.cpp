#include "app/ui/main_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include "app/app_lifecycle.h"
#include "app/ui/button_strip.h"
#include "app/ui/qt_ui_services.h"
#include "app/ui/splash_window.h"
#include "app/version.h"
#include "base/file_util.h"
#include "base/ui/controls.h"
#include "base/ui_services.h"
#include "geo/locations.h"
#include "geo/ui/geo_handler.h"
#include "geo/ui/my_locations.h"
#include "geo/ui/site_frame.h"
#include "geo/ui/site_lookup_handler.h"
#include "geo/ui/site_manager.h"
#include "logs/ui/log_list_frame.h"
#include "logs/ui/log_list_handler.h"
#include "logs/ui/update_frame.h"
#include "logs/ui/update_handler.h"
#include "plot/plot_title.h"
#include "plot/ui/auto_plot_frame.h"
#include "plot/ui/info_panel.h"
#include "plot/ui/modes_frame.h"
#include "plot/ui/panel_handler.h"
#include "plot/ui/plot_area.h"
#include "plot/ui/plot_handler.h"
#include "plot/ui/trace_options.h"
#include "plot/ui/zoom_frame.h"
#include "schedule/dream_interface.h"

namespace kestrin {

namespace fn = file_names;

MainWindow::MainWindow(AppFolder folder, UiServices& ui, std::string home)
    : QWidget(nullptr), folder_(std::move(folder)), ui_(ui), home_(std::move(home)) {
  setObjectName("frmMain");
  setWindowTitle("   Kestrin ");
  BuildWindow();
  timer1_.setObjectName("Timer1");
  timer1_.setInterval(1000);
  timer2_.setObjectName("Timer2");
  timer2_.setInterval(1000);
  connect(&timer2_, &QTimer::timeout, this, &MainWindow::Timer2Tick);
  connect(buttons_->close, &QPushButton::clicked, this, &MainWindow::CloseButton);
  update_handler_ = new UpdateHandler(*this);
  log_list_handler_ = new LogListHandler(*this);
  plot_handler_ = new PlotHandler(*this);
  panel_handler_ = new PanelHandler(*this);
  geo_handler_ = new GeoHandler(*this);
  site_manager_ = new SiteManager(*this);
  site_lookup_handler_ = new SiteLookupHandler(*this);
  my_locations_ = new MyLocations(*this);
  for (QLabel* position : {misc_frame_->latitude, misc_frame_->longitude, misc_frame_->location}) {
    position->installEventFilter(this);
  }
  connect(buttons_->tx_sites, &QPushButton::clicked, site_manager_, &SiteManager::Open);
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildWindow() {
  // The client area is 14835 x 7215 plot units; the whole window 14925 x 8925 twips.
  setFixedSize(ui::PxX(kClientWidthPu), ui::PxY(kClientHeightPu));

  plot_area_ = new PlotArea(this);
  plot_area_->setGeometry(0, 0, width(), height());
  plot_area_->lower();

  info_panel_ = new InfoPanel(this);
  info_panel_->setGeometry(2, 0, 918, 78);

  // The frames with the lists, below the plot and its time labels.
  const int band_top = 487, band_height = 78;
  log_list_frame_ = new LogListFrame(this);
  log_list_frame_->setGeometry(2, band_top, 234, band_height);
  site_frame_ = new SiteFrame(this);
  site_frame_->setGeometry(238, band_top, 112, band_height);
  modes_frame_ = new ModesFrame(this);
  modes_frame_->setGeometry(352, band_top, 114, band_height);
  misc_frame_ = new MiscFrame(this);
  misc_frame_->setGeometry(468, band_top, 196, band_height);
  update_frame_ = new UpdateFrame(this);
  update_frame_->setGeometry(666, band_top, 122, band_height);
  trace_options_ = new TraceOptions(this);
  trace_options_->setGeometry(790, band_top + 4, 130, band_height - 4);

  // The strip right of x 13800 twips: tool buttons, zoom and auto plot.
  const int strip_left = ui::Px(13830), strip_width = width() - strip_left - 3;
  buttons_ = new ButtonStrip(this);
  buttons_->setGeometry(strip_left, 2, strip_width, 322);
  int below = buttons_->LayOut(0) + 2;
  zoom_frame_ = new ZoomFrame(this);
  zoom_frame_->setGeometry(strip_left, 2 + below, strip_width, 116);
  auto_plot_frame_ = new AutoPlotFrame(this);
  auto_plot_frame_->setGeometry(strip_left, zoom_frame_->geometry().bottom() + 4, strip_width, 90);

  long_log_path_label_ = ui::MakeLabel(this, "Label143", QString());
  long_log_path_label_->hide();
  // Hidden labels that carry values between the plot and the other features.
  for (const char* name :
       {"Label110", "Label121", "Label87", "Label74", "Label108", "Label109", "Label68"}) {
    ui::MakeLabel(this, name, QString())->hide();
  }
}

void MainWindow::PressPlot() { plot_handler_->Plot(); }

void MainWindow::PressGetSite() { site_lookup_handler_->GetSite(); }

void MainWindow::ShowLogs() { log_list_handler_->ShowLogs(); }

void MainWindow::SetCompareMode(bool compare) {
  state_.compare_mode = compare;
  log_list_frame_->SetCompareMode(compare);
}

bool MainWindow::Load() {
  // Before anything in the folder is deleted or rewritten: one copy only, and a folder that can
  // be written. A refused copy touches nothing.
  InstanceLock lock = ui_.AcquireInstanceLock(folder_.Path(fn::kInstanceLock).string());
  if (lock == InstanceLock::kAnotherCopyRuns) {
    ui_.MessageBox(
        "A version of Kestrin is already running!\r\nYou can not run two Kestrins at once",
        " WARNING", MsgButtons::kOk, MsgIcon::kWarning);
    return false;
  }
  if (lock == InstanceLock::kFolderNotWritable || !FolderIsWritable(folder_)) {
    ui_.MessageBox("Kestrin cannot write in its folder\r\n" + folder_.Root().string() +
                       "\r\nIt keeps its settings and your log library there. Please install "
                       "Kestrin in a folder of your own.",
                   "  Kestrin can not start", MsgButtons::kOk, MsgIcon::kWarning);
    return false;
  }
  RunLoadSequence(true);
  return true;
}

void MainWindow::RunLoadSequence(bool first_pass) {
  setWindowTitle(QString::fromStdString(MainWindowCaption()));
  if (state_.DoThisOncePerSession != 1 && !DreamIsRunning(ui_)) {
    FixDreamIni(ReadDreamSettings(folder_).DreamFolder);  // its failures are not ours to report
    state_.DoThisOncePerSession = 1;
  }
  misc_frame_->location->setText(DisplayText(LoggingLocationCaption(folder_)));
  SetUpPanelForLogSource();
  MoveOldDatFiles(folder_);
  RemoveFileIfPresent(folder_.Path(fn::kDrmPlot));
  // (The single-instance test ran before anything was touched.)
  bool loglong_green = update_frame_->loglong_lamp() == Lamp::kGreen;
  if (loglong_green && auto_plot_frame_->running()) {
    timer1_.start();
  } else {
    timer1_.stop();
  }
  if (CreateAppFolders(folder_)) state_.FirstRunMark = true;
  DisableUntilALogIsLoaded();
  PrepareRunFiles(folder_);
  CreateMissingFiles(folder_, home_);

  if (first_pass && !state_.settings_read) {
    EnsureSettingsFile(folder_);
    settings_ = LoadSettings(folder_);
    ShowListenerPosition();
    settings_.SetNumber(Settings::kSplashCounter, SplashCounterAtStart(settings_.SplashCounter()));
    state_.settings_read = true;
    RunLoadSequence(false);
  }

  plot_area_->nickname_bar->setText(DisplayText(settings_.ReceiverInfo()));
  BackgroundSettings bg{settings_.PlotBackground(), settings_.AudioAmplitude(),
                        settings_.DopplerLimit(), settings_.LogSource()};
  plot_area_->PrepareBackground(bg);
  if (update_frame_->headers_lamp() != Lamp::kGreen &&
      FileHasFirstValue(folder_, fn::kLogHeaders)) {
    update_frame_->SetHeadersLamp(Lamp::kYellow);
  }
  if (update_frame_->loglong_lamp() != Lamp::kGreen && FileHasFirstValue(folder_, fn::kCompress)) {
    update_frame_->SetLogLongLamp(Lamp::kYellow);
  }
  misc_frame_->distance_unit->setText(settings_.UsesMiles() ? "miles" : "km");
  if (windowTitle().size() < 40) {
    setWindowTitle(
        QString::fromStdString(TitleInPlotter(settings_.LogSource(), settings_.ReceiverVariant())));
    if (settings_.LogSource() == 0) {
      info_panel_->fac_caption->setToolTip("Click to see an Error Summary");
      findChild<QLabel*>("Label45")->setToolTip("Click to see an Audio Error Summary");
    }
  }
  if (settings_.AudioAmplitude() == 2) plot_area_->SetAudioAmplitudeLabels(2);
}

void MainWindow::SetUpPanelForLogSource() { panel_handler_->StellendeKnappen(); }

void MainWindow::DisableUntilALogIsLoaded() {
  for (QWidget* w : std::initializer_list<QWidget*>{
           buttons_->get_site, buttons_->save_log, zoom_frame_->zoom_in, trace_options_->thick,
           trace_options_->thin, trace_options_->rough, trace_options_->smooth,
           update_frame_->loglong_button, buttons_->summary, buttons_->screenshot,
           buttons_->s_levels, buttons_->add_text, buttons_->compare_log, buttons_->main_log,
           zoom_frame_->start, zoom_frame_->stop}) {
    w->setEnabled(false);
  }
  if (!auto_plot_frame_->running()) zoom_frame_->restore->setEnabled(false);
  auto_plot_frame_->button->setEnabled(update_frame_->loglong_lamp() == Lamp::kGreen);
}

void MainWindow::ShowListenerPosition() {
  misc_frame_->latitude->setText(QString::fromStdString(settings_.LatitudeText()));
  misc_frame_->longitude->setText(QString::fromStdString(settings_.LongitudeText()));
  state_.rrlat = LatitudeFromText(settings_.LatitudeText());
  state_.rRlon = LongitudeFromText(settings_.LongitudeText());
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease &&
      (watched == misc_frame_->latitude || watched == misc_frame_->longitude)) {
    my_locations_->LoadLocations();
    return true;
  }
  if (event->type() == QEvent::MouseButtonDblClick && watched == misc_frame_->location) {
    QString shown = misc_frame_->location->text();
    if (shown == "Logging location:") return true;
    if (ui_.MessageBox("Do you really want to delete \"" + ProgramText(shown) +
                           "\"\r\nand  replace  it  with  \"Logging  location\"  instead?",
                       "  Delete Location Name?", MsgButtons::kOkCancel,
                       MsgIcon::kQuestion) == MsgAnswer::kOk) {
      RemoveFileIfPresent(folder_.Path(fn::kLocation));
      misc_frame_->location->setText("Logging location:");
    }
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void MainWindow::StartUp() {
  move(ui::Px(settings_.MainWindowLeft()), ui::Px(settings_.MainWindowTop()));
  timer2_.start();
  if (SplashShows(settings_.SplashCounter())) {
    QString picture = QString::fromStdString(folder_.Path(fn::kAboutPicture).string());
    splash_ = new SplashWindow(this, picture);
    connect(splash_->dont_show, &QCheckBox::toggled, this, [this](bool on) {
      if (!on) return;
      // Away for a while: the counter counts the starts down from -1 (see SplashCounterAtStart).
      settings_.SetNumber(Settings::kSplashCounter, -1);
      RewriteSettingsPartial(folder_, settings_);
    });
    splash_->show();
    settings_.SetNumber(Settings::kSplashCounter, 8);
    Timer2Tick();
  }
}

void MainWindow::Timer2Tick() {
  ++state_.SoDaYo;
  if (splash_ && (settings_.SplashCounter() < 0 || state_.SoDaYo > 5)) splash_->hide();
}

bool MainWindow::SMeterValuesPresent() const {
  auto text = ReadWholeFile(folder_.Path(fn::kRxLevel));
  return text && text->find_first_not_of(" \r\n\t") != std::string::npos;
}

bool MainWindow::ConfirmAndPrepareClose() {
  if (state_.close_confirmed) return true;
  CloseState s;
  s.scheduled_event_running = state_.scheduled_event_running;
  s.warn_on_exit = settings_.WarnOnExit();
  s.text_comments = state_.text_comments;
  s.smeter_values = SMeterValuesPresent();
  if (!ConfirmClose(ui_, s)) return false;
  RemoveFileIfPresent(folder_.Path(fn::kRxLevel));
  // Dream's own settings come back only from a backup this run made for a scheduled log.
  if (state_.dream_ini_backed_up) {
    RestoreDreamIni(ReadDreamSettings(folder_).DreamFolder);
    state_.dream_ini_backed_up = false;
  }
  state_.close_confirmed = true;
  return true;
}

void MainWindow::CloseButton() {
  if (ConfirmAndPrepareClose()) close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (state_.import_running) {
    // An import is writing the new library: stop it (the old library stays) and close after.
    state_.cancel_import = true;
    state_.close_after_import = true;
    event->ignore();
    return;
  }
  // The title bar's close box asks the same questions as the Close button.
  if (!ConfirmAndPrepareClose()) {
    event->ignore();
    return;
  }
  ExitSequence();
  event->accept();
}

void MainWindow::ExitSequence() {
  if (exited_) return;
  exited_ = true;
  timer1_.stop();
  timer2_.stop();
  if (splash_) splash_->close();
  DeleteRunFiles(folder_);
  ExitFigures f;
  f.plot_ver = FindVersion();
  f.date_today = ui_.ShortDateToday();
  QRect g = frameGeometry();
  f.window_left = std::max(0, g.left() * 15);
  f.window_top = std::max(0, g.top() * 15);
  RewriteSettingsAtExit(folder_, settings_, f);
}

}  // namespace kestrin
