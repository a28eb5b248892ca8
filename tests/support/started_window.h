#pragma once
// The widget tests' usual start: a library written into a fresh folder, the main window loaded
// and shown on it, Show Logs pressed and one log selected as the user would, and the messages
// of that start put aside.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "support/main_window_harness.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"

namespace kestrin::testing {

class StartedWindow : public ::testing::Test {
 protected:
  // `write` fills the folder; `row` is the list row selected; without a sites list the offer
  // to fetch one is declined before it is made.
  void Start(const std::function<void(const TempFolder&)>& write, int row = 0) {
    write(dir);
    h = std::make_unique<MainWindowHarness>(dir, ui);
    h->OpenAndSelect(row, false);
    ui.messages.clear();
  }

  TempFolder dir;
  ScriptedUi ui;
  std::unique_ptr<MainWindowHarness> h;
};

}  // namespace kestrin::testing
