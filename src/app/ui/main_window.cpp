#include "app/ui/main_window.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>

#include "annotate/ui/comments_handler.h"
#include "annotate/ui/g33ddc_handler.h"
#include "annotate/ui/smeter_levels_handler.h"
#include "app/app_lifecycle.h"
#include "app/ui/button_strip.h"
#include "app/ui/setup_handler.h"
#include "app/ui/splash_window.h"
#include "base/file_util.h"
#include "base/ui/controls.h"
#include "base/ui/display_text.h"
#include "base/ui_services.h"
#include "base/version.h"
#include "geo/ui/geo_handler.h"
#include "geo/ui/misc_frame.h"
#include "geo/ui/my_locations.h"
#include "geo/ui/site_frame.h"
#include "geo/ui/site_lookup_handler.h"
#include "geo/ui/site_manager.h"
#include "geo/ui/sun_strips_handler.h"
#include "logs/library_update.h"
#include "logs/ui/log_list_frame.h"
#include "logs/ui/log_list_handler.h"
#include "logs/ui/saved_log_handler.h"
#include "logs/ui/update_frame.h"
#include "logs/ui/update_handler.h"
#include "plot/ui/auto_plot_dialog.h"
#include "plot/ui/auto_plot_frame.h"
#include "plot/ui/auto_plot_handler.h"
#include "plot/ui/background_handler.h"
#include "plot/ui/compare_handler.h"
#include "plot/ui/info_panel.h"
#include "plot/ui/modes_frame.h"
#include "plot/ui/panel_handler.h"
#include "plot/ui/plot_area.h"
#include "plot/ui/plot_handler.h"
#include "plot/ui/readout_handler.h"
#include "plot/ui/trace_options.h"
#include "plot/ui/zoom_frame.h"
#include "plot/ui/zoom_handler.h"
#include "publish/ui/help_handler.h"
#include "publish/ui/profiles_handler.h"
#include "publish/ui/publish_handler.h"
#include "publish/ui/screenshot_handler.h"
#include "publish/ui/screenshot_manager.h"
#include "publish/ui/tweet_handler.h"
#include "receivers/ui/other_plot_handler.h"
#include "schedule/dream_interface.h"
#include "schedule/ui/scheduled_event_handler.h"
#include "schedule/ui/scheduled_stop.h"
#include "state/window_size.h"
#include "stats/ui/error_analysis_handler.h"
#include "stats/ui/summary_handler.h"

