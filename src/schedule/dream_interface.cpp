/*
 * Kestrin's side of the Dream receiver program. Dream's four locations are read from and written
 * to a quoted field list. Dream.ini is edited line by line in memory and rewritten through a
 * scratch file, and it is copied to and back from a backup in the same folder. The running Dream
 * is found, started and asked to close through UiServices, by its window title. DreamFolder
 * locates Dream.ini and its backup, while `program` and DreamFolder together decide which file is
 * started and which window owner counts as ours; the process id StartDream returns is what
 * IsOurDream matches first.
 */
#include "schedule/dream_interface.h"

#include <optional>
#include <system_error>

#include "base/app_folder.h"
#include "base/field_list.h"
#include "base/file_util.h"
#include "base/text_util.h"
#include "base/ui_services.h"

namespace kestrin {

namespace fs = std::filesystem;
using text::StartsWith;

// On Windows `home` is unused and fixed paths come back. Elsewhere a slash is added when `home`
// lacks one, so "/home/u" and "/home/u/" both give "/home/u/Dream/".
DreamSettings DefaultDreamSettings(const std::string& home) {
#ifdef _WIN32
  (void)home;
  return {"C:\\Dream\\DreamLog.txt", "C:\\Dream\\DreamLogLong.csv", "C:\\Dream\\", "Dream.exe"};
#else
  std::string base = home;
  if (base.empty() || base.back() != '/') base += '/';
  base += "Dream/";
  return {base + "DreamLog.txt", base + "DreamLogLong.csv", base, "dream"};
#endif
}

std::string DreamSettingsText(const DreamSettings& s) {
  std::string out;
  // The order of the four lines must match the slot order ReadDreamSettings fills, or values land
  // in the wrong fields.
  FieldListWriter w(&out);
  w.TextLine(s.header_path);
  w.TextLine(s.long_log_path);
  w.TextLine(s.DreamFolder);
  w.TextLine(s.program);
  return out;
}

DreamSettings ReadDreamSettings(const AppFolder& folder) {
  DreamSettings s;
  auto text = ReadWholeFile(folder.Path(file_names::kDreamSettings));
  // A missing or unreadable file gives all-empty settings, not an error.
  if (!text) return s;
  FieldListReader r(*text);
  std::string_view v;
  std::string* slots[] = {&s.header_path, &s.long_log_path, &s.DreamFolder, &s.program};
  for (std::string* slot : slots) {
    // A file with fewer than four values leaves the later fields empty; values after the fourth
    // are never read.
    if (!r.Next(&v)) break;
    slot->assign(v);
  }
  return s;
}

namespace {

// Dream.ini in `dream_folder`, whatever the letter case of its name.
fs::path DreamIniPath(const fs::path& dream_folder) {
  return AppFolder(dream_folder).Path(kDreamIni);
}

}  // namespace

std::string FixDreamIniText(const std::string& text, bool* changed) {
  std::string out;
  out.reserve(text.size() + 16);
  bool any = false;
  size_t pos = 0;
  // Each pass copies one line and its end, and `pos` moves past them, so the output is the input
  // rebuilt piece by piece.
  while (pos < text.size()) {
    // Lines end in LF, CR LF or a lone CR; each keeps its own line end.
    size_t content_end = text.find_first_of("\r\n", pos);
    size_t next;
    if (content_end == std::string::npos) {
      content_end = next = text.size();
    } else if (text[content_end] == '\r' && content_end + 1 < text.size() &&
               text[content_end + 1] == '\n') {
      // A CR directly followed by LF is one line end of two bytes; a CR at the very end of the
      // text is a line end of one byte.
      next = content_end + 2;
    } else {
      next = content_end + 1;
    }
    std::string_view line(text.data() + pos, content_end - pos);
    std::string_view line_end(text.data() + content_end, next - content_end);

    size_t lead = line.find_first_not_of(" \t");
    // A line of only blanks gets an empty body, never matches a key, and is copied unchanged.
    std::string_view body = lead == std::string_view::npos ? std::string_view() : line.substr(lead);
    // The test is on the start of the trimmed body, so a key such as "delayed" is rewritten too. A
    // rewritten line loses its leading blanks.
    if (StartsWith(body, "startlog") || StartsWith(body, "delay")) {
      // Without "=", find gives npos and the whole body becomes the key. Blanks before "=" are
      // trimmed next, so "startlog = 1" becomes "startlog=0".
      std::string_view key = body.substr(0, body.find('='));
      while (!key.empty() && (key.back() == ' ' || key.back() == '\t')) key.remove_suffix(1);
      std::string replaced = std::string(key) + "=0";
      // A change counts only when the rebuilt text differs: "startlog=0" stays unchanged, while "
      // delay=0" becomes "delay=0" and counts.
      if (replaced != line) any = true;
      out += replaced;
    } else {
      out += line;
    }
    out += line_end;
    pos = next;
  }
  // `changed` may be null when the caller only wants the text.
  if (changed) *changed = any;
  return out;
}

DreamIniFix FixDreamIni(const fs::path& dream_folder) {
  // An empty folder or an unreadable Dream.ini is kSkipped; only a failed write is kFailed.
  if (dream_folder.empty()) return DreamIniFix::kSkipped;
  fs::path ini = DreamIniPath(dream_folder);
  auto text = ReadWholeFile(ini);
  if (!text) return DreamIniFix::kSkipped;
  bool changed = false;
  std::string fixed = FixDreamIniText(*text, &changed);
  // kUnchanged means the file is not touched at all.
  if (!changed) return DreamIniFix::kUnchanged;
  // Not dream.tmp: that name holds the backup of a scheduled run and must survive the fix.
  fs::path scratch = ini;
  // The scratch name is the ini path with a suffix added, so it sits in the same folder as
  // Dream.ini.
  scratch += ".kestrin-new";
  return WriteFileAtomic(ini, fixed, scratch) ? DreamIniFix::kRewritten : DreamIniFix::kFailed;
}

bool BackupDreamIni(const fs::path& dream_folder) {
  if (dream_folder.empty()) return false;
  auto text = ReadWholeFile(DreamIniPath(dream_folder));
  if (!text) return false;
  // Each backup overwrites whatever dream.tmp held before.
  return WriteFileAtomic(AppFolder(dream_folder).Path(kDreamIniBackup), *text);
}

bool RestoreDreamIni(const fs::path& dream_folder) {
  if (dream_folder.empty()) return false;
  auto text = ReadWholeFile(AppFolder(dream_folder).Path(kDreamIniBackup));
  if (!text) return false;
  // The backup text goes over Dream.ini; dream.tmp itself is left in place.
  return WriteFileAtomic(DreamIniPath(dream_folder), *text);
}

bool DreamIsRunning(UiServices& ui) { return ui.WindowExists(kDreamWindowTitle); }

namespace {

// The configured program as a file Kestrin can find: a path, or a file in DreamFolder.
std::optional<fs::path> ConfiguredProgramFile(const DreamSettings& settings) {
  const fs::path program(settings.program);
  // A program given with a folder part is taken as it stands, without checking that it exists. A
  // bare name counts only when that file exists in DreamFolder.
  if (program.has_parent_path()) return program;
  if (settings.DreamFolder.empty()) return std::nullopt;
  fs::path in_folder = fs::path(settings.DreamFolder) / program;
  if (FExists(in_folder)) return in_folder;
  return std::nullopt;
}

fs::path Resolved(const fs::path& p) {
  std::error_code ec;
  // weakly_canonical resolves the part of the path that exists. When it fails, the lexically
  // normalized path is compared instead, so the comparison still runs.
  fs::path r = fs::weakly_canonical(p, ec);
  return ec ? p.lexically_normal() : r;
}

}  // namespace

bool IsOurDream(const WindowOwner& owner, const DreamSettings& settings, std::int64_t started_pid) {
  // A process-id match decides first. Because `owner.pid` must be positive, a `started_pid` of 0
  // never matches.
  if (owner.pid > 0 && owner.pid == started_pid) return true;
  if (owner.program.empty() || settings.program.empty()) return false;
  if (auto file = ConfiguredProgramFile(settings)) {
    return Resolved(*file) == Resolved(owner.program);
  }
  // With no findable file only the file names compare, so an owner at "/usr/bin/dream" matches the
  // setting "dream".
  return fs::path(owner.program).filename() == fs::path(settings.program).filename();
}

DreamStop StopDream(UiServices& ui, const DreamSettings& settings, std::int64_t started_pid) {
  std::optional<WindowOwner> owner = ui.OwnerOfWindow(kDreamWindowTitle);
  if (!owner) return DreamStop::kNoWindow;
  if (!IsOurDream(*owner, settings, started_pid)) return DreamStop::kNotOurs;
  // A quit request that fails also reports kNoWindow.
  return ui.AskWindowToQuit(kDreamWindowTitle) ? DreamStop::kAsked : DreamStop::kNoWindow;
}

std::vector<std::string> DreamArguments(const std::string& frequency_khz, bool extra_g) {
  // Only 1 to 6 digits pass; "" or "7200.5" give no arguments at all.
  if (frequency_khz.empty() || frequency_khz.size() > 6) return {};
  for (char c : frequency_khz) {
    if (c < '0' || c > '9') return {};
  }
  std::vector<std::string> args = {"-r", frequency_khz, "-l", "15"};
  if (extra_g) {
    args.push_back("-g");
    args.push_back("1");
  }
  return args;
}

std::int64_t StartDream(UiServices& ui, const DreamSettings& settings,
                        const std::vector<std::string>& arguments) {
  // An empty program name returns 0, the same as a start that failed.
  if (settings.program.empty()) return 0;
  std::string program = settings.program;
  fs::path in_folder = fs::path(settings.DreamFolder) / settings.program;
  // The copy in DreamFolder is used only when it exists; otherwise the bare name goes to
  // StartProgram. DreamFolder is the working folder in both cases.
  if (!settings.DreamFolder.empty() && FExists(in_folder)) program = in_folder.string();
  return ui.StartProgram(program, arguments, settings.DreamFolder);
}

}  // namespace kestrin
