#pragma once
// The long log (DreamLogLong.csv) read into the library's compress.txt: the rows as records,
// the import's rules, the two-thread reading in windows and the fast path for plain rows, and
// the checkpoint from which an auto plot's refresh takes the import up again.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrin {

struct LongLogImport {
  bool opened = false;
  bool read_failed = false;
  bool write_failed = false;
  bool cancelled = false;
  long long row_counter = -1;  // values read as a row's first value, less one: radline.txt
  int logs_found = 0;          // column-heading rows written to compress.txt
  int heading_rows = 0;        // column-heading rows met
  std::uint64_t rows_written = 0;
  std::uint64_t rows_skipped = 0;     // lines that are no row of the long log: too few values
  std::uint64_t rows_unreadable = 0;  // rows with a value that is no number a receiver writes
  std::uint64_t bytes = 0;
  std::uint64_t newest_log_offset = 0;  // where the newest log's heading begins in compress.txt
  std::uint64_t library_bytes = 0;      // compress.txt's size
  std::string AutoPlotItem;  // frequency " kHz " date " " time of the row after the last heading
};

// Called every 101 rows with the rows read and the bytes consumed; returning false cancels.
using ImportProgress = std::function<bool(std::uint64_t rows, std::uint64_t bytes)>;

// What the import carries from one line to the next besides its figures.
struct LongLogRowsState {
  // The row waiting to be written: it is left out when it turns out to be the file's last.
  std::string pending;
  bool pending_is_heading = false;
  bool previous_time_was_heading = false;
  std::uint64_t written_bytes = 0;      // bytes of records handed out so far
  std::uint64_t newest_log_offset = 0;  // where the last heading record written begins
  bool any_heading_written = false;
};

// The lines of a long log turned into library records one at a time: the import's rules
// without its files.
class LongLogRows {
 public:
  // `general_only`: every line through the general field-list reader and writer, never the
  // fast path for plain rows (the two must write the same bytes; tests hold them to it).
  explicit LongLogRows(LongLogImport* result, LongLogRowsState state = {},
                       bool general_only = false);
  // Takes one line (without its line end) and appends to `out` what is now known to be
  // written. True when the line was a row of the long log (a heading or a sample).
  bool Add(std::string_view line, std::string* out);
  // Add for the line at the front of `text` (of whole lines) when it is a row laid out as the
  // last one and copied from it, found without a search for its line end beyond the bytes the
  // last row's layout leaves open: the bytes taken, its line end with them, or 0 when it is
  // not such a row (and nothing was taken).
  size_t AddNextLikeLast(std::string_view text, std::string* out);
  const LongLogRowsState& state() const { return s_; }
  bool general_only() const { return general_only_; }

  // Lines can be taken in two pieces at once: `later` takes the lines that follow this one's
  // last, from a fresh start (its own LongLogImport, a default state), while this one takes
  // the lines before. Join then makes this one what it would be had it taken `later`'s lines
  // itself: it appends to `out` what it would have written before `later`'s first record, and
  // the caller writes `later`'s records after it. The two starts differ only when this one's
  // last line leaves the row after a heading still to come: CanJoin is false then, and the
  // caller has this one take the later lines itself.
  bool CanJoin() const { return !s_.previous_time_was_heading; }
  void Join(const LongLogRows& later, std::string* out);

 private:
  static constexpr size_t kMaxValues = 16;
  static constexpr size_t kRowValues = 11;  // a row's three texts and eight numbers

 public:
  // Where the last plain row had its bytes of each kind, sixteen at a time, and what was
  // found from them: a receiver writes the rows of a run in columns, so the next row mostly
  // has the same blanks, commas, points and minus signs, and its values lie where that row's
  // did. Only a cache: a row laid out otherwise is read in full.
  struct PlainLayout {
    static constexpr size_t kChunks = 17;  // the longest plain row, and its last bytes
    // The row's bytes that were looked at, with every digit made '0': a row is laid out the
    // same when it reads the same after that, its digits aside.
    char shape[kChunks * 16];
    size_t chunks = 0;      // of sixteen bytes looked at
    size_t length = 0;      // the row's length, when it was looked at to its end
    bool whole = false;     // whether it was
    size_t max_values = 0;  // the values that were wanted
    size_t count = 0;       // values found (or more)
    std::uint16_t first[kMaxValues], size[kMaxValues];
    std::uint32_t numbers = 0;  // which values are plain numbers, one bit each
    bool valid = false;
  };

