#include "schedule/event_import.h"

#include "base/app_folder.h"
#include "base/field_list.h"
#include "base/file_util.h"
#include "base/text_util.h"
#include "logs/header_extraction.h"
#include "logs/library_update.h"

namespace kestrin {

EventHeaderImport ImportEventHeaders(const AppFolder& folder, const std::string& header_path) {
  using Outcome = EventHeaderImport::Outcome;
  EventHeaderImport result;
  if (!FExists(header_path)) return result;
  // An update this run could not finish goes first: its files are the ones a new one stages.
  if (LibraryCommitPending(folder) &&
      FinishLibraryCommit(folder, &result.problem) == LibraryRecovery::kUnfinished) {
    result.outcome = Outcome::kLibraryBusy;
    return result;
  }
  result.problem.clear();
  LibraryUpdate update(folder);
  const HeaderStaging headers = update.StageHeaderFile(header_path);
  if (headers.read_failed) return result;
  if (headers.write_failed) {
    result.outcome = Outcome::kNotWritten;
    return result;
  }
  if (headers.minute_lines == 0) {
    result.outcome = Outcome::kNoLogs;
    return result;
  }
  LibraryCommit commit = update.Commit();
  if (commit.outcome == CommitOutcome::kNothingChanged) {
    result.outcome = Outcome::kNotWritten;
    result.problem = commit.reason;
    return result;
  }
  // An unfinished commit stands for the next start or update, which finish it: the headers
  // count as imported.
  result.outcome = Outcome::kImported;
  result.problem = commit.reason;
  result.logs = headers.minute_lines;
  return result;
}

std::vector<std::string> DreamIniValues(const std::string& ini_text) {
  std::vector<std::string> values;
  FieldListReader r(ini_text);
  std::string_view v;
  while (r.Next(&v)) values.emplace_back(v);
  return values;
}

std::string StartlogRepair(const std::string& value) {
  if (!text::StartsWith(value, "startlog=")) return "";
  return value.substr(0, 9) + "0";
}

}  // namespace kestrin
