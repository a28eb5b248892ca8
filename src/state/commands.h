#pragma once
// Which controls the user can press at the moment. Handlers decide it by name; the main window
// mirrors it onto its buttons, one way, and nothing reads it back from a button.

#include <array>
#include <functional>
#include <initializer_list>
#include <vector>

namespace kestrin {

enum class Command {
  kPlot,             // Command1 (hidden)
  kShowLogs,         // Command3 "Sho&w Logs"
  kGetSite,          // Command4 (hidden)
  kSaveLog,          // Command5
  kLoadLog,          // Command6
  kZoomIn,           // Command7
  kRestore,          // Command8
  kTrimEnds,         // Command10
  kLogLong,          // Command11 (hidden)
  kUpdate,           // Command12
  kSummary,          // Command15
  kScreenshot,       // Command16
  kSLevels,          // Command17
  kAddText,          // Command19
  kAutoPlotStarter,  // Command21 (hidden)
  kPublish,          // Command22
  kAutoPlot,         // Command23
  kCompareLog,       // Command24
  kMainLog,          // Command27
  kPrintPlot,        // Command28
  kSetEvent,         // Command25
  kZoomStart,        // Text2
  kZoomStop,         // Text3
  kLogList,          // List1
  kSiteList,         // List2
  kSnrTrace,         // Check3
  kDelayTrace,       // Check1
  kDopplerTrace,     // Check2
  kAudioTrace,       // Check4
  kThick,            // Option1
  kThin,             // Option2
  kRough,            // Option3
  kSmooth,           // Option4
  kThinWidth,        // Label181: a click switches the thin pen's width
  kCount
};

class CommandStates {
 public:
  // Every control can be pressed at first, except "Print Plot" (a white background only).
  CommandStates();

  bool Enabled(Command c) const { return enabled_[Index(c)]; }
  void Enable(Command c, bool on = true);
  void Enable(std::initializer_list<Command> commands, bool on = true);
  void Disable(Command c) { Enable(c, false); }
  void Disable(std::initializer_list<Command> commands) { Enable(commands, false); }

  // Called with each command whose state changed.
  void OnChanged(std::function<void(Command, bool)> listener) {
    listeners_.push_back(std::move(listener));
  }

 private:
  static size_t Index(Command c) { return static_cast<size_t>(c); }
  std::array<bool, static_cast<size_t>(Command::kCount)> enabled_{};
  std::vector<std::function<void(Command, bool)>> listeners_;
};

}  // namespace kestrin
