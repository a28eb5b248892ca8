/*
 * Turns the program's arguments into one CommandLine and answers the questions that need no
 * display: the text of `list`, which application folder to use, where an installed program keeps
 * its bundled files, and copying those files into a folder. ParseCommandLine reads the arguments
 * in order and stops at the first refusal. A command word fixes the action, and only after it are
 * the options that command takes (--newest, --log, --zoom, --size, --png) accepted.
 * BundledFilesFolder finds the files an installed program brings, and CopyMissingBundledFiles
 * copies into a folder only those it lacks.
 */
#include "app/command_line.h"

#include "base/app_folder.h"
#include "base/file_util.h"
#include "base/utf8_text.h"
#include "logs/log_list.h"

namespace kestrin {

namespace fs = std::filesystem;

std::string UsageText() {
  return "usage: kestrin [--folder DIR] [--help | --version | list | update HEADER LONG |\n"
         "               render [--newest | --log N] [--zoom HH:MM-HH:MM] [--size WxH] --png FILE"
         " |\n"
         "               summary [--newest | --log N]]\n"
         "\n"
         "With no arguments Kestrin opens its window. The commands need no display and never\n"
         "ask a question; they end with exit code 0, or say why not on standard error.\n"
         "  list                print the library's logs, newest first, one a line\n"
         "  update HEADER LONG  import the receiver's header file (DreamLog.txt) and long log\n"
         "                      (DreamLogLong.csv) into the library, as Update does\n"
         "  render              draw a log's plot with its panel, as the window shows it, into\n"
         "                      the PNG file FILE; the newest log unless --log N (N as list\n"
         "                      numbers them, 1 the newest); --zoom the part between two UTC\n"
         "                      times; --size the window's size in pixels\n"
         "  summary             print the summary of a log (the newest unless --log N)\n"
         "  --folder DIR        use DIR as the application folder (settings, log library,\n"
         "                      pictures)\n"
         "  --version           print the version and the application folder, and end\n"
         "  --help              print this text, and end\n";
}

namespace {

// A whole number of at most nine digits, no sign.
std::optional<int> SmallNumber(std::string_view t) {
  // The nine-digit limit keeps the result at most 999999999, inside a 32-bit int, so the loop
  // below cannot overflow; an empty text is no number.
  if (t.empty() || t.size() > 9) return std::nullopt;
  int n = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return std::nullopt;
    // Digits are folded from the left: "042" gives 0, 4, then 42, so leading zeros are accepted.
    n = n * 10 + (c - '0');
  }
  return n;
}

// "HH:MM", 00:00 to 23:59.
bool IsClockTime(std::string_view t) {
  // The hour and the minute must be exactly two digits each, around a colon at index 2: "7:05" and
  // "07:5" fail on length, "24:00" and "12:60" on range.
  if (t.size() != 5 || t[2] != ':') return false;
  const auto h = SmallNumber(t.substr(0, 2)), m = SmallNumber(t.substr(3, 2));
  return h && m && *h < 24 && *m < 60;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine c;
  using Action = CommandLine::Action;
  bool told = false;    // --help or --version given
  bool newest = false;  // --newest given
  // The value after an option, or the refusal.
  // An option's value never starts with '-': "--png --newest" is a forgotten file name, not a
  // file called "--newest" (a file of that name is still "./--newest").
  auto value_of = [&](size_t& i, const char* why) -> std::optional<std::string> {
    // An option at the end of the arguments, or followed by an empty or dash-led word, sets the
    // error and leaves i unchanged; the error check at the end of the loop then ends parsing.
    // Otherwise i is moved past the value, so the loop does not read the value again as an
    // argument.
    if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1].front() == '-') {
      c.error = why;
      return std::nullopt;
    }
    return args[++i];
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // This is computed before the argument is handled. In `render --newest`, the word `render`
    // sets the action and only the next word sees picks_log as true. In `--newest render`,
    // --newest falls through to the unknown-argument refusal.
    const bool picks_log = c.action == Action::kRender || c.action == Action::kSummary;
    if (a == "--help" || a == "-h") {
      // The action is still overwritten here, but the error set here ends parsing at the check at
      // the bottom of the loop.
      if (told) c.error = "--help and --version exclude each other";
      c.action = CommandLine::Action::kHelp;
      told = true;
    } else if (a == "--version") {
      if (told) c.error = "--help and --version exclude each other";
      c.action = CommandLine::Action::kVersion;
      told = true;
    } else if (a == "--folder") {
      if (c.folder) {
        c.error = "--folder is given twice";
      } else if (auto f = value_of(i, "--folder needs a folder")) {
        c.folder = *f;
      }
    } else if (a == "list" && c.action == Action::kWindow && !told) {
      c.action = Action::kList;
    } else if (a == "update" && c.action == Action::kWindow && !told) {
      c.action = Action::kUpdate;
      // Both file names must follow directly and must not begin with '-', so `update a.txt
      // --folder x` is refused rather than taking --folder as the long log.
      if (i + 2 >= args.size() || args[i + 1].empty() || args[i + 2].empty() ||
          args[i + 1].front() == '-' || args[i + 2].front() == '-') {
        c.error = "update needs the header file and the long log";
      } else {
        c.header = args[++i];
        c.long_log = args[++i];
      }
    } else if (a == "render" && c.action == Action::kWindow && !told) {
      c.action = Action::kRender;
    } else if (a == "summary" && c.action == Action::kWindow && !told) {
      c.action = Action::kSummary;
    } else if (a == "--newest" && picks_log) {
      // newest is kept only to refuse a repeat or a mix with --log; it leaves log_number empty.
      if (newest || c.log_number) c.error = "--newest and --log name one log together";
      newest = true;
    } else if (a == "--log" && picks_log) {
      if (newest || c.log_number) {
        c.error = "--newest and --log name one log together";
      } else if (auto n = value_of(i, "--log needs the log's number (1 the newest)")) {
        // A sign never arrives here, because value_of refuses a leading '-'. "0" and "7x" are
        // refused below, and "007" is taken as 7.
        c.log_number = SmallNumber(*n);
        if (!c.log_number || *c.log_number < 1) {
          c.error = "--log needs the log's number as list shows it (1 the newest): " + *n;
        }
      }
    } else if (a == "--zoom" && c.action == Action::kRender) {
      if (c.zoom_start) {
        c.error = "--zoom is given twice";
      } else if (auto z = value_of(i, "--zoom needs two times, HH:MM-HH:MM")) {
        // The value splits at its first dash: "22:15-23:40" gives "22:15" and "23:40". Each side
        // is only checked to be a clock time.
        const size_t dash = z->find('-');
        if (dash == std::string::npos || !IsClockTime(z->substr(0, dash)) ||
            !IsClockTime(z->substr(dash + 1))) {
          c.error = "--zoom needs two UTC times, HH:MM-HH:MM: " + *z;
        } else {
          c.zoom_start = z->substr(0, dash);
          c.zoom_stop = z->substr(dash + 1);
        }
      }
    } else if (a == "--size" && c.action == Action::kRender) {
      if (c.width) {
        c.error = "--size is given twice";
      } else if (auto s = value_of(i, "--size needs the window's size, WxH")) {
        // "1280x720" splits at its first lower-case 'x' into 1280 and 720; with no 'x', both are
        // empty and the size is refused.
        const size_t x = s->find('x');
        const auto w = x == std::string::npos ? std::nullopt : SmallNumber(s->substr(0, x));
        const auto h = x == std::string::npos ? std::nullopt : SmallNumber(s->substr(x + 1));
        // Beyond this a picture of the window is tens of megabytes and no screen shows it.
        constexpr int kLargest = 8192;
        if (!w || !h || *w < 1 || *h < 1 || *w > kLargest || *h > kLargest) {
          c.error = "--size needs the window's size in pixels, WxH, at most 8192x8192: " + *s;
        } else {
          c.width = *w;
          c.height = *h;
        }
      }
    } else if (a == "--png" && c.action == Action::kRender) {
      // png is a plain string, so empty means not given; value_of never yields an empty value.
      if (!c.png.empty()) {
        c.error = "--png is given twice";
      } else if (auto f = value_of(i, "--png needs the picture's file")) {
        c.png = *f;
      }
    } else {
      c.error = "unknown argument: " + a;
    }
    // Parsing stops at the first error, so the message names the first refused argument and later
    // ones are never looked at.
    if (!c.error.empty()) return c;
  }
  // This is checked after the loop because --png may come anywhere after `render`.
  if (c.action == Action::kRender && c.png.empty()) c.error = "render needs --png FILE";
  return c;
}

