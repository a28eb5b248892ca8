#pragma once
// One time step (one second) of a log, as the library and the sample files hold it: one
// field-list record of three quoted texts and eight bare numbers.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrin {

struct SampleRow {
  std::string FreqMode;    // "7440/A0010": frequency up to "/", mode code in the last 5
  std::string SampleDate;  // YYYY-MM-DD
  std::string SampleTime;  // hh:mm:ss
  double SNR = 0;
  double SyncOK = 0;
  double FacOK = 0;
  double MscOK = 0;
  double AudioFrames = 0;
  double AudioOK = 0;
  double Doppler = 0;
  double Delay = 0;

  bool operator==(const SampleRow&) const = default;
};

inline constexpr size_t kSampleRowValues = 11;
// Larger than any value a receiver writes into a row (SNR, flags, frame counts, spreads).
inline constexpr double kMaxSampleValue = 999999;

// Parses one record (a line without its line end). False when the line holds fewer than
// eleven values, a number that is not one, or one beyond kMaxSampleValue; the row is then left
// in an unspecified state.
bool ParseSampleRow(std::string_view line, SampleRow* row);
// The same through the general field-list reader alone. ParseSampleRow takes the program's own
// written rows a faster way and must come to the same row; tests hold it to this one.
bool ParseSampleRowByFields(std::string_view line, SampleRow* row);

// Appends one record with its CR LF.
void AppendSampleRow(std::string* out, const SampleRow& row);

// Reads a sample file in file order. `on_row` returns false to stop early. Lines that are not
// sample rows are skipped and counted in `*skipped` when given. False when the file cannot be
// opened or read.
bool ForEachSampleRow(const std::filesystem::path& path,
                      const std::function<bool(const SampleRow&)>& on_row,
                      size_t* skipped = nullptr);

// Reads a whole sample file into `rows`, replacing what it held. The rows already there are
// parsed into again, so reading the same log anew allocates nothing. False when the file cannot
// be opened or read.
bool ReadSampleFile(const std::filesystem::path& path, std::vector<SampleRow>* rows,
                    size_t* skipped = nullptr);

// The frequency of a FreqMode text: the characters before the first "/" (at most 6).
std::string_view FrequencyOf(std::string_view freq_mode);
// The mode code of a FreqMode text: its last 5 characters.
std::string_view ModeCodeOf(std::string_view freq_mode);

}  // namespace kestrin
