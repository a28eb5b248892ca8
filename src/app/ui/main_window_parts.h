/*
 * Gathers what the main window is made of into one struct: the subsystem states, held by value and
 * so created and destroyed with it, and raw pointers to the frames and handlers, each null until
 * assigned. The struct has no destructor of its own, so nothing a pointer names is deleted through
 * it. Code given the struct reaches both kinds of member the same way, by name.
 */
#pragma once
// What the main window is made of: the state of each subsystem, the shared panel and command
// states, the frames and the handlers. The window builds them, main_window_wiring.cpp connects
// them, and the window's tests reach them through their harness.

#include <QCheckBox>
#include <QLabel>

#include "annotate/smeter_state.h"
#include "app/app_state.h"
#include "geo/geo_state.h"
#include "logs/import_state.h"
#include "logs/sample_files.h"
#include "logs/selection_state.h"
#include "plot/panel_state.h"
#include "plot/plot_state.h"
#include "receivers/receiver_source.h"
#include "schedule/schedule_state.h"
#include "state/commands.h"
#include "stats/stats_state.h"

// A forward declaration is enough here because only a pointer to a timer is held.
class QTimer;

namespace kestrin {

// These types are only declared in this header: each is held below through a pointer, so its full
// definition is needed only where a member is reached.
class AutoPlotFrame;
class ErrorAnalysisHandler;
class ProfilesHandler;
class SavedLogHandler;
class SetupHandler;
class ButtonStrip;
class AutoPlotDialog;
class AutoPlotHandler;
class CompareHandler;
class CommentsHandler;
class ScheduledStop;
class ScheduledEventHandler;
class ScreenshotHandler;
class GeoHandler;
class InfoPanel;
class LogListFrame;
class LogListHandler;
class MiscFrame;
class ModesFrame;
class MyLocations;
class OtherPlotHandler;
class PanelHandler;
class PlotArea;
class PlotHandler;
class SiteFrame;
class SiteLookupHandler;
class SiteManager;
class SplashWindow;
class SummaryHandler;
class TraceOptions;
class UpdateFrame;
class UpdateHandler;
class ZoomFrame;
class ReadoutHandler;
class SunStripsHandler;
class ZoomHandler;
class SmeterLevelsHandler;
class G33ddcHandler;
class PublishHandler;
class TweetHandler;
class ScreenshotManager;
class HelpHandler;
class BackgroundHandler;

struct MainWindowParts {
  // Only the sample files take an argument, the application folder; every other state member is
  // default-constructed. Being explicit, the constructor never turns a folder into parts by
  // implicit conversion.
  explicit MainWindowParts(const AppFolder& folder) : samples(folder) {}

  // State held by value: these exist as soon as the struct does, before any frame or handler below
  // is assigned.
  AppState app;
  SelectionState selection;
  ImportState import;
  PlotState plot;
  GeoState geo;
  StatsState stats;
  ScheduleState schedule;
  PanelState panel;
  CommandStates commands;
  SampleFiles samples;
  SourceChoice sources;
  SmeterState smeter;

  // Frames and windows: each stays null until assigned, and the struct neither creates nor deletes
  // them.
  PlotArea* plot_area = nullptr;
  InfoPanel* info_panel = nullptr;
  MiscFrame* misc_frame = nullptr;
  UpdateFrame* update_frame = nullptr;
  LogListFrame* log_list_frame = nullptr;
  SiteFrame* site_frame = nullptr;
  ModesFrame* modes_frame = nullptr;
  TraceOptions* trace_options = nullptr;
  ZoomFrame* zoom_frame = nullptr;
  AutoPlotFrame* auto_plot_frame = nullptr;
  ButtonStrip* buttons = nullptr;
  SplashWindow* splash = nullptr;
  QTimer* timer1 = nullptr;  // auto plot

  // Handlers, likewise null until assigned; the two plain Qt widgets among them are reached
  // directly rather than through a frame.
  UpdateHandler* update = nullptr;
  LogListHandler* log_list = nullptr;
  PlotHandler* plot_handler = nullptr;
  OtherPlotHandler* other_plot = nullptr;
  PanelHandler* panel_handler = nullptr;
  GeoHandler* geo_handler = nullptr;
  SiteLookupHandler* site_lookup = nullptr;
  SiteManager* site_manager = nullptr;
  MyLocations* my_locations = nullptr;
  ErrorAnalysisHandler* errors = nullptr;
  SummaryHandler* summary = nullptr;
  SetupHandler* setup = nullptr;
  ProfilesHandler* profiles = nullptr;
  ZoomHandler* zoom = nullptr;
  ReadoutHandler* readout = nullptr;
  QCheckBox* sun_check = nullptr;  // the day-and-night strips' switch
  QLabel* sun_key = nullptr;       // their key on the plot
  SunStripsHandler* sun_strips = nullptr;
  SavedLogHandler* saved_logs = nullptr;
  CompareHandler* compare = nullptr;
  ScreenshotHandler* screenshots = nullptr;
  AutoPlotDialog* auto_plot_dialog = nullptr;
  AutoPlotHandler* auto_plot = nullptr;
  ScheduledStop* scheduled_stop = nullptr;
  ScheduledEventHandler* scheduled_event = nullptr;
  SmeterLevelsHandler* smeter_levels = nullptr;
  G33ddcHandler* g33ddc = nullptr;
  CommentsHandler* comments = nullptr;
  TweetHandler* tweets = nullptr;
  PublishHandler* publish = nullptr;
  ScreenshotManager* png_manager = nullptr;
  HelpHandler* help = nullptr;
  BackgroundHandler* background = nullptr;
};

}  // namespace kestrin
