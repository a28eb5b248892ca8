#pragma once
// The main window frmMain: assembles the frames and panels, runs the load sequence at start,
// the Close questions and the exit sequence. The handlers of each feature live with the frame
// or subsystem that owns it.

#include <QLabel>
#include <QTimer>
#include <QWidget>

#include "app/main_window_state.h"
#include "app/settings.h"
#include "base/app_folder.h"

namespace kestrin {

class UiServices;
class InfoPanel;
class MiscFrame;
class PlotArea;
class UpdateFrame;
class LogListFrame;
class SiteFrame;
class ModesFrame;
class TraceOptions;
class ZoomFrame;
class AutoPlotFrame;
class ButtonStrip;
class SplashWindow;
class UpdateHandler;
class LogListHandler;
class PlotHandler;
class PanelHandler;
class GeoHandler;
class SiteManager;
class SiteLookupHandler;
class MyLocations;

class MainWindow : public QWidget {
  Q_OBJECT
 public:
  // `home` is the user's home folder (where the Dream folder is looked for on Linux).
  MainWindow(AppFolder folder, UiServices& ui, std::string home);
  ~MainWindow() override;

  // The load sequence. False when the program must end at once (another copy runs, or the
  // application folder cannot be written); the user has been told why.
  bool Load();

  // The rest of the start-up order: window position, Timer2 and the splash.
  void StartUp();

  // The Close button (Command2).
  void CloseButton();

  // Show Logs (Command3): lists the library newest first.
  void ShowLogs();
  // Main mode ("Select Main Log") or compare mode ("Select a Log to Compare").
  void SetCompareMode(bool compare);
  // Hooks pressed by the selection; each is filled in by the feature that owns it.
  void PressPlot();
  void PressGetSite();
  void RunDecodingErrorAnalysis() {}

  const AppFolder& folder() const { return folder_; }
  UiServices& ui() { return ui_; }
  const Settings& settings() const { return settings_; }
  Settings& settings() { return settings_; }
  MainWindowState& state() { return state_; }
  SplashWindow* splash() const { return splash_; }
  PlotArea* plot_area() const { return plot_area_; }
  UpdateFrame* update_frame() const { return update_frame_; }
  ButtonStrip* buttons() const { return buttons_; }
  InfoPanel* info_panel() const { return info_panel_; }
  MiscFrame* misc_frame() const { return misc_frame_; }
  LogListFrame* log_list_frame() const { return log_list_frame_; }
  LogListHandler* log_list_handler() const { return log_list_handler_; }
  PanelHandler* panel_handler() const { return panel_handler_; }
  GeoHandler* geo_handler() const { return geo_handler_; }
  SiteManager* site_manager() const { return site_manager_; }
  MyLocations* my_locations() const { return my_locations_; }
  // The listener's position from the settings, on the panel and for the azimuths.
  void ShowListenerPosition();
  SiteFrame* site_frame() const { return site_frame_; }
  ModesFrame* modes_frame() const { return modes_frame_; }
  TraceOptions* trace_options() const { return trace_options_; }
  ZoomFrame* zoom_frame() const { return zoom_frame_; }
  AutoPlotFrame* auto_plot_frame() const { return auto_plot_frame_; }
  QTimer& timer1() { return timer1_; }
  QLabel* long_log_path_label() const { return long_log_path_label_; }

  // One tick of Timer2.
  void Timer2Tick();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildWindow();
  void RunLoadSequence(bool first_pass);
  void DisableUntilALogIsLoaded();
  // Hook: sets the information panel up for the log source (filled in with the panel's
  // per-source captions).
  void SetUpPanelForLogSource();
  // The Close questions and what Close does before the window goes; false when the user
  // keeps the program.
  bool ConfirmAndPrepareClose();
  void ExitSequence();
  bool SMeterValuesPresent() const;

  AppFolder folder_;
  UiServices& ui_;
  std::string home_;
  Settings settings_;
  MainWindowState state_;

  InfoPanel* info_panel_ = nullptr;
  MiscFrame* misc_frame_ = nullptr;
  PlotArea* plot_area_ = nullptr;
  UpdateFrame* update_frame_ = nullptr;
  LogListFrame* log_list_frame_ = nullptr;
  SiteFrame* site_frame_ = nullptr;
  ModesFrame* modes_frame_ = nullptr;
  TraceOptions* trace_options_ = nullptr;
  ZoomFrame* zoom_frame_ = nullptr;
  AutoPlotFrame* auto_plot_frame_ = nullptr;
  ButtonStrip* buttons_ = nullptr;
  SplashWindow* splash_ = nullptr;
  QLabel* long_log_path_label_ = nullptr;  // Label143 (hidden)
  UpdateHandler* update_handler_ = nullptr;
  LogListHandler* log_list_handler_ = nullptr;
  PlotHandler* plot_handler_ = nullptr;
  PanelHandler* panel_handler_ = nullptr;
  GeoHandler* geo_handler_ = nullptr;
  SiteManager* site_manager_ = nullptr;
  SiteLookupHandler* site_lookup_handler_ = nullptr;
  MyLocations* my_locations_ = nullptr;
  QTimer timer1_;
  QTimer timer2_;
  bool exited_ = false;
};

}  // namespace kestrin
