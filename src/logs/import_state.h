#pragma once
// The log update: the lamps of the two library halves, the long log last imported, and what a
// running import must know.

#include <cstdint>
#include <optional>
#include <string>

namespace kestrin {

// RED = no files, YELLOW = files of an earlier run, GREEN = updated in this run.
enum class Lamp { kRed, kYellow, kGreen };

struct ImportState {
  Lamp headers_lamp = Lamp::kRed;  // Label83
  Lamp loglong_lamp = Lamp::kRed;  // Label84
  // The count shown beside "Logs:": the header file's logs after its step, the list's after
  // Show Logs; none while an update starts.
  std::optional<int> logs_count;
  bool logs_caption_enabled = true;  // "Logs:"
  // The long log's size as the frame shows it while importing, and the megabytes left.
  std::string size_text;
  std::string file_size_text;
  std::string remaining_text;
  std::string CsvPathAndName;  // the long log last imported (the hidden Label143)
  std::string AutoPlotItem;    // list item of the row after the long log's last heading row
  // Where the library's newest log begins in compress.txt, as the last import wrote it, for a
  // selection of the newest log that need not read the logs before it. Only while compress.txt
  // has the size and the logs that import gave it.
  struct NewestLog {
    std::uint64_t offset = 0;
    std::uint64_t library_bytes = 0;
    int logs = 0;
  };
  std::optional<NewestLog> newest_log;
  int CoordWarningMuted = 0;  // 1 mutes the site lookup's warning about the log's errors
  bool coord_warning_shown = false;
  std::string other_log_file;  // the SoDiRa or DRM Software Radio file chosen
  std::uint64_t other_log_size = 0;
  std::string other_log_folder;
  std::string other_rx_software;  // DRM Software Radio: the file's line 3 and line 4
  std::string other_rx_version;
  // A long import runs (and yields to other events); a close waits for it to stop.
  bool import_running = false;
  bool cancel_import = false;
  bool close_after_import = false;
};

}  // namespace kestrin
