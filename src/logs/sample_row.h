#pragma once
// One time step (one second) of a log, as the library and the sample files hold it: one
// field-list record of three quoted texts and eight bare numbers.

#include <cstring>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace kestrin {

// A text of a row kept in the row itself, up to N bytes, the rest of its room zero: a row is
// plain data that is copied and moved as bytes, and a log of a week's rows is one block of
// memory with no text of its own per row. The receivers' texts fit with no room to spare (a
// frequency of up to six digits with its mode code, an ISO date, hh:mm:ss.f); a longer text, or
// one holding a zero byte, is none a receiver writes and makes no sample row.
template <size_t N>
class RowText {
 public:
  RowText() = default;
  RowText(std::string_view t) { *this = t; }  // NOLINT: reads as the text it holds
  // False, and nothing changed, when `t` does not fit or holds a zero byte.
  bool Assign(std::string_view t) {
    return std::memchr(t.data(), 0, t.size()) == nullptr && AssignPlain(t);
  }
  // Assign for a text already known to hold no zero byte.
  bool AssignPlain(std::string_view t) {
    if (t.size() > N) return false;
    std::memcpy(bytes_, t.data(), t.size());
    std::memset(bytes_ + t.size(), 0, N - t.size());
    return true;
  }
  // For rows made in code: what does not fit is cut off.
  RowText& operator=(std::string_view t) {
    if (!Assign(t.substr(0, N))) *this = RowText();
    return *this;
  }

  std::string_view view() const {
    const void* zero = std::memchr(bytes_, 0, N);
    return {bytes_, zero ? static_cast<size_t>(static_cast<const char*>(zero) - bytes_) : N};
  }
  operator std::string_view() const { return view(); }  // NOLINT
  size_t size() const { return view().size(); }
  bool empty() const { return bytes_[0] == 0; }
  std::string_view substr(size_t pos, size_t n = std::string_view::npos) const {
    return view().substr(pos, n);
  }
  size_t find(char c) const { return view().find(c); }

  bool operator==(const RowText&) const = default;
  friend bool operator==(const RowText& a, std::string_view b) { return a.view() == b; }
  friend std::ostream& operator<<(std::ostream& out, const RowText& t) { return out << t.view(); }

 private:
  char bytes_[N] = {};
};

struct SampleRow {
  double SNR = 0;
  double SyncOK = 0;
  double FacOK = 0;
  double MscOK = 0;
  double AudioFrames = 0;
  double AudioOK = 0;
  double Doppler = 0;
  double Delay = 0;
  RowText<12> FreqMode;    // "7440/A0010": frequency up to "/", mode code in the last 5
  RowText<10> SampleDate;  // YYYY-MM-DD
  RowText<10> SampleTime;  // hh:mm:ss.f

  bool operator==(const SampleRow&) const = default;
};
static_assert(sizeof(SampleRow) == 96 && std::is_trivially_copyable_v<SampleRow>);

inline constexpr size_t kSampleRowValues = 11;
// Larger than any value a receiver writes into a row (SNR, flags, frame counts, spreads).
inline constexpr double kMaxSampleValue = 999999;

// Parses one record (a line without its line end). False when the line holds fewer than
// eleven values, a number that is not one, one beyond kMaxSampleValue, or a text that does not
// fit its RowText; the row is then left in an unspecified state.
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