namespace kestrin {

namespace fn = file_names;

MainWindow::MainWindow(AppFolder folder, UiServices& ui, std::string home)
    : QWidget(nullptr),
      folder_(std::move(folder)),
      ui_(ui),
      home_(std::move(home)),
      settings_(folder_),
      ctx_{folder_, ui_, settings_},
      parts_(folder_) {
  setObjectName("frmMain");
  setWindowTitle("   Kestrin ");
  BuildWindow();
  timer1_.setObjectName("Timer1");
  timer1_.setInterval(1000);
  timer2_.setObjectName("Timer2");
  timer2_.setInterval(1000);
  parts_.timer1 = &timer1_;
  connect(&timer2_, &QTimer::timeout, this, &MainWindow::Timer2Tick);
  MakeHandlers();
  WireMainWindow(*this, parts_);
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildWindow() {
  MainWindowParts& p = parts_;
  // The client area is 14835 x 7215 plot units; the whole window 14925 x 8925 twips. It may
  // grow (the plot field takes the room), never shrink below that.
  first_size_ = QSize(ui::PxX(kClientWidthPu), ui::PxY(kClientHeightPu));
  setMinimumSize(first_size_);
  resize(first_size_);

  p.plot_area = new PlotArea(this);
  p.plot_area->setGeometry(0, 0, width(), height());
  p.plot_area->lower();

  p.info_panel = new InfoPanel(this);
  p.info_panel->setGeometry(2, 0, 918, 78);

  // The frames with the lists, below the plot and its time labels.
  const int band_top = 487, band_height = 78;
  p.log_list_frame = new LogListFrame(this);
  p.log_list_frame->setGeometry(2, band_top, 234, band_height);
  p.site_frame = new SiteFrame(this);
  p.site_frame->setGeometry(238, band_top, 112, band_height);
  p.modes_frame = new ModesFrame(this);
  p.modes_frame->setGeometry(352, band_top, 114, band_height);
  p.misc_frame = new MiscFrame(this);
  p.misc_frame->setGeometry(468, band_top, 196, band_height);
  p.update_frame = new UpdateFrame(this);
  p.update_frame->setGeometry(666, band_top, 122, band_height);
  p.trace_options = new TraceOptions(this);
  p.trace_options->setGeometry(790, band_top + 4, 130, band_height - 4);

  // The strip right of x 13800 twips: tool buttons, zoom and auto plot.
  const int strip_left = ui::Px(13830), strip_width = width() - strip_left - 3;
  p.buttons = new ButtonStrip(this);
  p.buttons->setGeometry(strip_left, 2, strip_width, 322);
  int below = p.buttons->LayOut(0) + 2;
  p.zoom_frame = new ZoomFrame(this);
  p.zoom_frame->setGeometry(strip_left, 2 + below, strip_width, 116);
  p.auto_plot_frame = new AutoPlotFrame(this);
  p.auto_plot_frame->setGeometry(strip_left, p.zoom_frame->geometry().bottom() + 4, strip_width,
                                 90);
  for (QWidget* below :
       std::initializer_list<QWidget*>{p.log_list_frame, p.site_frame, p.modes_frame, p.misc_frame,
                                       p.update_frame, p.trace_options}) {
    design_places_.push_back({below, below->geometry(), true, false});
  }
  // The day-and-night strips' switch, under auto plot, beside the trace check boxes; off at
  // first start. Their key stands over the field's bottom left, shown with them.
  p.sun_check = ui::MakeCheck(
      this, "CheckSun", "Sun",
      "Day, twilight and night at the transmitter, the path's midpoint and the listener");
  p.sun_check->setGeometry(strip_left + 2, p.auto_plot_frame->geometry().bottom() + 6,
                           strip_width - 2, 18);
  p.sun_key = ui::MakeLabel(p.plot_area, "LabelSunKey",
                            "<span style='color:#fad650'>&#9632;</span> day "
                            "<span style='color:#966ec8'>&#9632;</span> twilight "
                            "<span style='color:#1e2878'>&#9632;</span> night &nbsp;(TX, mid, RX)");
  p.sun_key->setTextFormat(Qt::RichText);
  ui::SetForeColour(p.sun_key, QColor(160, 160, 160));
  p.sun_key->adjustSize();
  ui::PlacePu(p.sun_key, 450, 5560);
  for (QWidget* right :
       std::initializer_list<QWidget*>{p.buttons, p.zoom_frame, p.auto_plot_frame, p.sun_check}) {
    design_places_.push_back({right, right->geometry(), false, true});
  }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int dw = std::max(0, width() - first_size_.width());
  const int dh = std::max(0, height() - first_size_.height());
  for (const DesignPlace& d : design_places_) {
    d.widget->move(d.rect.topLeft() + QPoint(d.right_of_field ? dw : 0, d.below_field ? dh : 0));
  }
  parts_.plot_area->setGeometry(0, 0, width(), height());
  parts_.plot_area->SetGeometry(PlotGeometry{static_cast<double>(dw), static_cast<double>(dh)});
}

void MainWindow::MakeHandlers() {
  MainWindowParts& p = parts_;
  p.update = new UpdateHandler(ctx_, p.import, p.commands, p.panel, p.selection, p.plot, p.sources,
                               p.update_frame, this);
  p.log_list = new LogListHandler(ctx_, p.selection, p.samples, p.commands, p.panel, p.plot,
                                  p.import, p.sources, p.log_list_frame, this);
  p.plot_handler = new PlotHandler(ctx_, p.plot, p.panel, p.samples, p.commands, p.selection,
                                   p.sources, p.plot_area, p.trace_options, this);
  p.other_plot = new OtherPlotHandler(ctx_, p.plot, p.panel, p.commands, p.import, p.selection,
                                      p.sources, p.plot_area, this);
  p.panel_handler = new PanelHandler(ctx_, p.panel, p.plot, p.selection, p.commands, p.samples,
                                     p.sources, p.info_panel, this);
  p.geo_handler =
      new GeoHandler(ctx_, p.geo, p.panel, p.commands, p.selection, p.sources, p.misc_frame, this);
  p.site_lookup = new SiteLookupHandler(ctx_, p.geo, p.panel, p.commands, p.samples, p.selection,
                                        p.plot, p.import, p.sources, p.site_frame, this);
  p.site_manager = new SiteManager(ctx_, p.geo, p.selection, p.sources, this);
  p.my_locations = new MyLocations(ctx_, p.panel, p.commands, this);
  p.errors =
      new ErrorAnalysisHandler(ctx_, p.stats, p.plot, p.panel, p.samples, p.sources, this, this);
  p.summary = new SummaryHandler(ctx_, p.stats, p.panel, p.plot, p.commands, p.sources, this, this);
  p.setup = new SetupHandler(ctx_, p.panel, p.plot, p.commands, p.schedule, this, this);
  p.profiles = new ProfilesHandler(ctx_, this, this);
  p.zoom = new ZoomHandler(ctx_, p.plot, p.panel, p.samples, p.commands, p.zoom_frame, this);
  p.readout = new ReadoutHandler(p.plot_area, p.samples, p.plot, p.selection, p.sources, p.commands,
                                 p.zoom, this);
  p.sun_strips = new SunStripsHandler(ctx_, p.geo, p.plot, p.sun_check, p.sun_key,
                                      p.misc_frame->findChild<QLabel*>("Label92"), this);
  p.saved_logs =
      new SavedLogHandler(ctx_, p.selection, p.panel, p.plot, p.samples, p.commands, this);
  p.compare = new CompareHandler(ctx_, p.plot, p.panel, p.selection, p.commands, this);
  // The picture of the plot window: all of it, or cropped before the buttons on its right
  // (13800 twips, where the cropped window of the description ends).
  p.screenshots = new ScreenshotHandler(
      ctx_, p.panel, p.plot, p.geo.site_list, p.schedule,
      [this](bool cropped) { return Picture(cropped); },
      [this] {
        // The main window steps aside for a moment so that Dream's window is in view.
        const bool shown = isVisible();
        hide();
        QElapsedTimer pause;
        pause.start();
        while (pause.elapsed() < 700) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QImage screen;
        if (QScreen* s = QGuiApplication::primaryScreen()) screen = s->grabWindow(0).toImage();
        if (shown) show();
        return screen;
      },
      this);
  p.scheduled_stop = new ScheduledStop(ctx_, p.schedule, p.commands, this);
  p.auto_plot_dialog = new AutoPlotDialog(this);
  p.auto_plot =
      new AutoPlotHandler(ctx_, p.plot, p.panel, p.commands, p.import, p.sources, p.schedule,
                          p.samples, p.auto_plot_frame, p.auto_plot_dialog, &timer1_, this);
  // The scheduled event.
  p.scheduled_event = new ScheduledEventHandler(
      ctx_, p.schedule, [&p] { return p.plot.ModesCount; }, p.commands, this, this);
  // The S-meter levels over the plot.
  p.smeter_levels =
      new SmeterLevelsHandler(ctx_, p.smeter, p.selection, p.plot, p.commands, p.plot_area, this);
  // The receiver's own RF levels share the levels' labels over the plot.
  p.g33ddc = new G33ddcHandler(ctx_, p.smeter_levels->labels(), this);
  // Text comments over the plot.
  p.comments =
      new CommentsHandler(ctx_, p.plot, p.panel, p.commands, p.sources, p.plot_area, this, this);
  // Publishing: the tweets, and where a report is published.
  p.tweets = new TweetHandler(ctx_, p.panel, p.plot, this);
  p.publish = new PublishHandler(
      ctx_, *p.tweets,
      [&p, this] {
        // SoDiRa logs are found without one being selected: the first entry stands for them.
        std::string entry = p.log_list->SelectedEntry();
        if (entry.empty() && settings_->LogSource() == LogSource::kSoDiRa &&
            !p.log_list->Entries().empty()) {
          entry = p.log_list->Entries().front();
        }
        return entry;
      },
      this);
  p.png_manager = new ScreenshotManager(ctx_, this);
  p.help = new HelpHandler(ctx_, this);
  // The field's colour and printing; a print needs a site in the list.
  p.background = new BackgroundHandler(
      ctx_, p.panel, p.commands, p.plot_area, [&p] { return p.site_frame->list()->count() > 0; },
      [this] { return Picture(false); }, this);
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
  std::string problem = FolderWriteProblem(folder_);
  if (lock == InstanceLock::kStaleLockKept) {
    // Not another copy: the last one ended without closing, and its lock stays with the folder.
    problem = std::string(fn::kInstanceLock) +
              ", left by a run of Kestrin that ended without closing, could not be taken over" +
              (problem.empty() ? std::string() : ": " + problem);
  }
  if (lock != InstanceLock::kAcquired || !problem.empty()) {
    ui_.MessageBox("Kestrin cannot write in its folder\r\n" + folder_.Root().string() +
                       (problem.empty() ? std::string() : "\r\n(" + problem + ")") +
                       "\r\nIt keeps its settings and your log library there. Please install "
                       "Kestrin in a folder of your own, or make room on its disk.",
                   "  Kestrin can not start", MsgButtons::kOk, MsgIcon::kWarning);
    return false;
  }
  // An update that a crash cut short is finished or undone before anything reads the library.
  std::string unfinished;
  if (RecoverLibrary(folder_, &unfinished) == LibraryRecovery::kUnfinished) {
    ui_.MessageBox("The last update of your log library could not be finished:\r\n" + unfinished +
                       "\r\nKestrin tries again at its next start and at the next Update.",
                   "  Log Library", MsgButtons::kOk, MsgIcon::kWarning);
  }
  RunLoadSequence(true);
  return true;
}

void MainWindow::RunLoadSequence(bool first_pass) {
  MainWindowParts& p = parts_;
  setWindowTitle(QString::fromStdString(MainWindowCaption()));
  if (p.app.DoThisOncePerSession != 1 && !DreamIsRunning(ui_)) {
    FixDreamIni(ReadDreamSettings(folder_).DreamFolder);  // its failures are not ours to report
    p.app.DoThisOncePerSession = 1;
  }
  p.panel.location = LoggingLocationCaption(folder_);
  p.panel_handler->StellendeKnappen();
  MoveOldDatFiles(folder_);
  p.samples.Delete(SampleFile::kMain);
  // (The single-instance test ran before anything was touched.)
  // Auto plot goes on only when it was left running with a freshly imported long log.
  bool timer_on = p.import.loglong_lamp == Lamp::kGreen && p.plot.auto_plot_running;
  p.plot_handler->SetAutoPlotTimer(timer_on);
  if (timer_on) {
    timer1_.start();
  } else {
    timer1_.stop();
  }
  if (CreateAppFolders(folder_)) p.selection.FirstRunMark = true;
  DisableUntilALogIsLoaded();
  PrepareRunFiles(folder_);
  CreateMissingFiles(folder_, home_);

  if (first_pass && !p.app.settings_read) {
    settings_.Load();
    p.geo_handler->ShowListenerPosition();
    settings_.SetNumber(Settings::kSplashCounter, SplashCounterAtStart(settings_->SplashCounter()));
    p.app.settings_read = true;
    RunLoadSequence(false);
  }

  p.plot_handler->ShowNickname(settings_->ReceiverInfo());
  p.plot_handler->PrepareBackground();
  p.update->ShowLibraryLamps();
  p.panel.distance_unit = settings_->UsesMiles() ? DistanceUnit::kMiles : DistanceUnit::kKilometre;
  if (windowTitle().size() < 40) ShowSourceTitle();
  ShowPanel();
  if (settings_->AudioAmplitude() == 2) p.plot_area->SetAudioAmplitudeLabels(2);
}

void MainWindow::ShowSourceTitle() {
  MainWindowParts& p = parts_;
  const ReceiverSource& source = p.sources.Current();
  setWindowTitle(QString::fromStdString(source.WindowTitle()));
  if (source.HasErrorSummaries()) {
    p.panel.fac_caption_tooltip = "Click to see an Error Summary";
    p.panel.audio_caption_tooltip = "Click to see an Audio Error Summary";
  }
  ShowPanel();
}

void MainWindow::DisableUntilALogIsLoaded() {
  CommandStates& c = parts_.commands;
  c.Disable({Command::kGetSite, Command::kSaveLog, Command::kZoomIn, Command::kThick,
             Command::kThin, Command::kRough, Command::kSmooth, Command::kLogLong,
             Command::kSummary, Command::kScreenshot, Command::kSLevels, Command::kAddText,
             Command::kCompareLog, Command::kMainLog, Command::kZoomStart, Command::kZoomStop});
  if (!parts_.plot.auto_plot_running) c.Disable(Command::kRestore);
  c.Enable(Command::kAutoPlot, parts_.import.loglong_lamp == Lamp::kGreen);
}

QImage MainWindow::Picture(bool cropped) {
  // The pointer's readout is no part of the picture.
  parts_.plot_area->ShowReadout(0, QString());
  QRect area = rect();
  // The crop moves right with the field of a larger window.
  const int extra = qRound(parts_.plot_area->Geometry().extra_width);
  if (cropped) area.setWidth(std::min(area.width(), ui::Px(13800) + extra));
  return grab(area).toImage();
}

void MainWindow::StartUp() {
  move(ui::Px(settings_->MainWindowLeft()), ui::Px(settings_->MainWindowTop()));
  // A position kept from another screen layout may lie off every screen: the window comes
  // back to the top left of the main screen.
  const QRect title_bar(pos(), QSize(std::min(width(), 200), 24));
  bool on_a_screen = false;
  for (const QScreen* screen : QGuiApplication::screens()) {
    on_a_screen |= screen->availableGeometry().contains(title_bar);
  }
  if (!on_a_screen && QGuiApplication::primaryScreen()) {
    move(QGuiApplication::primaryScreen()->availableGeometry().topLeft() + QPoint(7, 7));
  }
  // The size the window had when the program last ended (the first size without one), and
  // the day-and-night strips as they were.
  const ViewSettings view =
      ReadViewSettings(ReadWholeFile(folder_.Path(fn::kViewSettings)).value_or(""),
                       first_size_.width(), first_size_.height());
  if (view.window) {
    resize(view.window->width, view.window->height);
    if (view.window->maximised) setWindowState(windowState() | Qt::WindowMaximized);
  }
  parts_.sun_strips->SetOn(view.sun_strips);
  timer2_.start();
  if (SplashShows(settings_->SplashCounter())) {
    QString picture = QString::fromStdString(folder_.Path(fn::kAboutPicture).string());
    parts_.splash = new SplashWindow(this, picture);
    connect(parts_.splash->dont_show, &QCheckBox::toggled, this, [this](bool on) {
      if (!on) return;
      // Away for a while: the counter counts the starts down from -1 (see SplashCounterAtStart).
      settings_.SetNumber(Settings::kSplashCounter, -1);
      settings_.RewritePartial();
    });
    parts_.splash->show();
    settings_.SetNumber(Settings::kSplashCounter, 8);
    Timer2Tick();
  }
}

void MainWindow::Timer2Tick() {
  ++parts_.app.SoDaYo;
  if (parts_.splash && (settings_->SplashCounter() < 0 || parts_.app.SoDaYo > 5)) {
    parts_.splash->hide();
  }
}

void MainWindow::ShowPanel() {
  parts_.info_panel->Show(parts_.panel);
  parts_.modes_frame->Show(parts_.panel);
  parts_.misc_frame->Show(parts_.panel);
}

bool MainWindow::SMeterValuesPresent() const {
  auto text = ReadWholeFile(folder_.Path(fn::kRxLevel));
  return text && text->find_first_not_of(" \r\n\t") != std::string::npos;
}

bool MainWindow::ConfirmAndPrepareClose() {
  AppState& app = parts_.app;
  if (app.close_confirmed) return true;
  CloseState s;
  // A scheduled event counts from its Accept until its stop: counting down, a stop time set, or
  // auto plot still to start.
  const ScheduleState& schedule = parts_.schedule;
  s.scheduled_event_running = app.scheduled_event_running || parts_.scheduled_event->Armed() ||
                              parts_.scheduled_event->Starting() ||
                              !schedule.DreamStopTime.empty() || schedule.start_auto_plot;
  s.warn_on_exit = settings_->WarnOnExit();
  s.text_comments = app.text_comments;
  s.smeter_values = SMeterValuesPresent();
  if (!ConfirmClose(ui_, s)) return false;
  RemoveFileIfPresent(folder_.Path(fn::kRxLevel));
  // Dream's own settings come back only from a backup this run made for a scheduled log.
  if (app.dream_ini_backed_up) {
    RestoreDreamIni(ReadDreamSettings(folder_).DreamFolder);
    app.dream_ini_backed_up = false;
  }
  app.close_confirmed = true;
  return true;
}

void MainWindow::CloseButton() {
  if (ConfirmAndPrepareClose()) close();
}

void MainWindow::ShutDownComputer() {
  // Kestrin closes down as at every exit, with nobody there to answer its questions; then the
  // system is asked to turn the computer off.
  ExitSequence();
  ui_.PowerOff();
  close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (exited_) {
    event->accept();
    return;
  }
  ImportState& import = parts_.import;
  if (import.import_running) {
    // An import is writing the new library: stop it (the old library stays) and close after.
    import.cancel_import = true;
    import.close_after_import = true;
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
  if (parts_.splash) parts_.splash->close();
  DeleteRunFiles(folder_);
  ExitFigures f;
  f.plot_ver = FindVersion();
  f.date_today = ui_.ShortDateToday();
  QRect g = frameGeometry();
  f.window_left = std::max(0, g.left() * 15);
  f.window_top = std::max(0, g.top() * 15);
  // Its size and the strips beside the settings file: a maximised window keeps the size it
  // comes back to. Losing the file loses nothing but these, so it waits for no flush.
  const QSize kept = isMaximized() ? normalGeometry().size() : size();
  folder_.WriteRun(
      fn::kViewSettings,
      ViewSettingsText({WindowSize{std::max(kept.width(), first_size_.width()),
                                   std::max(kept.height(), first_size_.height()), isMaximized()},
                        parts_.sun_strips->On()}));
  if (!settings_.RewriteAtExit(f)) {
    // The folder's own problem names the reason (a full disk), when it has one.
    std::string reason = FolderWriteProblem(folder_);
    if (reason.empty()) reason = "the file could not be replaced";
    ui_.MessageBox("The settings of this run could not be saved in\r\n" +
                       folder_.Path(fn::kSettings).string() + "\r\n(" + reason +
                       ").\r\nThe settings file is as it was when Kestrin started.",
                   "  Settings not saved", MsgButtons::kOk, MsgIcon::kWarning);
  }
}

}  // namespace kestrin
