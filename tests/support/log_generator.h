#pragma once
// Writes receiver-shaped logs of any size: a DreamLog.txt header file and a DreamLogLong.csv
// long log, one row per second, several logging runs, with the optional extra columns real
// receivers add.

#include <cstdint>
#include <filesystem>
#include <string>

namespace kestrin::bench {

struct GeneratorOptions {
  std::uint64_t target_bytes = 100u << 20;  // size of the long log, roughly
  int runs = 8;                             // logging runs the rows are spread over
  std::uint64_t rows_per_run = 0;           // rows of each run; 0: as target_bytes gives
  bool signal_level = false;                // ",     RXL" column
  bool position = false;                    // ",  LATITUDE, LONGITUDE" columns
  bool date_time_in_one = false;            // the 2007 writer's single date-time value
  const char* line_end = "\r\n";            // "\n" as on Linux, "\r" as older Mac writers
  std::uint32_t seed = 1;
};

struct GeneratedLogs {
  std::filesystem::path header_file;
  std::filesystem::path long_log;
  std::uint64_t rows = 0;
  std::uint64_t long_log_bytes = 0;
};

GeneratedLogs GenerateLogs(const std::filesystem::path& folder, const GeneratorOptions& options);

// A header file of `logs` logging runs of an hour each (19 header lines and 60 minute rows a
// run), as a listener's DreamLog.txt grows over the years. With `varied_frequencies` each run
// has a frequency of its own (four or five digits), else all are 7440 kHz.
void WriteHourlyHeaderFile(const std::filesystem::path& file, int logs, bool varied_frequencies);

// The same rows as the program's own sample rows (compress.txt shape, without heading rows).
std::uint64_t GenerateSampleFile(const std::filesystem::path& file, std::uint64_t target_bytes);

// The other receivers' files a listener keeps for months: a DRM Software Radio log and a Dream
// header file (for the DRM Calc emulation) of 300 recordings of 45 minutes with one of a whole
// day (1440 minute rows) among them, whose list entry `longest_entry` gets; and a SoDiRa
// detailed log of a whole day at a row every 12 s.
inline constexpr int kOtherLogRecordings = 300;
std::string SoftwareRadioLogText(std::string* longest_entry);
std::string DreamRunsText(std::string* longest_entry);
std::string SoDiRaDayText();

// Makes `name` in the system's temporary folder once per process and returns its path.
std::filesystem::path BenchFolder();

}  // namespace kestrin::bench
