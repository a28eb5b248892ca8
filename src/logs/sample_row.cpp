#include "logs/sample_row.h"

#include <cmath>

#include "base/field_list.h"
#include "base/line_reader.h"
#include "logs/row_block_parser.h"

namespace kestrin {

namespace {

bool TakeNumbers(const std::string_view* v, SampleRow* row) {
  double* numbers[] = {&row->SNR,         &row->SyncOK,  &row->FacOK,   &row->MscOK,
                       &row->AudioFrames, &row->AudioOK, &row->Doppler, &row->Delay};
  for (size_t i = 0; i < 8; ++i) {
    if (!ParseNumber(v[i], numbers[i])) return false;
    // A value no receiver writes (1e300, an overflowing count) is no number of a row either:
    // the plot computes with these.
    if (!(std::fabs(*numbers[i]) <= kMaxSampleValue)) return false;
  }
  return true;
}

enum class Written { kRow, kNoRow, kOtherShape };

// The row as the program writes it, "7440/A0010","2026-03-01","18:00:05.0",15,1,1,1,25,24,0.3,0.9
// with nothing between the values: the texts found by their quotes, the numbers read as the
// receivers' plain decimals. kOtherShape for anything else (blanks or quotes around values, a sign,
// an exponent, a line end inside), which the general reader then takes.
Written ParseWrittenRow(std::string_view line, SampleRow* row) {
  const char* p = line.data();
  const char* end = p + line.size();
  std::string_view text[3];
  for (size_t k = 0; k < 3; ++k) {
    if (p >= end || *p != '"') return Written::kOtherShape;
    const char* start = ++p;
    while (p < end && *p != '"') {
      // A zero byte too: no text of a row holds one (the general reader refuses it).
      if (*p == '\r' || *p == '\n' || *p == '\0') return Written::kOtherShape;
      ++p;
    }
    if (p + 1 >= end || p[1] != ',') return Written::kOtherShape;
    text[k] = std::string_view(start, static_cast<size_t>(p - start));
    p += 2;
  }
  double* numbers[] = {&row->SNR,         &row->SyncOK,  &row->FacOK,   &row->MscOK,
                       &row->AudioFrames, &row->AudioOK, &row->Doppler, &row->Delay};
  bool in_range = true;
  for (size_t k = 0; k < 8; ++k) {
    p = ReadPlainDecimal(p, end, numbers[k]);
    // Blanks, quotes, a sign or an exponent: the general reader's to read.
    if (!p) return Written::kOtherShape;
    // A value no receiver writes is no number of a row (as in the general reader).
    in_range = in_range && std::fabs(*numbers[k]) <= kMaxSampleValue;
    if (p == end) {
      if (k != 7) return Written::kOtherShape;
    } else {
      ++p;
    }
  }
  // Values past the eleventh are not read; a line end among them would still split the line.
  for (; p < end; ++p) {
    if (*p == '\r' || *p == '\n') return Written::kOtherShape;
  }
  const bool texts = row->FreqMode.AssignPlain(text[0]) && row->SampleDate.AssignPlain(text[1]) &&
                     row->SampleTime.AssignPlain(text[2]);
  return in_range && texts ? Written::kRow : Written::kNoRow;
}

}  // namespace

bool ParseSampleRowByFields(std::string_view line, SampleRow* row) {
  std::string_view v[kSampleRowValues];
  size_t n = SplitFieldLine(line, v, kSampleRowValues);
  if (n < kSampleRowValues) return false;
  return row->FreqMode.Assign(v[0]) && row->SampleDate.Assign(v[1]) &&
         row->SampleTime.Assign(v[2]) && TakeNumbers(v + 3, row);
}

bool ParseSampleRow(std::string_view line, SampleRow* row) {
  switch (ParseWrittenRow(line, row)) {
    case Written::kRow:
      return true;
    case Written::kNoRow:
      return false;
    case Written::kOtherShape:
      break;
  }
  return ParseSampleRowByFields(line, row);
}

void AppendSampleRow(std::string* out, const SampleRow& row) {
  FieldListWriter w(out);
  w.Text(row.FreqMode);
  w.Text(row.SampleDate);
  w.Text(row.SampleTime);
  for (double d : {row.SNR, row.SyncOK, row.FacOK, row.MscOK, row.AudioFrames, row.AudioOK,
                   row.Doppler, row.Delay}) {
    w.Number(d);
  }
  w.EndRecord();
}

bool ForEachSampleRow(const std::filesystem::path& path,
                      const std::function<bool(const SampleRow&)>& on_row, size_t* skipped) {
  ChunkedLineReader reader(path);
  if (!reader.IsOpen()) return false;
  SampleRow row;
  std::string_view line;
  size_t bad = 0;
  while (reader.Next(&line)) {
    if (!ParseSampleRow(line, &row)) {
      ++bad;
      continue;
    }
    if (!on_row(row)) break;
  }
  if (skipped) *skipped = bad;
  return !reader.Failed();
}

bool ReadSampleFile(const std::filesystem::path& path, std::vector<SampleRow>* rows,
                    size_t* skipped) {
  ChunkedLineReader reader(path);
  if (!reader.IsOpen()) {
    rows->clear();
    return false;
  }
  // A row takes about 65 bytes in the file: room for all of them at once, not by doubling.
  std::error_code ec;
  auto bytes = std::filesystem::file_size(path, ec);
  if (!ec && rows->capacity() < bytes / 60) rows->reserve(bytes / 60);
  // Parsed a block at a time, on two threads for a block of 512 KB or more (as a selection's
  // copy is).
  RowBlockParser blocks(rows, size_t{1} << 20);
  auto no_write = [](const std::string&) {};
  size_t lines = 0;
  std::string_view line;
  while (reader.Next(&line)) {
    ++lines;
    if (blocks.Add(line)) blocks.Parse(no_write);
  }
  blocks.Parse(no_write);
  blocks.Settle();
  rows->resize(blocks.parsed());
  if (skipped) *skipped = lines - rows->size();
  return !reader.Failed();
}

std::string_view FrequencyOf(std::string_view freq_mode) {
  size_t slash = freq_mode.find('/');
  std::string_view f = freq_mode.substr(0, slash);
  if (f.size() > 6) f = f.substr(0, 6);
  return f;
}

std::string_view ModeCodeOf(std::string_view freq_mode) {
  return freq_mode.size() <= 5 ? freq_mode : freq_mode.substr(freq_mode.size() - 5);
}

}  // namespace kestrin
