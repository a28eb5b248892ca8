#pragma once
// The main window frmMain: assembles the frames and the handlers (main_window_wiring.cpp
// connects them), runs the load sequence at start, the Close questions and the exit sequence.

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "app/ui/main_window_parts.h"
#include "base/app_context.h"
#include "base/app_folder.h"
#include "state/settings_store.h"

namespace kestrin {

class UiServices;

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
  // The scheduled stop's "Turn Off PC": the exit sequence, then the system asked to power off.
  void ShutDownComputer();

  // One tick of Timer2.
  void Timer2Tick();

  // The panel's state shown in its three frames (Frame5, Frame10 and "Miscellaneous").
  // The caption names the log source (and its receiver); the panel's error captions say what
  // a click shows.
  void ShowSourceTitle();
  void ShowPanel();

  // The window's picture, as screenshots and printing take it: all of it, or cropped before
  // the buttons on its right; never with the pointer's readout.
  QImage Picture(bool cropped);
  // The window's first size, below which it does not shrink.
  QSize FirstSize() const { return first_size_; }

  // The parts, for the window's tests.
  MainWindowParts& parts() { return parts_; }
  SettingsStore& settings() { return settings_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  // A larger window gives its extra width and height to the plot field: the frames below it
  // move down, those right of it move right, the plot is drawn again at the size.
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildWindow();
  // The frames as the window lays them out at its first size, to move from there.
  struct DesignPlace {
    QWidget* widget;
    QRect rect;
    bool below_field;
    bool right_of_field;
  };
  std::vector<DesignPlace> design_places_;
  QSize first_size_;
  void MakeHandlers();
  void RunLoadSequence(bool first_pass);
  void DisableUntilALogIsLoaded();
  // The Close questions and what Close does before the window goes; false when the user
  // keeps the program.
  bool ConfirmAndPrepareClose();
  void ExitSequence();
  bool SMeterValuesPresent() const;

  AppFolder folder_;
  UiServices& ui_;
  std::string home_;
  SettingsStore settings_;
  AppContext ctx_;
  MainWindowParts parts_;
  QTimer timer1_;
  QTimer timer2_;
  bool exited_ = false;
};

// Connects the parts: the buttons to their handlers, the handlers' reports to the frames, and
// the order in which one event runs the others.
void WireMainWindow(MainWindow& window, MainWindowParts& parts);

}  // namespace kestrin
