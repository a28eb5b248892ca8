#include "logs/header_extraction.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <system_error>
#include <vector>

#include "base/field_list.h"
#include "base/file_util.h"
#include "base/text_util.h"
#include "logs/log_record.h"

namespace kestrin {

namespace fs = std::filesystem;
using text::EndsWith;
using text::LastChars;
using text::LeftTrim;
using text::RightTrim;
using text::StartsWith;

namespace {

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  FieldListReader r(text);
  std::string_view line;
  while (r.NextLine(&line)) lines.push_back(line);
  return lines;
}

// The number at the start of a text, as the receiver's fixed columns hold it: leading blanks
// skipped, digits up to the first other character. -1 when there is none.
int LeadingCount(std::string_view t) {
  t = LeftTrim(t);
  int v = -1;
  for (char c : t) {
    if (c < '0' || c > '9') break;
    v = (v < 0 ? 0 : v * 10) + (c - '0');
    if (v > 1000000) break;
  }
  return v;
}

bool IsReceiverLine(std::string_view line) {
  std::string_view name = RightTrim(line);
  return name == "Dream" || name == "DR111";
}

// The bitrate_log.txt triples of `lines`. False when a block's reading looked for a line past
// the last one (other than the search for the next block): with more lines after them, that
// block would have read on into them.
bool BitrateTriples(const std::vector<std::string_view>& lines, std::string* out) {
  const size_t n = lines.size();
  FieldListWriter w(out);
  bool whole = true;
  size_t i = 0;
  for (;;) {
    while (i < n && !IsReceiverLine(lines[i])) ++i;
    if (i >= n) break;
    i += 2;  // the receiver's name and its version
    if (i >= n) whole = false;
    std::string_view start = i < n ? RightTrim(LeftTrim(lines[i])) : std::string_view();
    std::string date, time;
    if (StartsWith(start, "Starttime")) {
      std::string_view stamp = LastChars(start, 19);
      date = std::string(stamp.substr(0, 10));
      time = std::string(LastChars(stamp, 8));
    }
    // Every log gets its triple, so that the k-th triple stays log k's.
    w.TextLine(date);
    w.TextLine(time);
    std::string_view bitrate;
    bool bitrate_line = false;
    const size_t start_line = i;
    int looked = 0;
    for (; looked < 5 && i + 1 < n; ++looked) {
      ++i;
      if (StartsWith(lines[i], "Bitrate")) {
        bitrate = LeftTrim(LastChars(RightTrim(lines[i]), 10).substr(0, 6));
        bitrate_line = true;
        break;
      }
    }
    if (!bitrate_line && looked < 5) whole = false;
    if (bitrate_line) {
      // Mode, Bandwidth, the empty line, MINUTE and the first row: the rows are read from
      // the second on.
      if (i + 5 > n - 1) whole = false;
      i = std::min(i + 5, n - 1);
    } else {
      // A bare block (no service decoded when the run started) has no Bitrate line to count
      // from: its rows are found from its MINUTE line instead, likewise from the second row.
      size_t m = start_line + 1;
      while (m < n && !StartsWith(lines[m], "MINUTE") && !StartsWith(lines[m], ">>>>")) ++m;
      if (m >= n) whole = false;
      if (m < n && StartsWith(lines[m], "MINUTE")) {
        if (m + 1 > n - 1) whole = false;
        i = std::min(m + 1, n - 1);
      }
    }
    int largest = 0;
    while (i + 1 < n && !RightTrim(lines[i]).empty()) {
      ++i;
      std::string_view row = lines[i];
      if (row.size() >= 29) largest = std::max(largest, LeadingCount(row.substr(27, 2)));
    }
    if (i < n && i + 1 >= n && !RightTrim(lines[i]).empty()) whole = false;
    w.TextLine(FramesCode(largest, bitrate));
    ++i;
  }
  return whole;
}

// Where the last line that begins ">>>>" starts, after at least one whole line; 0 if none.
size_t LastBlockStart(std::string_view text) {
  size_t at = text.size();
  while (at > 0) {
    at = text.rfind(">>>>", at - 1);
    if (at == std::string_view::npos || at == 0) return 0;
    if (text[at - 1] == '\n' || text[at - 1] == '\r') return at;
  }
  return 0;
}

}  // namespace

bool HeaderFileReading::Take(std::string_view piece, bool last, std::string* headers,
                             std::string* bitrate) {
  const std::vector<std::string_view> lines = Lines(piece);
  // Without `bitrate` (the whole file at once) the triples are neither wanted nor needed to
  // decide where a piece may end.
  if (bitrate) {
    std::string triples;
    if (!BitrateTriples(lines, &triples) && !last) return false;
    bitrate->append(triples);
  }

  FieldListWriter w(headers);
  for (std::string_view line : lines) {
    std::string_view trimmed = RightTrim(line);
    if (trimmed.size() < 10 && EndsWith(trimmed, "itude")) missing_coordinates_ = true;
    const bool minute = StartsWith(line, "MINUTE");
    // A run that started before a service was decoded has no Label, Bitrate, Mode and
    // Bandwidth lines; the fillers keep every later block's attributes in their places.
    if (minute && !skipping_ && !label_in_block_) {
      for (const char* filler : kFillerLines) w.TextLine(filler);
    }
    if (trimmed.empty()) continue;
    if (skipping_ && StartsWith(line, ">>>>")) {
      skipping_ = false;
      continue;
    }
    if (minute) ++minute_lines_;
    if (!skipping_) {
      w.TextLine(line);
      if (StartsWith(line, "Label")) label_in_block_ = true;
    }
    if (minute) {
      skipping_ = true;
      label_in_block_ = false;
    }
  }
  return true;
}

