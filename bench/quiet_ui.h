#pragma once
// The platform for benchmarks of the main window: it answers every question with OK, opens
// nothing and finds no Dream.

#include <string>
#include <vector>

#include "base/ui_services.h"

namespace kestrin::bench {

class QuietUi : public kestrin::UiServices {
 public:
  kestrin::MsgAnswer MessageBox(const std::string&, const std::string&, kestrin::MsgButtons,
                                kestrin::MsgIcon) override {
    return kestrin::MsgAnswer::kOk;
  }
  // An empty path, as if the dialog were cancelled.
  std::string OpenFileDialog(const std::string&, const std::string&) override { return {}; }
  void Beep() override {}
  void Yield() override {}
  // No window is ever found, and none can be asked to quit.
  bool WindowExists(const std::string&) override { return false; }
  bool AskWindowToQuit(const std::string&) override { return false; }
  std::optional<kestrin::WindowOwner> OwnerOfWindow(const std::string&) override {
    return std::nullopt;
  }
  std::int64_t StartProgram(const std::string&, const std::vector<std::string>&,
                            const std::string&) override {
    return 0;
  }
  void SetAlwaysOnTop(const std::string&, bool) override {}
  // Always reports the lock as acquired, whatever the name.
  kestrin::InstanceLock AcquireInstanceLock(const std::string&) override {
    return kestrin::InstanceLock::kAcquired;
  }
  kestrin::Download DownloadToFile(const std::string&, const std::string&,
                                   unsigned long long) override {
    return {};
  }
  bool OpenWebAddress(const std::string&) override { return false; }
  kestrin::PrintResult PrintPicture(const std::string&) override {
    return kestrin::PrintResult::kNoPrinter;
  }
  void SetClipboardText(const std::string&) override {}
  void PlaySound(const std::string&) override {}
  bool PowerOff() override { return false; }
  // The time and date are fixed, so they are the same on every run.
  kestrin::LocalTime Now() override { return {}; }
  std::string ShortDateToday() override { return "12/12/2026"; }
};

}  // namespace kestrin::bench