std::string ListText(const fs::path& folder, std::string* problem) {
  const AppFolder app(folder);
  // A missing or unreadable header file and a library with no entries get the same message.
  const std::optional<std::string> headers = ReadWholeFile(app.Path(file_names::kLogHeaders));
  if (!headers || LogListEntries(*headers).empty()) {
    *problem = "no log library in " + folder.string() + " (import logs with Update first)";
    return {};
  }
  std::vector<std::string> entries = LogListEntries(*headers);
  std::string out;
  // Walking the entries backwards prints the last one first, which gives the newest-first order
  // that --log N numbers from.
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) out += AsUtf8(*it) + "\n";
  return out;
}

fs::path ChooseAppFolder(const std::optional<std::string>& folder_option,
                         const fs::path& program_folder, bool program_folder_writable,
                         bool system_install, const std::string& xdg_data_home,
                         const std::string& home) {
  // fs::absolute resolves a relative --folder against the current directory at this point.
  if (folder_option) return fs::absolute(*folder_option);
  // Installed for the whole system, the program's folder is the system's even where it can be
  // written (by root): settings and logs are the user's.
  if (program_folder_writable && !system_install) return program_folder;
  // The XDG base directory rules: a relative $XDG_DATA_HOME is no setting at all.
  const fs::path data = !xdg_data_home.empty() && fs::path(xdg_data_home).is_absolute()
                            ? fs::path(xdg_data_home)
                            : fs::path(home) / ".local" / "share";
  // With no XDG_DATA_HOME and the home "/home/op", this gives /home/op/.local/share/Kestrin.
  return data / "Kestrin";
}