HeaderExtraction ExtractHeaders(std::string_view header_file) {
  HeaderFileReading reading;
  HeaderExtraction out;
  reading.Take(header_file, true, &out.library_text, nullptr);
  out.minute_lines = reading.minute_lines();
  out.missing_coordinates = reading.missing_coordinates();
  return out;
}

std::string BuildBitrateLog(std::string_view header_file) {
  std::string out;
  BitrateTriples(Lines(header_file), &out);
  return out;
}

std::string FramesCode(int largest, std::string_view bitrate_text) {
  if (largest < 0) largest = 0;
  std::string code = (largest < 10 ? "0" : "") + std::to_string(largest);
  if (code == "00" || code == "05" || code == "10") return code;
  double kbps = 0;
  std::string_view t = RightTrim(LeftTrim(bitrate_text));
  if (!ParseNumber(t, &kbps)) return "10";
  return std::floor(kbps) <= 12 ? "05" : "10";
}

HeaderStaging ReadHeaderFile(const std::function<long long(char*, size_t)>& read,
                             const std::function<bool(std::string_view, std::string_view)>& write,
                             size_t piece_bytes) {
  HeaderStaging result;
  HeaderFileReading reading;
  std::string buffer;  // the part of the file read and not yet taken
  size_t scanned = 0;  // no ">>>>" that could end a piece lies before this, once refused
  std::string headers, bitrate;
  bool at_end = false;
  piece_bytes = std::max<size_t>(piece_bytes, 1);
  while (!at_end) {
    // A block no piece could end reads on in steps as large as what is held, so even a file
    // of one endless block is read in linear time.
    const size_t want = std::max(piece_bytes, buffer.size());
    const size_t had = buffer.size();
    buffer.resize(had + want);
    size_t got = 0;
    while (got < want) {
      const long long n = read(buffer.data() + had + got, want - got);
      if (n < 0) {
        result.read_failed = true;
        return result;
      }
      if (n == 0) {
        at_end = true;
        break;
      }
      got += static_cast<size_t>(n);
    }
    buffer.resize(had + got);

    const size_t cut = at_end ? buffer.size() : LastBlockStart(buffer);
    if (!at_end && cut <= scanned) continue;  // no new place to end a piece yet
    headers.clear();
    bitrate.clear();
    if (!reading.Take(std::string_view(buffer).substr(0, cut), at_end, &headers, &bitrate)) {
      scanned = cut;
      continue;
    }
    if ((!headers.empty() || !bitrate.empty()) && !write(headers, bitrate)) {
      result.write_failed = true;
      return result;
    }
    buffer.erase(0, cut);
    scanned = 0;
  }
  result.minute_lines = reading.minute_lines();
  result.missing_coordinates = reading.missing_coordinates();
  return result;
}

HeaderStaging WriteHeaderLibraryFiles(const fs::path& header_file, const fs::path& headers_out,
                                      const fs::path& bitrate_out, size_t piece_bytes) {
  HeaderStaging result;
  std::FILE* in = std::fopen(header_file.c_str(), "rb");
  if (!in) {
    result.read_failed = true;
    return result;
  }
  std::FILE* out[2] = {std::fopen(headers_out.c_str(), "wb"),
                       std::fopen(bitrate_out.c_str(), "wb")};
  if (out[0] && out[1]) {
    result = ReadHeaderFile(
        [in](char* into, size_t size) -> long long {
          const size_t n = std::fread(into, 1, size, in);
          if (n == 0 && std::ferror(in)) return -1;
          return static_cast<long long>(n);
        },
        [&out](std::string_view headers, std::string_view bitrate) {
          return std::fwrite(headers.data(), 1, headers.size(), out[0]) == headers.size() &&
                 std::fwrite(bitrate.data(), 1, bitrate.size(), out[1]) == bitrate.size();
        },
        piece_bytes);
  } else {
    result.write_failed = true;
  }
  std::fclose(in);
  for (std::FILE* f : out) {
    if (!f) continue;
    if (result && !SyncFile(f)) result.write_failed = true;
    if (std::fclose(f) != 0) result.write_failed = true;
  }
  if (!result) {
    std::error_code ec;
    fs::remove(headers_out, ec);
    fs::remove(bitrate_out, ec);
  }
  return result;
}

}  // namespace kestrin
