#pragma once
// The main window for widget tests: built in a temporary application folder with a scripted
// UiServices, its parts at hand, and its controls found by their given names in the frame that
// owns them.

#include <gtest/gtest.h>

#include <QLabel>
#include <QString>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "app/ui/main_window.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"

namespace kestrin::testing {

class MainWindowHarness {
 public:
  MainWindowHarness(const TempFolder& dir, UiServices& ui, std::string home = "/home/x");

  MainWindow& window() { return *window_; }
  MainWindowParts& parts() { return window_->parts(); }
  SettingsStore& settings() { return window_->settings(); }

  // The window loaded and shown, the library listed and the log at list row `row` selected,
  // as the user would; with no sites list the update of it is not offered.
  void OpenAndSelect(int row, bool offer_sites_update = true);
  // Show Logs, and the list's mode, as the user sets them.
  void ShowLogs();
  void SetCompareMode(bool compare);

  // The main window's frames, each of which owns its controls.
  std::vector<QWidget*> Frames();

  // The control of that name in the frame that owns it; the test fails unless exactly one
  // frame of the main window has a control of that name.
  template <typename T = QWidget>
  T* Control(const QString& name) {
    std::vector<T*> found;
    for (QWidget* frame : Frames()) {
      if (frame->objectName() == name) {
        if (auto* t = qobject_cast<T*>(frame)) found.push_back(t);
      }
      if (T* t = frame->findChild<T*>(name)) found.push_back(t);
    }
    EXPECT_EQ(found.size(), 1u) << name.toStdString();
    return found.empty() ? nullptr : found.front();
  }
  QLabel* Label(const QString& name) { return Control<QLabel>(name); }
  QString Text(const QString& name);

 private:
  std::unique_ptr<MainWindow> window_;
};

}  // namespace kestrin::testing
