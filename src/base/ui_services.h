#pragma once
// Everything the program's logic asks of the platform goes through this one interface, so the
// logic runs the same in the program (QtUiServices) and in tests (ScriptedUi), and no test
// ever shows a real modal dialog or reaches the operating system.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kestrin {

enum class MsgButtons { kOk, kOkCancel, kYesNo };
enum class MsgIcon { kNone, kInformation, kWarning, kQuestion };
enum class MsgAnswer { kOk, kCancel, kYes, kNo };
enum class InstanceLock {
  kAcquired,
  kAnotherCopyRuns,
  kFolderNotWritable,
  // The lock of a copy that ended without closing is there, and the folder cannot be written,
  // so it could not be taken over: no other copy runs.
  kStaleLockKept,
};
enum class PrintResult { kPrinted, kNoPrinter, kFailed };

// What a download came to.
struct Download {
  enum class Outcome {
    kSaved,          // the server answered 200 with at most the bytes allowed: in the file
    kNoConnection,   // no answer (no network, no such host, a time-out)
    kNotWebAddress,  // not an http or https address with a host
    kHttpError,      // the server answered with another status
    kTooLarge,       // more bytes than allowed
    kNotWritten,     // the file could not be written
  };
  Outcome outcome = Outcome::kNoConnection;
  int http_status = 0;  // the server's status, when it answered
  explicit operator bool() const { return outcome == Outcome::kSaved; }
};

// The process a top-level window belongs to, as far as the platform can tell.
struct WindowOwner {
  std::int64_t pid = 0;  // 0: not known
  std::string program;   // the path of the process's executable, "" when not known
};

// Local wall-clock time, as the user's clock shows it.
struct LocalTime {
  int year = 2000;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

class UiServices {
 public:
  virtual ~UiServices() = default;

  // Modal message box. Texts are bytes as the program holds them (UTF-8 or Latin-1); line
  // breaks are "\r\n" or "\n".
  virtual MsgAnswer MessageBox(const std::string& text, const std::string& title,
                               MsgButtons buttons, MsgIcon icon) = 0;

  // File-open dialog. `filter` is "description|pattern|description|pattern..."; returns the
  // chosen path or "" when the user cancels.
  virtual std::string OpenFileDialog(const std::string& filter, const std::string& title) = 0;

  virtual void Beep() = 0;

  // Let pending events run during a long loop.
  virtual void Yield() = 0;

  // Top-level windows of any program, found by their exact title.
  virtual bool WindowExists(const std::string& title) = 0;
  // Asks the window to close as its own close box would. False when none was found.
  virtual bool AskWindowToQuit(const std::string& title) = 0;
  // Who owns the window of that title: none when there is no such window; a window whose
  // process the platform does not name has an owner with pid 0 and no program.
  virtual std::optional<WindowOwner> OwnerOfWindow(const std::string& title) = 0;

  // Starts `program` with `arguments` in `folder`, without a shell. The caller's own working
  // folder stays as it is. Returns the started process's id, 0 when it could not be started.
  virtual std::int64_t StartProgram(const std::string& program,
                                    const std::vector<std::string>& arguments,
                                    const std::string& folder) = 0;

  // Keeps one of our own windows (by its form name) above the others, or back to normal.
  virtual void SetAlwaysOnTop(const std::string& form_name, bool on_top) = 0;

  // Takes the single-instance lock file at `lock_path`, held until the program ends. Tells
  // apart another running copy holding it and a folder where no lock can be written.
  virtual InstanceLock AcquireInstanceLock(const std::string& lock_path) = 0;

  // Downloads one http or https address to a file, with a time limit and a size limit. No file
  // unless the server answered 200 with at most `max_bytes`.
  virtual Download DownloadToFile(const std::string& url, const std::string& path,
                                  unsigned long long max_bytes) = 0;

  // Opens an http or https address in the user's own web browser. Anything else opens nothing
  // and answers false, as does an address no browser took.
  virtual bool OpenWebAddress(const std::string& address) = 0;
  // Prints a picture file on the default printer: landscape, scaled to fit the page, centred.
  virtual PrintResult PrintPicture(const std::string& picture_path) = 0;

  // Sets the clipboard's text; "" empties it.
  virtual void SetClipboardText(const std::string& text) = 0;
  // Plays a sound file (a WAV) and returns at once.
  virtual void PlaySound(const std::string& path) = 0;
  // Asks the system to turn the computer off (the login manager, which may ask the user or
  // refuse). True when the request was taken.
  virtual bool PowerOff() = 0;

  virtual LocalTime Now() = 0;
  // Today's date in the user's short date form, for "Last used on: ".
  virtual std::string ShortDateToday() = 0;
};

}  // namespace kestrin
