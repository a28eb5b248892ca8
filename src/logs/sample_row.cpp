#include "logs/sample_row.h"

#include <cmath>

#include "base/field_list.h"
#include "base/line_reader.h"

namespace kestrin {

bool ParseSampleRow(std::string_view line, SampleRow* row) {
  std::string_view v[kSampleRowValues];
  size_t n = SplitFieldLine(line, v, kSampleRowValues);
  if (n < kSampleRowValues) return false;
  row->FreqMode.assign(v[0]);
  row->SampleDate.assign(v[1]);
  row->SampleTime.assign(v[2]);
  double* numbers[] = {&row->SNR,         &row->SyncOK,  &row->FacOK,   &row->MscOK,
                       &row->AudioFrames, &row->AudioOK, &row->Doppler, &row->Delay};
  for (size_t i = 0; i < 8; ++i) {
    if (!ParseNumber(v[3 + i], numbers[i])) return false;
    // A value no receiver writes (1e300, an overflowing count) is no number of a row either:
    // the plot computes with these.
    if (!(std::fabs(*numbers[i]) <= kMaxSampleValue)) return false;
  }
  return true;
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
  size_t n = 0, bad = 0;
  std::string_view line;
  while (reader.Next(&line)) {
    if (n == rows->size()) rows->emplace_back();
    if (ParseSampleRow(line, &(*rows)[n])) {
      ++n;
    } else {
      ++bad;
    }
  }
  rows->resize(n);
  if (skipped) *skipped = bad;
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
