#pragma once
// Test double of UiServices: answers from a script and records every call.

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/ui_services.h"

namespace kestrin::testing {

struct MessageCall {
  std::string text;
  std::string title;
  MsgButtons buttons;
  MsgIcon icon;
};

struct StartCall {
  std::string program;
  std::vector<std::string> arguments;
  std::string folder;
};

class ScriptedUi : public UiServices {
 public:
  // Answers, used in order; an unscripted message box answers OK (or Yes), an unscripted
  // file dialog is cancelled.
  std::deque<MsgAnswer> message_answers;
  std::deque<std::string> file_answers;
  std::set<std::string> windows;  // titles of the windows that "exist"
  // Who owns a window. A window not listed here belongs to the program named as its title in
  // lower case ("Dream" to /usr/bin/dream), run by a process the logic did not start.
  std::map<std::string, WindowOwner> window_owners;
  // A program started opens a window of this title owned by it (a stand-in for Dream); "" for
  // none.
  std::string start_opens_window;
  std::int64_t next_pid = 4242;      // the process id the next successful start gets
  std::set<std::string> held_locks;  // lock files another copy holds
  bool folder_writable = true;
  bool stale_lock_kept = false;  // a crashed copy's lock that the folder will not let go
  bool start_succeeds = true;
  LocalTime now;
  std::string short_date = "12/12/2026";
  std::function<void()> on_yield;          // what the user does while the logic yields
  std::map<std::string, std::string> web;  // what each address serves; others fail
  std::map<std::string, int> web_status;   // an address that answers with this status
  std::vector<std::string> downloads;      // the addresses asked for

  // What the logic asked for.
  std::vector<MessageCall> messages;
  std::vector<std::pair<std::string, std::string>> file_dialogs;  // filter, title
  std::vector<std::string> quit_requests;
  std::vector<StartCall> starts;
  std::map<std::string, bool> on_top;
  std::vector<std::string> opened;  // the web addresses opened in the browser
  // The printer a print reaches (a PDF file in the tests that look at one); none without it.
  std::function<PrintResult(const std::string& picture_path)> printer;
  std::vector<std::string> printed;    // the picture files printed
  std::vector<std::string> clipboard;  // every text set, "" for an emptied clipboard
  std::vector<std::string> sounds;     // the files played
  int beeps = 0;
  int power_offs = 0;  // the computer never goes off in a test
  int yields = 0;

  MsgAnswer MessageBox(const std::string& text, const std::string& title, MsgButtons buttons,
                       MsgIcon icon) override;
  std::string OpenFileDialog(const std::string& filter, const std::string& title) override;
  void Beep() override { ++beeps; }
  void Yield() override {
    ++yields;
    if (on_yield) on_yield();
  }
  bool WindowExists(const std::string& title) override { return windows.count(title) > 0; }
  bool AskWindowToQuit(const std::string& title) override;
  std::optional<WindowOwner> OwnerOfWindow(const std::string& title) override;
  std::int64_t StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                            const std::string& folder) override;
  void SetAlwaysOnTop(const std::string& form_name, bool top) override { on_top[form_name] = top; }
  InstanceLock AcquireInstanceLock(const std::string& lock_path) override;
  Download DownloadToFile(const std::string& url, const std::string& path,
                          unsigned long long max_bytes) override;
  bool OpenWebAddress(const std::string& address) override;
  PrintResult PrintPicture(const std::string& picture_path) override;
  void SetClipboardText(const std::string& text) override { clipboard.push_back(text); }
  void PlaySound(const std::string& path) override { sounds.push_back(path); }
  bool PowerOff() override {
    ++power_offs;
    return true;
  }
  LocalTime Now() override { return now; }
  std::string ShortDateToday() override { return short_date; }
};

}  // namespace kestrin::testing