std::optional<fs::path> BundledFilesFolder(const fs::path& program_folder,
                                           const fs::path& from_program) {
  // lexically_normal folds the ".." away without touching the disk: /opt/k/bin with
  // ../share/kestrin gives /opt/k/share/kestrin.
  const fs::path bundle = (program_folder / from_program).lexically_normal();
  std::error_code ec;
  // The About picture marks a bundle. When it is not a regular file there, or it cannot be
  // checked, no bundle is reported.
  if (!fs::is_regular_file(bundle / file_names::kAboutPicture, ec)) return std::nullopt;
  return bundle;
}

bool CopyMissingBundledFiles(const fs::path& bundle, const fs::path& folder, std::string* problem) {
  // The files that come with the program, and nothing else of the folder they lie in (a
  // portable install's folder also holds the program and the settings of whoever wrote it).
  auto bundled = [](const fs::path& relative) {
    // Only the first element of the path relative to the bundle is compared, so everything under
    // help/ counts as bundled, while other top-level names are passed over.
    const std::string first = relative.begin()->string();
    return first == file_names::kClickSound || first == file_names::kAboutPicture ||
           first == "help";
  };
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(bundle, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    // A top-level entry that is not bundled is skipped, and when it is a folder its contents are
    // not walked into.
    if (!bundled(fs::relative(it->path(), bundle, ec)) && !ec) {
      if (it->is_directory(ec)) it.disable_recursion_pending();
      continue;
    }
    // Folders such as help/ are walked into but not copied themselves; create_directories below
    // makes them as their files arrive.
    if (!it->is_regular_file(ec)) continue;
    const fs::path to = folder / fs::relative(it->path(), bundle, ec);
    if (ec) break;
    // A file already in the folder is never replaced, so the user's own version of a sound or help
    // page is kept.
    if (fs::exists(to, ec)) continue;
    fs::create_directories(to.parent_path(), ec);
    // Copied to a scratch name first: a copy cut short is never taken for the file.
    const fs::path scratch = to.string() + ".part";
    // overwrite_existing lets a .part left by an earlier copy that was cut short be written over.
    if (!ec) fs::copy_file(it->path(), scratch, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::rename(scratch, to, ec);
    if (ec) {
      // Reusing ec here means a failed removal of the scratch file does not change the outcome;
      // the problem names the target and its source, without the system's reason.
      fs::remove(scratch, ec);
      *problem = "the file " + to.string() + " could not be copied from " + it->path().string();
      return false;
    }
  }
  // An error while walking the bundle ends the loop without a message of its own, so it is
  // reported here with the system's reason.
  if (ec) {
    *problem = "the files of " + bundle.string() + " could not be read: " + ec.message();
    return false;
  }
  return true;
}

}  // namespace kestrin
