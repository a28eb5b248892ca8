#pragma once
// The receiver's header file (DreamLog.txt) made into the library's DreamLogHeaders.txt and
// bitrate_log.txt. A listener's header file grows for years, so it is read a piece at a time:
// memory stays the same whatever its size.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace kestrin {

struct HeaderExtraction {
  std::string library_text;          // the new DreamLogHeaders.txt
  int minute_lines = 0;              // one "MINUTE" line per log: the "Logs:" count
  bool missing_coordinates = false;  // a Latitude or Longitude line without a value
};

// Keeps the header lines of every log (first ">>>>", the header block, the "MINUTE" line),
// leaves out the per-minute rows, and writes the four filler lines before a "MINUTE" line
// whose block has no Label line.
HeaderExtraction ExtractHeaders(std::string_view header_file);

// The new bitrate_log.txt: start date, start time and audio-frames code of every log.
std::string BuildBitrateLog(std::string_view header_file);

// The audio-frames code of a block: the largest count in columns 28 and 29 of its rows when
// that is "00", "05" or "10", otherwise decided by the bitrate (up to 12 kbps "05", above
// "10", "10" when the bitrate is no number).
std::string FramesCode(int largest_count, std::string_view bitrate_text);

// Both library files of one header file, taken a piece at a time. A piece is whole lines; it
// ends before a line that begins ">>>>", where one block ends and the next begins, so every
// block is read whole from one piece and the files come out as from the whole file at once.
class HeaderFileReading {
 public:
  // Appends what `piece` adds to the two files. `last`: the piece ends the file. False, and
  // nothing taken, when a block's reading needs lines after the piece (a block cut short
  // before the next ">>>>"): the caller offers the piece again with more of the file.
  // `bitrate` may be null only with `last` (the whole file, its headers alone wanted).
  bool Take(std::string_view piece, bool last, std::string* headers, std::string* bitrate);

  int minute_lines() const { return minute_lines_; }
  bool missing_coordinates() const { return missing_coordinates_; }

 private:
  bool skipping_ = false;
  bool label_in_block_ = false;
  int minute_lines_ = 0;
  bool missing_coordinates_ = false;
};

struct HeaderStaging {
  bool read_failed = false;
  bool write_failed = false;
  int minute_lines = 0;
  bool missing_coordinates = false;
  explicit operator bool() const { return !read_failed && !write_failed; }
};

// Reads a header file through `read` (bytes into the buffer, 0 at its end, -1 on an error) a
// piece of about `piece_bytes` at a time and hands each piece's share of the two files to
// `write`, which returns false when it could not write them.
HeaderStaging ReadHeaderFile(
    const std::function<long long(char*, size_t)>& read,
    const std::function<bool(std::string_view headers, std::string_view bitrate)>& write,
    size_t piece_bytes = size_t{1} << 20);

// The header file `header_file` into the two files `headers_out` and `bitrate_out`, written
// and flushed to the disk; on any failure neither is left behind.
HeaderStaging WriteHeaderLibraryFiles(const std::filesystem::path& header_file,
                                      const std::filesystem::path& headers_out,
                                      const std::filesystem::path& bitrate_out,
                                      size_t piece_bytes = size_t{1} << 20);

}  // namespace kestrin