 private:
  // Writes the row held back: a later row shows it was not the file's last.
  void WritePending(std::string* out);
  // Add for a row laid out as the last one when that one was an ordinary sample; false when
  // the row needs the full rules.
  bool AddAsLast(std::string_view line, std::string* out);
  // Notes the plain sample just held back in `pending` as the one later rows may copy.
  void NoteCopyable(std::string_view line, std::string_view freq_mode, std::string_view date,
                    std::string_view time, const std::string_view* numbers);

  LongLogImport& r_;
  LongLogRowsState s_;
  bool general_only_;
  std::uint64_t rows_seen_ = 0;  // lines that were rows of the long log (not too short)
  // The values of the line in hand: kept here, so that a row costs no clearing of them.
  std::string_view values_[kMaxValues];
  PlainLayout layout_;
  // The last row's record as where each of its values came from in its line: a row laid out
  // the same (the same bytes but for digits) is the same kind of row, so the rules decide
  // for it as they did for that one, and its record is that one's with its own digits.
  struct CopyPlan {
    bool valid = false;
    std::string record;       // the last row's record
    bool in_pending = false;  // whether `pending` is a record of the same bytes but for digits
    std::uint16_t from[11], to[11], size[11];
    size_t copies = 0;
    size_t wide = 0;  // the first values, copied sixteen bytes at a time
  } copy_;
};

// Takes the lines of `text` (LF, CR LF or a lone CR ends one) as the import's windows do, rows
// laid out as the one before without a search for their line ends: how many were rows.
std::uint64_t AddLines(std::string_view text, LongLogRows& rows, std::string* out);

// Where an import of a long log stood after the last line the receiver had finished: an auto
// plot's refresh takes the import up there when the receiver has only appended to the file
// since. The line the receiver may still be writing is read again.
struct LongLogCheckpoint {
  std::string source;        // the long log's path
  std::uint64_t device = 0;  // the file itself, not another one put in its place
  std::uint64_t inode = 0;
  std::uint64_t offset = 0;             // bytes of the long log taken in
  std::string last_block;               // the bytes before `offset` (up to 4 KB) as they were read
  LongLogImport import;                 // the figures at `offset`
  LongLogRowsState rows;                // the rows' state at `offset`
  std::uint64_t library_bytes = 0;      // compress.txt's size as the import left it
  std::uint64_t newest_log_offset = 0;  // where compress.txt's newest log begins (its heading)
  bool valid = false;
};

// Whether the long log is still the file the checkpoint read, only longer: the same file,
// at least `offset` bytes, and its last block taken in reads the same.
bool LongLogOnlyGrew(const LongLogCheckpoint& c, const std::filesystem::path& long_log);

// Rewrites the long log as SampleRow records in `compress_out`. Reads the file once, line by
// line; rows with extra columns (signal level, position) keep their first eleven values, rows
// with date and time in one value are split. The row directly after each column-heading row
// and the last row of the file are left out (the receiver may still be writing it).
// With `checkpoint`, it also notes where the import stood after the receiver's last finished
// line.
// How the lines are read; every way writes the same bytes (tests hold them to it).
struct ImportWays {
  bool general_only = false;  // every line through the general reader (see LongLogRows)
  // The file is read in windows whose two halves two threads take at once (see
  // LongLogRows::Join); the last window's worth is read line by line. 0: all line by line.
  size_t half_window = size_t{1} << 19;
};
LongLogImport ImportLongLog(const std::filesystem::path& long_log,
                            const std::filesystem::path& compress_out,
                            const ImportProgress& progress = {},
                            LongLogCheckpoint* checkpoint = nullptr, const ImportWays& ways = {});

// The import taken up at `from`: the records that follow `from.rows.written_bytes` of
// compress.txt are written to `tail_out`, and `next` notes where it stands now. The figures
// are the whole file's, as ImportLongLog gives them. The caller has checked LongLogOnlyGrew.
// `tail_out` is not flushed to the disk: the commit that adds it to the library does that.
LongLogImport ImportLongLogFrom(const LongLogCheckpoint& from,
                                const std::filesystem::path& tail_out, LongLogCheckpoint* next,
                                const ImportProgress& progress = {});

}  // namespace kestrin
