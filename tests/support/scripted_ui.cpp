/*
 * Answers each UiServices call from the public script fields, after appending the call to its
 * record, so tests read both what the logic asked and what it was told. Some state carries from
 * call to call: queued answers are used front first, a started program can add a window that later
 * lookups and quit requests see, and an acquired lock refuses the same path afterwards.
 */
#include "support/scripted_ui.h"

#include <cctype>
#include <cstdio>

#include "base/web_address.h"

namespace kestrin::testing {

MsgAnswer ScriptedUi::MessageBox(const std::string& text, const std::string& title,
                                 MsgButtons buttons, MsgIcon icon) {
  messages.push_back({text, title, buttons, icon});
  // Scripted answers come first. Once the queue is empty, a Yes/No box gets Yes and any other box
  // gets Ok.
  if (!message_answers.empty()) {
    MsgAnswer a = message_answers.front();
    message_answers.pop_front();
    return a;
  }
  return buttons == MsgButtons::kYesNo ? MsgAnswer::kYes : MsgAnswer::kOk;
}

std::string ScriptedUi::OpenFileDialog(const std::string& filter, const std::string& title) {
  file_dialogs.emplace_back(filter, title);
  if (file_answers.empty()) return "";
  std::string a = file_answers.front();
  file_answers.pop_front();
  return a;
}

bool ScriptedUi::AskWindowToQuit(const std::string& title) {
  quit_requests.push_back(title);
  // Quitting removes the window, so WindowExists is false afterwards; a title that is not present
  // yields false.
  return windows.erase(title) > 0;
}

std::optional<WindowOwner> ScriptedUi::OwnerOfWindow(const std::string& title) {
  if (!windows.count(title)) return std::nullopt;
  if (auto it = window_owners.find(title); it != window_owners.end()) return it->second;
  std::string program = "/usr/bin/";
  // For example, "SoDiRa" with no listed owner yields pid 1 and /usr/bin/sodira.
  for (char c : title) program += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return WindowOwner{1, program};
}

std::int64_t ScriptedUi::StartProgram(const std::string& program,
                                      const std::vector<std::string>& arguments,
                                      const std::string& folder) {
  starts.push_back({program, arguments, folder});
  // A failed start still appears in starts and leaves next_pid unchanged.
  if (!start_succeeds) return 0;
  const std::int64_t pid = next_pid++;
  if (!start_opens_window.empty()) {
    windows.insert(start_opens_window);
    window_owners[start_opens_window] = WindowOwner{pid, program};
  }
  return pid;
}

Download ScriptedUi::DownloadToFile(const std::string& url, const std::string& path,
                                    unsigned long long max_bytes) {
  using Outcome = Download::Outcome;
  downloads.push_back(url);
  // A scripted status wins over served content for the same address. A body larger than max_bytes
  // is refused, while one of exactly max_bytes is saved.
  if (auto status = web_status.find(url); status != web_status.end()) {
    return {Outcome::kHttpError, status->second};
  }
  auto it = web.find(url);
  if (it == web.end()) return {Outcome::kNoConnection};
  if (it->second.size() > max_bytes) return {Outcome::kTooLarge, 200};
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return {Outcome::kNotWritten, 200};
  std::fwrite(it->second.data(), 1, it->second.size(), f);
  std::fclose(f);
  return {Outcome::kSaved, 200};
}

InstanceLock ScriptedUi::AcquireInstanceLock(const std::string& lock_path) {
  // The checks run in this order: a stale lock is reported before an unwritable folder, and a held
  // path only when both pass.
  if (stale_lock_kept) return InstanceLock::kStaleLockKept;
  if (!folder_writable) return InstanceLock::kFolderNotWritable;
  if (held_locks.count(lock_path)) return InstanceLock::kAnotherCopyRuns;
  held_locks.insert(lock_path);
  return InstanceLock::kAcquired;
}

bool ScriptedUi::OpenWebAddress(const std::string& address) {
  // The same rule as the program's: what is no web address never reaches a browser.
  if (!IsWebAddress(address)) return false;
  opened.push_back(address);
  return true;
}

PrintResult ScriptedUi::PrintPicture(const std::string& picture_path) {
  printed.push_back(picture_path);
  return printer ? printer(picture_path) : PrintResult::kNoPrinter;
}

}  // namespace kestrin::testing
