// How the main window's parts meet: which handler answers each button and frame, where each
// handler's reports go, and, written once here, the order in which one event runs the others.
#include <QApplication>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

#include "annotate/ui/comments_handler.h"
#include "annotate/ui/g33ddc_handler.h"
#include "annotate/ui/smeter_levels_handler.h"
#include "app/setup_rules.h"
#include "app/ui/button_strip.h"
#include "app/ui/main_window.h"
#include "app/ui/setup_dialog.h"
#include "app/ui/setup_handler.h"
#include "app/ui/splash_window.h"
#include "base/ui/controls.h"
#include "geo/ui/geo_handler.h"
#include "geo/ui/misc_frame.h"
#include "geo/ui/my_locations.h"
#include "geo/ui/site_frame.h"
#include "geo/ui/site_lookup_handler.h"
#include "geo/ui/site_manager.h"
#include "geo/ui/sun_strips_handler.h"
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
#include "publish/ui/help_windows.h"
#include "publish/ui/profiles_handler.h"
#include "publish/ui/publish_handler.h"
#include "publish/ui/publish_windows.h"
#include "publish/ui/screenshot_handler.h"
#include "publish/ui/screenshot_manager.h"
#include "publish/ui/screenshot_manager_window.h"
#include "publish/ui/tweet_handler.h"
#include "receivers/ui/other_plot_handler.h"
#include "schedule/ui/scheduled_event_handler.h"
#include "schedule/ui/scheduled_stop.h"
#include "stats/ui/error_analysis_handler.h"
#include "stats/ui/summary_handler.h"
#include "stats/ui/summary_window.h"

