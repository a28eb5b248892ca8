#pragma once
// What the scheduled event reads once Dream has begun its log: the header file Dream now
// writes, taken into the log library on its own (the long log follows when auto plot starts).

#include <string>
#include <vector>

namespace kestrin {

class AppFolder;

struct EventHeaderImport {
  enum class Outcome {
    kImported,
    kUnreadable,   // the header file could not be read
    kNoLogs,       // it holds no header block of a receiver log
    kLibraryBusy,  // an earlier update could not be finished (`problem` says why)
    kNotWritten,   // the library could not be written (`problem` says why)
  };
  Outcome outcome = Outcome::kUnreadable;
  int logs = 0;  // the "Logs:" count of the header file
  std::string problem;
};

// The header file's logs become the library's DreamLogHeaders.txt, through the library's own
// transaction. Its bitrate_log.txt is written from the same file in the same commit, so the two
// files of the header half never describe different logs. The long-log half stays as it was.
EventHeaderImport ImportEventHeaders(const AppFolder& folder, const std::string& header_path);

// The values of Dream.ini read as a field list (lines split at commas, quotes removed), as the
// repair lists them.
std::vector<std::string> DreamIniValues(const std::string& ini_text);

// The repair's proposal for a "startlog=" value: its first 9 characters followed by "0".
// "" for a value that is no startlog value.
std::string StartlogRepair(const std::string& value);

}  // namespace kestrin
