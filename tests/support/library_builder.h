#pragma once
// A log library as the update leaves it, written for a test: each log's header block in
// DreamLogHeaders.txt, its rows under a column heading in compress.txt and, when the log has
// one, its triple in bitrate_log.txt. Logs are added oldest first, as the receiver writes them.

#include <string>
#include <vector>

#include "base/field_list.h"
#include "logs/sample_row.h"
#include "support/temp_folder.h"

namespace kestrin::testing {

// The header lines of a Dream log as its block holds them, between ">>>>" and "MINUTE".
inline std::vector<std::string> DreamHeader(const std::string& date_time,
                                            const std::string& frequency = "7440",
                                            const std::string& label = "RRI",
                                            const std::string& mode = "A") {
  return {"Dream",
          "Software Version 2.1.1",
          "Starttime (UTC)  " + date_time,
          "Frequency        " + frequency + " kHz",
          "Label            " + label,
          "Bitrate          18.56 kbps",
          "Mode             " + mode,
          "Bandwidth        10 kHz"};
}

struct LibraryLog {
  std::vector<std::string> header;
  std::vector<SampleRow> rows;
  // The log's start date and time and frames code for bitrate_log.txt; none when empty.
  std::string date, time, frames_code;
};

class LibraryBuilder {
 public:
  LibraryBuilder& Add(LibraryLog log) {
    logs_.push_back(std::move(log));
    return *this;
  }

  std::string Headers() const {
    std::string out;
    FieldListWriter w(&out);
    for (const LibraryLog& log : logs_) {
      w.TextLine(">>>>");
      for (const std::string& line : log.header) w.TextLine(line);
      w.TextLine("MINUTE  SNR     SYNC    AUDIO     TYPE");
    }
    return out;
  }
  std::string Compress() const {
    std::string out;
    for (const LibraryLog& log : logs_) {
      FieldListWriter w(&out);
      for (const char* v : {"FREQ/MODE/QAM PL:ABH", "DATE", "TIME", "SNR", "SYNC", "FAC", "MSC",
                            "AUDIO", "AUDIOOK", "DOPPLER", "DELAY"}) {
        w.Text(v);
      }
      w.EndRecord();
      for (const SampleRow& r : log.rows) AppendSampleRow(&out, r);
    }
    return out;
  }
  std::string Bitrates() const {
    std::string out;
    FieldListWriter w(&out);
    for (const LibraryLog& log : logs_) {
      if (log.frames_code.empty()) continue;
      w.TextLine(log.date);
      w.TextLine(log.time);
      w.TextLine(log.frames_code);
    }
    return out;
  }

  void WriteTo(const TempFolder& dir) const {
    dir.Write("DreamLogHeaders.txt", Headers());
    dir.Write("compress.txt", Compress());
    const std::string bitrates = Bitrates();
    if (!bitrates.empty()) dir.Write("bitrate_log.txt", bitrates);
  }

 private:
  std::vector<LibraryLog> logs_;
};

}  // namespace kestrin::testing