namespace kestrin {

namespace {

// The control each command enables, by its given name's owner.
QWidget* ControlOf(const MainWindowParts& p, Command c) {
  ButtonStrip* b = p.buttons;
  TraceOptions* t = p.trace_options;
  switch (c) {
    case Command::kPlot:
      return b->plot;
    case Command::kShowLogs:
      return p.log_list_frame->show_logs_button;
    case Command::kGetSite:
      return b->get_site;
    case Command::kSaveLog:
      return b->save_log;
    case Command::kLoadLog:
      return b->load_log;
    case Command::kZoomIn:
      return p.zoom_frame->zoom_in;
    case Command::kRestore:
      return p.zoom_frame->restore;
    case Command::kTrimEnds:
      return p.zoom_frame->trim_ends;
    case Command::kLogLong:
      return p.update_frame->loglong_button;
    case Command::kUpdate:
      return p.update_frame->update_button;
    case Command::kSummary:
      return b->summary;
    case Command::kScreenshot:
      return b->screenshot;
    case Command::kSLevels:
      return b->s_levels;
    case Command::kAddText:
      return b->add_text;
    case Command::kAutoPlotStarter:
      return p.auto_plot_frame->starter;
    case Command::kPublish:
      return b->publish;
    case Command::kAutoPlot:
      return p.auto_plot_frame->button;
    case Command::kCompareLog:
      return b->compare_log;
    case Command::kMainLog:
      return b->main_log;
    case Command::kPrintPlot:
      return b->print_plot;
    case Command::kSetEvent:
      return b->set_event;
    case Command::kZoomStart:
      return p.zoom_frame->start;
    case Command::kZoomStop:
      return p.zoom_frame->stop;
    case Command::kLogList:
      return p.log_list_frame->list();
    case Command::kSiteList:
      return p.site_frame->list();
    case Command::kSnrTrace:
      return t->snr;
    case Command::kDelayTrace:
      return t->delay;
    case Command::kDopplerTrace:
      return t->doppler;
    case Command::kAudioTrace:
      return t->audio;
    case Command::kThick:
      return t->thick;
    case Command::kThin:
      return t->thin;
    case Command::kRough:
      return t->rough;
    case Command::kSmooth:
      return t->smooth;
    case Command::kThinWidth:
      return t->thin_width;
    case Command::kCount:
      break;
  }
  return nullptr;
}

// What the main window shows of the settings themselves: the Publish button's caption, the
// Screenshot button's tool tip and the thin pen's width label.
void ShowSettings(MainWindowParts& p, const Settings& s) {
  p.buttons->publish->setText(PublishCaption(s.PublishTarget()));
  p.buttons->screenshot->setToolTip(s.ScreenshotMode() == 1
                                        ? "Create a Screen Shot of this Log"
                                        : "Create a cropped Screen Shot of this Log");
  p.trace_options->thin_width->setVisible(s.AudioAlwaysThin() == 0);
}

// The controls follow the command states, one way.
void MirrorCommands(MainWindowParts& p) {
  for (int i = 0; i < static_cast<int>(Command::kCount); ++i) {
    auto c = static_cast<Command>(i);
    ControlOf(p, c)->setEnabled(p.commands.Enabled(c));
  }
  p.commands.OnChanged([&p](Command c, bool on) { ControlOf(p, c)->setEnabled(on); });
}

// The scheduled event: opened by "Set Event" and the set-up's "Event"; it hands its stop time
// to the set-up's shut-down boxes, presses their Set at the start, and once Dream logs it
// starts auto plot as the user would: the long log named and imported with the timer on, Show
// Logs, the newest log selected, then the options "4 minutes" and "Enable Screenshots" and OK.
void WireScheduledEvent(MainWindow& w, MainWindowParts& p) {
  ScheduledEventHandler* event = p.scheduled_event;
  SetupHandler* setup = p.setup;
  QObject::connect(p.buttons->set_event, &QPushButton::clicked, event,
                   &ScheduledEventHandler::Open);
  QObject::connect(setup, &SetupHandler::EventRequested, event, &ScheduledEventHandler::Open);
  event->SetSetupEventEnabled([setup] { return setup->EventEnabled(); });
  QObject::connect(event, &ScheduledEventHandler::ShutdownTextShown, &w,
                   [&w, &p](const std::optional<std::string>& caption, const std::string& tip) {
                     p.panel.shutdown_caption = caption;
                     p.panel.shutdown_tooltip = tip;
                     w.ShowPanel();
                   });
  QObject::connect(event, &ScheduledEventHandler::LogStartShown, &w,
                   [&w, &p](const std::string& text) {
                     p.panel.start_time = text;
                     w.ShowPanel();
                   });
  QObject::connect(event, &ScheduledEventHandler::ModesCountLowered, &w,
                   [&p] { --p.plot.ModesCount; });
  QObject::connect(event, &ScheduledEventHandler::ModesCountReset, &w,
                   [&p] { p.plot.ModesCount = 0; });
  QObject::connect(event, &ScheduledEventHandler::SetupStopTaken, setup,
                   &SetupHandler::TakeEventStop);
  QObject::connect(event, &ScheduledEventHandler::SetupResetEnabled, setup,
                   &SetupHandler::EnableStopReset);
  QObject::connect(event, &ScheduledEventHandler::SetupSetRequested, setup, &SetupHandler::StopSet);
  QObject::connect(event, &ScheduledEventHandler::SetupResetRequested, setup,
                   &SetupHandler::StopReset);
  QObject::connect(event, &ScheduledEventHandler::DreamIniBackedUp, &w,
                   [&p] { p.app.dream_ini_backed_up = true; });
  QObject::connect(event, &ScheduledEventHandler::HeadersImported, &w, [&p](int logs) {
    p.import.headers_lamp = Lamp::kGreen;
    p.update->ShowLogsCount(logs);
  });
  QObject::connect(event, &ScheduledEventHandler::AutoPlotStartRequested, &w,
                   [&p](const std::string& long_log) {
                     p.import.CsvPathAndName = long_log;
                     p.plot_handler->SetAutoPlotTimer(true);
                     if (!p.update->LogLong()) {
                       // The user was told why; auto plot waits for the user.
                       p.plot_handler->SetAutoPlotTimer(false);
                       return;
                     }
                     p.log_list->ShowLogs();
                     p.log_list->Select(0);
                     p.auto_plot->Start();
                     AutoPlotDialog* options = p.auto_plot_dialog;
                     options->ChooseRate(RefreshRate::k4Minutes);
                     options->screenshots->setChecked(true);
                     emit options->ScreenshotsTicked(true);
                     p.auto_plot->Ok();
                   });
}

// S-Levels: the readings are a pass drawn after the traces of every plot of their log; the
// window plots again through Plot, and the scale and the zoom frame follow the levels.
void WireSmeterLevels(MainWindowParts& p) {
  SmeterLevelsHandler* levels = p.smeter_levels;
  levels->SetSelectedEntry([&p] { return p.log_list->SelectedEntry(); });
  p.plot_handler->AddPass(PlotStage::kAnnotations,
                          [levels](PlotFrame& frame) { levels->DrawPass(frame); });
  QObject::connect(p.buttons->s_levels, &QPushButton::clicked, levels, &SmeterLevelsHandler::Open);
  QObject::connect(levels, &SmeterLevelsHandler::PlotRequested, p.plot_handler, &PlotHandler::Plot);
  QObject::connect(levels, &SmeterLevelsHandler::AudioZeroLineRequested, p.plot_handler,
                   &PlotHandler::DrawAudioZeroLine);
  QObject::connect(p.plot_handler, &PlotHandler::Plotted, levels, &SmeterLevelsHandler::AfterPlot);
  QObject::connect(p.log_list, &LogListHandler::RowsCopied, levels,
                   &SmeterLevelsHandler::LogSelected);
  QObject::connect(levels, &SmeterLevelsHandler::ScaleShown, p.plot_area, &PlotArea::ShowRfScale);
  QObject::connect(levels, &SmeterLevelsHandler::ZoomToolTipChanged, p.zoom_frame,
                   &QWidget::setToolTip);

  // The WinRadio G33DDC / SDR-IQ levels: opened by S-Levels when the settings take the levels
  // from the receiver, and by "Go To"; their trace is drawn after the S-meter levels.
  G33ddcHandler* g33ddc = p.g33ddc;
  QObject::connect(levels, &SmeterLevelsHandler::WinradioRequested, g33ddc, &G33ddcHandler::Open);
  p.plot_handler->AddPass(PlotStage::kAnnotations,
                          [g33ddc](PlotFrame& frame) { g33ddc->DrawPass(frame); });
  QObject::connect(g33ddc, &G33ddcHandler::PlotRequested, p.plot_handler, &PlotHandler::Plot);
  QObject::connect(p.plot_handler, &PlotHandler::Plotted, g33ddc, &G33ddcHandler::AfterPlot);
  QObject::connect(g33ddc, &G33ddcHandler::ScaleShown, p.plot_area, &PlotArea::ShowRfScale);
}

// The day-and-night strips: a pass after the traces of every plot, drawn again when switched
// and once the site lookup has placed the transmitter (it tells the panel at every step; the
// handler looks once the lookup is done).
void WireSunStrips(MainWindowParts& p) {
  SunStripsHandler* sun = p.sun_strips;
  p.plot_handler->AddPass(PlotStage::kAnnotations,
                          [sun](PlotFrame& frame) { sun->DrawPass(frame); });
  QObject::connect(sun, &SunStripsHandler::PlotRequested, p.plot_handler, &PlotHandler::Plot);
  QObject::connect(p.site_lookup, &SiteLookupHandler::PanelChanged, sun,
                   &SunStripsHandler::SiteFound);
  p.summary->SetDayNightLines([sun] { return sun->SummaryLines(); });
  p.readout->SetMoreText([sun](const SampleRow& row) { return sun->ReadoutLine(row); });
}

// The screenshot manager with its preview in the help viewer, Help and About, and the field's
// colour with printing.
void WireHelpAndPrinting(MainWindow& w, MainWindowParts& p) {
  ScreenshotManager* manager = p.png_manager;
  HelpHandler* help = p.help;
  ButtonStrip* b = p.buttons;
  QObject::connect(b->edit_png, &QPushButton::clicked, manager, &ScreenshotManager::Open);
  QObject::connect(b->purge_dumps, &QPushButton::clicked, manager, &ScreenshotManager::Purge);
  // "&J" is a hidden button: its access key reaches it all the same.
  auto* purge_key = new QShortcut(QKeySequence("Alt+J"), &w);
  QObject::connect(purge_key, &QShortcut::activated, manager, &ScreenshotManager::Purge);
  // The preview and the manager side by side: the list and its buttons stay in reach.
  QObject::connect(manager, &ScreenshotManager::PreviewRequested, help,
                   [help, manager](const std::string& path) {
                     help->ShowPreview(path);
                     ui::PlaceSideBySide(help->window(), manager->window());
                   });
  QObject::connect(manager, &ScreenshotManager::PreviewCloseRequested, help,
                   &HelpHandler::CloseViewer);
  QObject::connect(b->help, &QPushButton::clicked, help, &HelpHandler::OpenHelp);
  QObject::connect(help, &HelpHandler::ManagerHideRequested, manager->window(), &QWidget::hide);
  QObject::connect(p.setup, &SetupHandler::AboutRequested, help, &HelpHandler::OpenAbout);

  BackgroundHandler* background = p.background;
  QObject::connect(p.setup, &SetupHandler::BackgroundChosen, background,
                   &BackgroundHandler::Choose);
  QObject::connect(b->print_plot, &QPushButton::clicked, background, &BackgroundHandler::PrintPlot);
  QObject::connect(background, &BackgroundHandler::RedrawRequested, p.plot_handler,
                   &PlotHandler::RedrawForSettings);
  // The S-meter levels over the new field: drawn again when there are some.
  QObject::connect(background, &BackgroundHandler::SMeterPlotRequested, p.smeter_levels, [&p] {
    if (p.smeter.readings_present) p.smeter_levels->PlotReadings();
  });
  QObject::connect(p.plot_area, &PlotArea::SpotClicked, background,
                   &BackgroundHandler::SpotClicked);
  QObject::connect(background, &BackgroundHandler::SMeterReloadRequested, p.smeter_levels, [&p] {
    if (!p.selection.compare_mode) p.smeter_levels->LogSelected();
  });
}

// Publishing: Publish by the settings' option, the log upload through the summary's tweet
// picture, the log tweet after it, and the set-up dialog's way to the Twitter address.
void WirePublishing(MainWindowParts& p) {
  PublishHandler* publish = p.publish;
  TweetHandler* tweets = p.tweets;
  QObject::connect(p.buttons->publish, &QPushButton::clicked, publish,
                   &PublishHandler::PublishPressed);
  QObject::connect(publish, &PublishHandler::TwitterUploadRequested, p.summary, [&p] {
    // The summary may be refused (no summary for the source, an azimuth question declined):
    // then there is no picture to make.
    p.summary->Summary();
    QCoreApplication::processEvents();
    if (p.summary->window()->isVisible()) p.summary->MakeTweet();
  });
  QObject::connect(p.summary, &SummaryHandler::TweetWindowRequested, tweets, [publish, tweets] {
    publish->HidePublishWindow();
    tweets->OpenLogTweet();
  });
  QObject::connect(tweets, &TweetHandler::SummaryHideRequested, p.summary, &SummaryHandler::Hide);
  QObject::connect(p.setup, &SetupHandler::TwitterAddressRequested, tweets,
                   &TweetHandler::OpenTwitterAddress);
}

void WireSettingsMirror(MainWindow& w, MainWindowParts& p) {
  MirrorCommands(p);
  SettingsStore& settings = w.settings();
  // The log source object, the window and an open set-up dialog follow the settings.
  settings.OnChanged([&p, &settings] {
    p.sources.Choose(settings->LogSource(), settings->ReceiverVariant());
    ShowSettings(p, settings.Get());
    if (p.setup->dialog()->isVisible()) p.setup->ShowSettings();
  });
  ShowSettings(p, settings.Get());
}

// Every change of the panel's state is shown at once.
void WirePanelMirror(MainWindow& w, MainWindowParts& p) {
  auto show_panel = [&w] { w.ShowPanel(); };
  QObject::connect(p.plot_handler, &PlotHandler::PanelChanged, &w, show_panel);
  QObject::connect(p.panel_handler, &PanelHandler::PanelChanged, &w, show_panel);
  QObject::connect(p.log_list, &LogListHandler::PanelChanged, &w, show_panel);
  QObject::connect(p.update, &UpdateHandler::PanelChanged, &w, show_panel);
  QObject::connect(p.geo_handler, &GeoHandler::PanelChanged, &w, show_panel);
  QObject::connect(p.site_lookup, &SiteLookupHandler::PanelChanged, &w, show_panel);
  QObject::connect(p.my_locations, &MyLocations::PanelChanged, &w, show_panel);
  QObject::connect(p.errors, &ErrorAnalysisHandler::PanelChanged, &w, show_panel);
  QObject::connect(p.setup, &SetupHandler::PanelChanged, &w, show_panel);
}

// The buttons of the strip and the hidden buttons other steps press.
void WireButtons(MainWindow& w, MainWindowParts& p) {
  ButtonStrip* b = p.buttons;
  QObject::connect(b->close, &QPushButton::clicked, &w, &MainWindow::CloseButton);
  QObject::connect(b->plot, &QPushButton::clicked, p.plot_handler, &PlotHandler::Plot);
  QObject::connect(b->clean_up, &QPushButton::clicked, p.plot_handler, &PlotHandler::CleanUp);
  QObject::connect(b->get_site, &QPushButton::clicked, p.site_lookup, &SiteLookupHandler::GetSite);
  QObject::connect(b->miles, &QPushButton::clicked, p.geo_handler, &GeoHandler::ShowMiles);
  QObject::connect(b->tx_sites, &QPushButton::clicked, p.site_manager, &SiteManager::Open);
  QObject::connect(b->summary, &QPushButton::clicked, p.summary, &SummaryHandler::Summary);
  QObject::connect(b->set_up, &QPushButton::clicked, p.setup, &SetupHandler::Open);
  QObject::connect(b->setup_shortcut, &QPushButton::clicked, p.setup, &SetupHandler::Open);
}

// The panel's clicks.
void WirePanelClicks(MainWindowParts& p) {
  QObject::connect(p.info_panel, &InfoPanel::MarkerClicked, p.plot_handler,
                   &PlotHandler::MarkerClicked);
  QObject::connect(p.misc_frame, &MiscFrame::PositionClicked, p.my_locations,
                   &MyLocations::LoadLocations);
  QObject::connect(p.misc_frame, &MiscFrame::LocationDoubleClicked, p.my_locations,
                   &MyLocations::DeleteShownLocation);
  QObject::connect(p.info_panel, &InfoPanel::BitErrorsClicked, p.errors,
                   [&p] { p.errors->BitErrorAnalysis(); });
  QObject::connect(p.info_panel, &InfoPanel::AudioErrorsClicked, p.errors,
                   &ErrorAnalysisHandler::AudioErrorAnalysis);
  // The modes list: its labels over the plot, and what an entry means.
  auto zoom_start = [&p] { return p.plot.zoom_start; };
  QObject::connect(p.modes_frame, &ModesFrame::FrameClicked, p.errors,
                   [&p, zoom_start] { p.errors->ShowModeLabels(zoom_start()); });
  QObject::connect(p.modes_frame, &ModesFrame::EntryClicked, p.errors,
                   &ErrorAnalysisHandler::ShowModeDetails);
  QObject::connect(p.errors, &ErrorAnalysisHandler::ModeLabelsPlaced, p.plot_area,
                   [&p](const std::vector<ModeLabel>& labels) {
                     std::vector<PlotTag> tags;
                     for (const ModeLabel& l : labels) {
                       tags.push_back({QString::fromStdString(l.text), l.left, l.top});
                     }
                     p.plot_area->ShowModeLabels(tags);
                   });
}

// The error analysis: a FAC error's time marked on the next plot; after every bit-error
// analysis the panel's figures are kept, and the summary window goes with the old ones.
void WireErrorAnalysis(MainWindow& w, MainWindowParts& p) {
  auto zoom_start = [&p] { return p.plot.zoom_start; };
  QObject::connect(p.errors, &ErrorAnalysisHandler::FacMarkerChosen, p.plot_handler,
                   &PlotHandler::MarkFacError);
  QObject::connect(p.errors, &ErrorAnalysisHandler::Analysed, &w, [&p] {
    p.panel_handler->SavePanelLabels(p.stats.bit_error_percents);
    // A summary set to follow auto plot stays: it was refreshed for this very plot.
    const bool follows = p.plot.auto_plot_running && p.stats.summary_refresh;
    if (!p.selection.compare_mode && !follows) p.summary->Hide();
  });
  // The summary runs the analysis quietly for its counts and hides the bit-error window.
  QObject::connect(p.summary, &SummaryHandler::BitErrorsRequested, p.errors,
                   [&p] { p.errors->BitErrorAnalysis(/*quiet=*/true); });
  QObject::connect(p.summary, &SummaryHandler::BitErrorWindowHideRequested, p.errors,
                   &ErrorAnalysisHandler::HideBitErrorWindow);
  QObject::connect(p.log_list, &LogListHandler::BitErrorWindowHideRequested, p.errors,
                   &ErrorAnalysisHandler::HideBitErrorWindow);
  // Every plot of the main log: the summary's times and button, and mode labels that stand
  // follow the plotted modes.
  QObject::connect(p.plot_handler, &PlotHandler::Plotted, &w, [&p, zoom_start](bool main_figures) {
    if (main_figures) p.summary->ShowPlotTimes();
    p.commands.Enable(Command::kSummary, !p.stats.summary_refresh);
    p.errors->FollowPlot(zoom_start());
  });
}

// The source's set-up reaches the frames outside the panel.
void WireSourceSetUp(MainWindow& w, MainWindowParts& p) {
  QObject::connect(p.panel_handler, &PanelHandler::SourceSetUp, &w, [&p](const SourceControls& c) {
    p.update->ShowSource(c);
    p.plot_area->ShowSourceScales(c.delay_unit);
  });
}

// Notices over the plot and the progress bar, for the update and the selection alike.
void WireNotices(MainWindow& w, MainWindowParts& p) {
  auto notice = [&p](const std::string& text) {
    p.plot_area->ShowNotice(QString::fromStdString(text));
  };
  auto hide_notices = [&p] { p.plot_area->HideNotices(); };
  QObject::connect(p.update, &UpdateHandler::Notice, &w, notice);
  QObject::connect(p.update, &UpdateHandler::NoticesHidden, &w, hide_notices);
  QObject::connect(p.update, &UpdateHandler::NoticesStyled, p.plot_area, &PlotArea::StyleNotices);
  QObject::connect(p.log_list, &LogListHandler::Notice, &w, notice);
  QObject::connect(p.log_list, &LogListHandler::NoticesHidden, &w, hide_notices);
  QObject::connect(p.log_list, &LogListHandler::Progress, p.update_frame,
                   &UpdateFrame::ShowProgress);
  QObject::connect(p.log_list, &LogListHandler::ProgressHidden, p.update_frame,
                   &UpdateFrame::HideProgress);
}

// The update: it forgets the last log's sites, lists another receiver's file, and presses
// Show Logs once the library is replaced; a close asked for meanwhile follows the import.
void WireUpdate(MainWindow& w, MainWindowParts& p) {
  QObject::connect(p.update, &UpdateHandler::UpdateStarting, p.site_lookup,
                   &SiteLookupHandler::ForgetSites);
  QObject::connect(p.update, &UpdateHandler::OtherLogListed, p.log_list,
                   &LogListHandler::ShowEntries);
  QObject::connect(p.update, &UpdateHandler::LibraryReplaced, &w, [&p](bool show_logs) {
    if (show_logs) p.log_list->ShowLogs();
    p.plot.ModesCount = 0;
  });
  QObject::connect(p.update, &UpdateHandler::CloseRequested, &w, &QWidget::close);
}

// Another receiver's log: plotted once the update picks it, on a selection, and by every
// control that plots again; the plot clears the old sites, then the site lookup and the
// azimuths follow for its frequency. A site chosen from the list plots again without a
// second lookup, once.
void WireOtherReceivers(MainWindow& w, MainWindowParts& p) {
  auto show_panel = [&w] { w.ShowPanel(); };
  OtherPlotHandler* other = p.other_plot;
  other->SetSelectedEntry([&p] { return p.log_list->SelectedEntry(); });
  QObject::connect(p.update, &UpdateHandler::OtherLogPicked, other, [other] { other->Plot(); });
  QObject::connect(p.log_list, &LogListHandler::OtherLogSelected, other,
                   [other] { other->Plot(); });
  QObject::connect(p.plot_handler, &PlotHandler::OtherLogPlotRequested, other,
                   &OtherPlotHandler::Plot);
  QObject::connect(other, &OtherPlotHandler::PanelChanged, &w, show_panel);
  QObject::connect(other, &OtherPlotHandler::SitesCleared, p.site_lookup,
                   &SiteLookupHandler::ClearSites);
  QObject::connect(other, &OtherPlotHandler::Plotted, &w, [&p] {
    p.site_lookup->GetSite();
    p.geo.SiteReplotSkip = 0;
    p.geo_handler->GetAZfromVintor();
  });
}

// Show Logs and the selection.
void WireSelection(MainWindow& w, MainWindowParts& p) {
  QObject::connect(p.log_list, &LogListHandler::LogsListed, p.update,
                   &UpdateHandler::ShowLogsCount);
  QObject::connect(p.log_list, &LogListHandler::SitesCleared, p.site_lookup,
                   &SiteLookupHandler::ClearSites);
  QObject::connect(p.log_list, &LogListHandler::ZoomTimesCleared, p.zoom, &ZoomHandler::ClearTimes);
  QObject::connect(p.log_list, &LogListHandler::Selecting, &w, [&p] {
    // A selection hides every auxiliary window.
    if (p.splash) p.splash->hide();
    p.site_manager->sites_show()->hide();
    p.site_manager->hide();
    p.my_locations->hide();
    p.errors->NewLog();
    p.summary->Hide();
    p.plot_handler->NewLog();
  });
  QObject::connect(p.log_list, &LogListHandler::MarkersCleared, p.plot_handler,
                   &PlotHandler::ClearMarkers);
  QObject::connect(p.update, &UpdateHandler::MarkersCleared, p.plot_handler,
                   &PlotHandler::ClearMarkers);
  QObject::connect(p.log_list, &LogListHandler::LogChosen, p.plot_handler,
                   &PlotHandler::ShowChosenLog);
  QObject::connect(p.log_list, &LogListHandler::RowsCopied, &w, [&p] {
    // A selection presses Plot, notes a log under a minute, presses Get Site, draws the audio
    // zero line, enables what a plotted log allows, computes the azimuths and asks for a site
    // when several match; then it decides whether the log can be compared, and counts the
    // decoding errors quietly, which keeps the panel's figures for a compare to come.
    p.plot_handler->Plot();
    p.log_list->NoteShortLog();
    // A summary set to follow auto plot follows every refresh of the whole log.
    if (p.plot.auto_plot_running && p.stats.summary_refresh && p.auto_plot->ScrollsFromLogStart()) {
      p.summary->Summary();
    }
    p.site_lookup->GetSite();
    if (!p.selection.compare_mode) p.plot_handler->DrawAudioZeroLine();
    p.log_list->EnableLogCommands();
    p.geo_handler->GetAZfromVintor();
    if (p.site_lookup->AskToChooseSite()) {
      // The compare figures are kept now; the choice of a site keeps them again.
      if (p.selection.compare_mode) p.panel_handler->SavePanelLabels(p.stats.bit_error_percents);
      return;
    }
    p.log_list->Finish();
    p.errors->BitErrorAnalysis(/*quiet=*/true);
  });
}

// The set-up dialog: its changes reach the plot, the log source, the locations and the
// profiles; "Set-Up" is also pressed by the panel's unit and shut-down captions, the "Found
// Error" answer (through "&B") and the profile windows.
void WireSetUp(MainWindow& w, MainWindowParts& p) {
  ButtonStrip* b = p.buttons;
  QObject::connect(p.setup, &SetupHandler::RedrawRequested, p.plot_handler,
                   &PlotHandler::RedrawForSettings);
  QObject::connect(p.setup, &SetupHandler::BothAudioChosen, p.plot_handler,
                   &PlotHandler::SetBothAudio);
  QObject::connect(p.setup, &SetupHandler::AutoPlotStopRequested, &w, [&p] {
    p.plot_handler->StopAutoPlot();
    if (p.timer1) p.timer1->stop();
  });
  QObject::connect(p.setup, &SetupHandler::SourceChanged, &w, [&p, &w](bool clear_lists) {
    if (clear_lists) {
      p.log_list->ShowEntries({});
      p.site_lookup->ClearSites();
      p.commands.Disable(Command::kPublish);
    }
    p.panel_handler->StellendeKnappen();
    w.ShowSourceTitle();
    p.plot_handler->PrepareBackground();
  });
  QObject::connect(p.setup, &SetupHandler::ProfilesRequested, p.profiles,
                   &ProfilesHandler::OpenEditor);
  QObject::connect(p.setup, &SetupHandler::LocationsRequested, p.my_locations,
                   &MyLocations::LoadLocations);
  QObject::connect(p.setup, &SetupHandler::LocationsHideRequested, p.my_locations, &QWidget::hide);
  QObject::connect(p.setup, &SetupHandler::PositionSaved, p.geo_handler,
                   &GeoHandler::ShowListenerPosition);
  QObject::connect(p.my_locations, &MyLocations::LocationChosen, &w,
                   [&p](const PositionTexts& position) {
                     p.setup->SaveLocation(position);
                     // The location was written whether or not the boxes took it: the window
                     // shows what the settings now hold.
                     p.geo_handler->ShowListenerPosition();
                   });
  QObject::connect(p.misc_frame, &MiscFrame::UnitClicked, &w, [&p] {
    // A long-path distance is turned back first.
    if (p.panel.long_path) p.geo_handler->LongPathClick();
    p.setup->Open();
  });
  QObject::connect(p.info_panel, &InfoPanel::ShutdownCaptionClicked, p.setup, &SetupHandler::Open);
  QObject::connect(p.site_lookup, &SiteLookupHandler::SetUpRequested, b->setup_shortcut,
                   &QPushButton::click);
  QObject::connect(p.profiles, &ProfilesHandler::SetUpRequested, b->setup_shortcut,
                   &QPushButton::click);
  QObject::connect(p.profiles, &ProfilesHandler::ProfileChosen, p.plot_handler,
                   &PlotHandler::ShowNickname);
  QObject::connect(p.plot_area, &PlotArea::NicknameBarClicked, p.profiles,
                   &ProfilesHandler::OpenSelector);
}

// Zoom, restore and trim plot the span; a new span counts its errors again and keeps the
// panel's figures.
void WireZoom(MainWindow& w, MainWindowParts& p) {
  auto show_panel = [&w] { w.ShowPanel(); };
  auto notice = [&p](const std::string& text) {
    p.plot_area->ShowNotice(QString::fromStdString(text));
  };
  auto hide_notices = [&p] { p.plot_area->HideNotices(); };
  QObject::connect(p.zoom, &ZoomHandler::PlotRequested, p.plot_handler, &PlotHandler::Plot);
  QObject::connect(p.zoom, &ZoomHandler::SpanChanged, p.errors,
                   [&p] { p.errors->BitErrorAnalysis(/*quiet=*/true); });
  QObject::connect(p.zoom, &ZoomHandler::BitErrorWindowHideRequested, p.errors,
                   &ErrorAnalysisHandler::HideBitErrorWindow);
  QObject::connect(p.zoom, &ZoomHandler::PanelChanged, &w, show_panel);
  QObject::connect(p.zoom, &ZoomHandler::Notice, &w, notice);
  QObject::connect(p.zoom, &ZoomHandler::NoticesHidden, &w, hide_notices);
  // Escape in the main window restores as a double-click on the field does (when "&Restore"
  // can be pressed); the plot's readout goes with a new plot.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &w);
  QObject::connect(escape, &QShortcut::activated, p.readout, &ReadoutHandler::RestoreAsked);
  QObject::connect(p.plot_handler, &PlotHandler::Plotted, p.readout, &ReadoutHandler::PointerLeft);
}

// Saved logs: a load restores, empties the window, lists the file, plots it and takes the
// panel's texts back from its information file.
void WireSavedLogs(MainWindow& w, MainWindowParts& p) {
  ButtonStrip* b = p.buttons;
  auto show_panel = [&w] { w.ShowPanel(); };
  SavedLogHandler* saved = p.saved_logs;
  QObject::connect(b->save_log, &QPushButton::clicked, saved, &SavedLogHandler::SaveLog);
  QObject::connect(b->load_log, &QPushButton::clicked, saved, &SavedLogHandler::LoadLog);
  QObject::connect(saved, &SavedLogHandler::PanelChanged, &w, show_panel);
  QObject::connect(saved, &SavedLogHandler::RestoreRequested, p.zoom, &ZoomHandler::Restore);
  QObject::connect(saved, &SavedLogHandler::BitErrorWindowHideRequested, p.errors,
                   &ErrorAnalysisHandler::HideBitErrorWindow);
  QObject::connect(saved, &SavedLogHandler::CleanUpRequested, p.plot_handler,
                   &PlotHandler::CleanUp);
  QObject::connect(saved, &SavedLogHandler::ZoomTimesCleared, p.zoom, &ZoomHandler::ClearTimes);
  QObject::connect(saved, &SavedLogHandler::LogListed, p.log_list, &LogListHandler::ShowEntries);
  QObject::connect(saved, &SavedLogHandler::SitesCleared, p.site_lookup,
                   &SiteLookupHandler::ClearSites);
  QObject::connect(saved, &SavedLogHandler::ShowLogsRequested, p.log_list,
                   &LogListHandler::ShowLogs);
  QObject::connect(saved, &SavedLogHandler::PlotRequested, p.plot_handler, &PlotHandler::Plot);
  QObject::connect(saved, &SavedLogHandler::AudioZeroLineRequested, p.plot_handler,
                   &PlotHandler::DrawAudioZeroLine);
  QObject::connect(saved, &SavedLogHandler::SavedSiteShown, p.site_lookup,
                   &SiteLookupHandler::ShowSavedSite);
  QObject::connect(saved, &SavedLogHandler::SavedInfoRead, p.plot_handler,
                   &PlotHandler::TakeSavedInfo);
  QObject::connect(saved, &SavedLogHandler::CompareEnded, p.compare, &CompareHandler::EndCompare);
}

// Screenshots: the version label stands on the picture while it is taken.
void WireScreenshots(MainWindow& w, MainWindowParts& p) {
  ButtonStrip* b = p.buttons;
  QObject::connect(b->screenshot, &QPushButton::clicked, p.screenshots,
                   &ScreenshotHandler::Screenshot);
  QObject::connect(p.screenshots, &ScreenshotHandler::VersionLabelShown, p.plot_area,
                   &PlotArea::ShowVersionLabel);
  QObject::connect(p.screenshots, &ScreenshotHandler::SiteChoiceSettled, &w,
                   [&p] { p.geo.Pflagg = SiteChoice::kNone; });
  QObject::connect(p.plot_handler, &PlotHandler::DreamDumpRequested, p.screenshots,
                   [&p] { p.screenshots->DreamDump(false); });
}

// Auto plot: a refresh imports the long log again and selects its newest log, which plots
// it; the scroll window is a zoom; a stop selects the newest log once more.
void WireAutoPlot(MainWindow& w, MainWindowParts& p) {
  auto show_panel = [&w] { w.ShowPanel(); };
  AutoPlotHandler* auto_plot = p.auto_plot;
  QObject::connect(auto_plot, &AutoPlotHandler::ReimportRequested, &w, [&p] {
    // A long log that could not be imported (the user was told why) ends the run.
    if (p.update->LogLong()) {
      p.log_list->Select(0);
    } else {
      p.auto_plot->Stop();
    }
  });
  QObject::connect(auto_plot, &AutoPlotHandler::ZoomRequested, p.zoom, &ZoomHandler::ZoomIn);
  QObject::connect(auto_plot, &AutoPlotHandler::PlotRequested, p.plot_handler, &PlotHandler::Plot);
  QObject::connect(auto_plot, &AutoPlotHandler::RestoreRequested, p.zoom, &ZoomHandler::Restore);
  QObject::connect(p.zoom, &ZoomHandler::RestoredDuringAutoPlot, auto_plot,
                   &AutoPlotHandler::NoteRestore);
  QObject::connect(auto_plot, &AutoPlotHandler::NewestLogRequested, &w,
                   [&p] { p.log_list->Select(0); });
  QObject::connect(auto_plot, &AutoPlotHandler::DreamDumpRequested, p.screenshots,
                   [&p] { p.screenshots->DreamDump(true); });
  QObject::connect(auto_plot, &AutoPlotHandler::PanelChanged, &w, show_panel);
}

// The stop at DreamStopTime: the set-up's shut-down boxes reset, Dream closed, auto plot
// stopped with the whole log, and the computer turned off when asked.
void WireScheduledStop(MainWindow& w, MainWindowParts& p) {
  AutoPlotHandler* auto_plot = p.auto_plot;
  QObject::connect(auto_plot, &AutoPlotHandler::DreamStopTimeReached, p.scheduled_stop,
                   &ScheduledStop::Run);
  QObject::connect(p.scheduled_stop, &ScheduledStop::SetupResetRequested, p.setup,
                   &SetupHandler::StopReset);
  QObject::connect(p.scheduled_stop, &ScheduledStop::AutoPlotStopRequested, &w, [&p] {
    if (!p.plot.auto_plot_running) return;
    p.auto_plot->Stop();
    p.zoom->Restore();
  });
  QObject::connect(p.scheduled_stop, &ScheduledStop::PowerOffRequested, &w,
                   &MainWindow::ShutDownComputer);
  QObject::connect(auto_plot, &AutoPlotHandler::ScrollingShown, &w, [&p](bool running) {
    p.zoom_frame->setTitle(running ? "Scroll from:" : "Zoom");
    p.modes_frame->ShowScrolling(running);
  });
}

// Comparing: the two buttons, the legend's names, and a comparison the plot refused.
void WireCompare(MainWindow& w, MainWindowParts& p) {
  ButtonStrip* b = p.buttons;
  auto show_panel = [&w] { w.ShowPanel(); };
  SavedLogHandler* saved = p.saved_logs;
  CompareHandler* compare = p.compare;
  QObject::connect(b->compare_log, &QPushButton::clicked, compare, &CompareHandler::CompareLog);
  QObject::connect(b->main_log, &QPushButton::clicked, compare, &CompareHandler::MainLog);
  QObject::connect(p.plot_area, &PlotArea::LegendNameClicked, compare,
                   &CompareHandler::LegendNameClicked);
  QObject::connect(p.plot_handler, &PlotHandler::CompareRefused, compare, &CompareHandler::Refused);
  QObject::connect(compare, &CompareHandler::CompareModeSet, p.log_list,
                   &LogListHandler::SetCompareMode);
  QObject::connect(compare, &CompareHandler::MainLogPanelRequested, p.panel_handler,
                   &PanelHandler::ShowMainLogPanel);
  QObject::connect(compare, &CompareHandler::MainFiguresRequested, p.panel_handler,
                   &PanelHandler::LoadMainLog2Frame5);
  QObject::connect(compare, &CompareHandler::DelayAndDopplerTicked, p.plot_handler,
                   &PlotHandler::TickDelayAndDoppler);
  QObject::connect(compare, &CompareHandler::LegendChanged, p.plot_handler,
                   &PlotHandler::ShowLegend);
  QObject::connect(compare, &CompareHandler::PlotRequested, p.plot_handler, &PlotHandler::Plot);
  QObject::connect(compare, &CompareHandler::ShowLogsRequested, p.log_list,
                   &LogListHandler::ShowLogs);
  QObject::connect(compare, &CompareHandler::PanelChanged, &w, show_panel);
  QObject::connect(saved, &SavedLogHandler::PanelLabelsToKeep, &w,
                   [&p] { p.panel_handler->SavePanelLabels(p.stats.bit_error_percents); });
}

// The site lookup presses Plot, GetAZfromVintor, the miles button and the sites manager.
void WireSiteLookup(MainWindowParts& p) {
  QObject::connect(p.site_lookup, &SiteLookupHandler::PlotRequested, p.plot_handler,
                   &PlotHandler::Plot);
  QObject::connect(p.site_lookup, &SiteLookupHandler::AzimuthsRequested, p.geo_handler,
                   &GeoHandler::GetAZfromVintor);
  QObject::connect(p.site_lookup, &SiteLookupHandler::MilesRequested, p.geo_handler,
                   &GeoHandler::ShowMiles);
  QObject::connect(p.site_lookup, &SiteLookupHandler::SitesManagerRequested, p.site_manager,
                   &SiteManager::Open);
  QObject::connect(p.site_lookup, &SiteLookupHandler::WebUpdateRequested, p.site_manager,
                   &SiteManager::WebUpdate);
}

// The sites manager opens over the list of logs; a chosen location moves the receiver.
void WireSiteManager(MainWindowParts& p) {
  QObject::connect(p.site_manager, &SiteManager::ShowLogsRequested, p.log_list,
                   &LogListHandler::ShowLogs);
}

// Text comments: Add Text opens their window; every plot places them again (the pass after
// the traces), also another receiver's; their presence is what Close asks about.
void WireComments(MainWindow& w, MainWindowParts& p) {
  ButtonStrip* b = p.buttons;
  OtherPlotHandler* other = p.other_plot;
  CommentsHandler* comments = p.comments;
  QObject::connect(b->add_text, &QPushButton::clicked, comments, &CommentsHandler::AddText);
  p.plot_handler->AddPass(PlotStage::kAnnotations,
                          [comments](PlotFrame& f) { comments->PlaceOnPlot(f); });
  QObject::connect(other, &OtherPlotHandler::Plotted, comments, &CommentsHandler::OtherLogPlotted);
  QObject::connect(comments, &CommentsHandler::PlotRequested, p.plot_handler, &PlotHandler::Plot);
  QObject::connect(comments, &CommentsHandler::CommentsPresent, &w,
                   [&p](bool present) { p.app.text_comments = present; });
  QObject::connect(comments, &CommentsHandler::SMeterValuesClearRequested, p.smeter_levels,
                   &SmeterLevelsHandler::ClearValueTexts);
}

}  // namespace

// The features, wired one by one in the order the program meets them: the settings and the
// panel first, then the update, another receiver's log and the selection with what it runs
// (plot, sites, azimuths, errors), then what the user does with a plotted log. Where two
// features answer one signal, the first wired answers first.
void WireMainWindow(MainWindow& w, MainWindowParts& p) {
  WireSettingsMirror(w, p);
  WirePanelMirror(w, p);
  WireButtons(w, p);
  WirePanelClicks(p);
  WireErrorAnalysis(w, p);
  WireSourceSetUp(w, p);
  WireNotices(w, p);
  WireUpdate(w, p);
  WireOtherReceivers(w, p);
  WireSelection(w, p);
  WireSetUp(w, p);
  WireZoom(w, p);
  WireSavedLogs(w, p);
  WireScreenshots(w, p);
  WireAutoPlot(w, p);
  WireScheduledStop(w, p);
  WireCompare(w, p);
  WireSiteLookup(p);
  WireSiteManager(p);
  WireScheduledEvent(w, p);
  WireSmeterLevels(p);
  WireSunStrips(p);
  WirePublishing(p);
  WireHelpAndPrinting(w, p);
  WireComments(w, p);
}

}  // namespace kestrin
