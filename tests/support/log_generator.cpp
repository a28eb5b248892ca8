/*
 * Writes synthetic receiver logs for benchmarks and tests, either into files or as whole strings.
 * The outputs are hourly header files, a Dream-style header file with a matching per-second CSV
 * long log, a raw sample file built from SampleRow, and complete texts of three other log formats.
 * GenerateLogs advances one Clock across all runs, so each run starts where the last one stopped.
 * It writes each run's header block and long-log table in step, adding a header minute row for
 * every 60 CSV rows. Random values come from mt19937 with a given or fixed seed, so the same
 * options repeat the same output on one standard library.
 */
#include "support/log_generator.h"

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "logs/sample_row.h"

namespace kestrin::bench {

namespace fs = std::filesystem;

namespace {

// Starts at 2026-03-01 18:00:05. Tick carries seconds into minutes, minutes into hours and hours
// into days, but never days into months.
struct Clock {
  int year = 2026, month = 3, day = 1, hour = 18, minute = 0, second = 5;
  void Tick() {
    if (++second < 60) return;
    second = 0;
    if (++minute < 60) return;
    minute = 0;
    if (++hour < 24) return;
    hour = 0;
    ++day;  // the generator never runs past a month's end in practice
  }
};

// Padded to five characters with a leading space so the long log's first column lines up; runs use
// them in turn by run % 6.
const char* const kFrequencies[] = {" 7440", " 9670", "26060", " 5955", "11690", " 3965"};

}  // namespace

// Creates the folder under the system temp directory if it is missing and returns it; calling
// again reuses it.
fs::path BenchFolder() {
  fs::path p = fs::temp_directory_path() / "kestrin-bench";
  fs::create_directories(p);
  return p;
}

void WriteHourlyHeaderFile(const fs::path& file, int logs, bool varied_frequencies) {
  std::string out;
  for (int k = 0; k < logs; ++k) {
    char start[40];
    // The day cycles 1 to 25 and the hour 0 to 23, the month steps every 600 logs and the year
    // every 8000. For example, k = 25 gives 2010-01-02 01:00:05.
    std::snprintf(start, sizeof start, "20%02d-%02d-%02d %02d:00:05", 10 + k / 8000,
                  1 + k / 600 % 12, 1 + k / 24 % 25, k % 24);
    // Varied frequencies run 5000 + k % 20000 kHz, otherwise every log is at 7440.
    const int frequency = varied_frequencies ? 5000 + k % 20000 : 7440;
    out += "\r\n>>>>\r\nDream\r\nSoftware Version 2.1.1\r\nStarttime (UTC)  " + std::string(start) +
           "\r\nFrequency        " + std::to_string(frequency) +
           " kHz\r\nLatitude         52\xB0"
           "31'N\r\nLongitude        13\xB0"
           "24'E\r\n"
           "Label            RRI - Radio Romania\r\nBitrate          18.56 kbps\r\n"
           "Mode             A\r\nBandwidth        10 kHz\r\n\r\n"
           "MINUTE  SNR     SYNC    AUDIO     TYPE\r\n";
    for (int m = 0; m < 60; ++m) {
      char row[48];
      // Each block gets 60 minute rows, with SNR 10 + m % 9, so 10 to 18.
      std::snprintf(row, sizeof row, "  %04d   %2d      148  1475/10      0\r\n", m, 10 + m % 9);
      out += row;
    }
    out += "\r\nSNR min:  0.0, max: 20.1\r\nCRC: \r\n<<<<\r\n";
  }
  fs::create_directories(file.parent_path());
  std::FILE* f = std::fopen(file.c_str(), "wb");
  // If the file cannot be opened, it returns without writing and without reporting it.
  if (!f) return;
  std::fwrite(out.data(), 1, out.size(), f);
  std::fclose(f);
}

GeneratedLogs GenerateLogs(const fs::path& folder, const GeneratorOptions& o) {
  GeneratedLogs out;
  fs::create_directories(folder);
  out.header_file = folder / "DreamLog.txt";
  out.long_log = folder / "DreamLogLong.csv";
  std::FILE* h = std::fopen(out.header_file.c_str(), "wb");
  std::FILE* l = std::fopen(out.long_log.c_str(), "wb");
  // If either file fails to open, the other is closed and out returns with only its two paths set.
  if (!h || !l) {
    if (h) std::fclose(h);
    if (l) std::fclose(l);
    return out;
  }
  const char* eol = o.line_end;
  std::mt19937 rng(o.seed);
  std::normal_distribution<double> snr_noise(0, 1.5);
  std::uniform_real_distribution<double> unit(0, 1);
  // Used only when rows_per_run is 0; o.runs must be above 0 for the division.
  const std::uint64_t bytes_per_run = o.target_bytes / static_cast<std::uint64_t>(o.runs);
  Clock clock;
  std::string row;
  for (int run = 0; run < o.runs; ++run) {
    const char* freq = kFrequencies[run % 6];
    char buf[512];
    // The header file: one block per run, with its per-minute rows.
    std::fprintf(h, "%s>>>>%sDream%sSoftware Version 2.1.1%s", eol, eol, eol, eol);
    std::fprintf(h, "Starttime (UTC)  %04d-%02d-%02d %02d:%02d:%02d%s", clock.year, clock.month,
                 clock.day, clock.hour, clock.minute, clock.second, eol);
    // Skips the padding space so the header reads "7440 kHz", not " 7440 kHz".
    std::fprintf(h, "Frequency        %s kHz%s", freq + (freq[0] == ' ' ? 1 : 0), eol);
    if (o.position)
      std::fprintf(h,
                   "Latitude         52\xB0"
                   "31'N%sLongitude        13\xB0"
                   "24'E%s",
                   eol, eol);
    std::fprintf(h, "Label            Station %d, Test%sBitrate          18.56 kbps%s", run, eol,
                 eol);
    std::fprintf(h, "Mode             B%sBandwidth        10 kHz%s%s", eol, eol, eol);
    std::fprintf(h, "MINUTE  SNR     SYNC    AUDIO     TYPE%s", eol);

    std::string heading =
        "FREQ/MODE/QAM PL:ABH,       DATE,       TIME,    SNR, SYNC, FAC, MSC, "
        "AUDIO, AUDIOOK, DOPPLER, DELAY";
    if (o.signal_level) heading += ",     RXL";
    if (o.position) heading += ",  LATITUDE, LONGITUDE";
    std::fprintf(l, "%s%s", heading.c_str(), eol);
    std::uint64_t written = 0;
    std::uint64_t run_rows = 0;
    double snr = 18;
    int minute_rows = 0;
    int run_minute = 0;
    // A positive rows_per_run fixes the number of rows; otherwise rows are added until the run's
    // share of target_bytes is reached or passed.
    while (o.rows_per_run > 0 ? run_rows < o.rows_per_run : written < bytes_per_run) {
      // A random walk with steps of standard deviation 1.5 × 0.3 = 0.45 dB, starting at 18 and
      // held within 0 to 38.
      snr = std::clamp(snr + snr_noise(rng) * 0.3, 0.0, 38.0);
      // At 6 dB or below, a row is unsynced: sync, FAC and MSC are 0, audio is 0, mode is 'X' and
      // the code is 0000.
      bool synced = snr > 6;
      double doppler = synced ? 0.2 + unit(rng) * 1.5 : 0.0;
      double delay = synced ? 0.3 + unit(rng) * 2.5 : 0.0;
      int audio = synced ? 25 : 0;
      // About 95 % of synced rows decode all 25 audio frames; the rest decode 20.
      int audio_ok = synced ? (unit(rng) < 0.95 ? 25 : 20) : 0;
      char mode = synced ? 'B' : 'X';
      const char* code = synced ? "0010" : "0000";
      int n;
      // This variant puts date and time in one field, so the row has one comma fewer than the
      // heading.
      if (o.date_time_in_one) {
        n = std::snprintf(buf, sizeof buf,
                          "%s/%c%s         ,          %04d-%02d-%02d %02d:%02d:%02d.0, %6.2f,    "
                          "%d,   %d,   %d,    %2d,      %2d,  %6.2f, %5.2f",
                          freq, mode, code, clock.year, clock.month, clock.day, clock.hour,
                          clock.minute, clock.second, snr, synced, synced, synced, audio, audio_ok,
                          doppler, delay);
      } else {
        n = std::snprintf(buf, sizeof buf,
                          "%s/%c%s         , %04d-%02d-%02d, %02d:%02d:%02d.0, %6.2f,    %d,   %d, "
                          "  %d,    %2d,      %2d,  %6.2f, %5.2f",
                          freq, mode, code, clock.year, clock.month, clock.day, clock.hour,
                          clock.minute, clock.second, snr, synced, synced, synced, audio, audio_ok,
                          doppler, delay);
      }
      row.assign(buf, static_cast<size_t>(n));
      // The optional columns are appended in the same order as the heading adds them.
      if (o.signal_level) row += ",  -62.4";
      if (o.position) row += ",  52.5200,  13.4050";
      row += eol;
      std::fwrite(row.data(), 1, row.size(), l);
      written += row.size();
      ++out.rows;
      ++run_rows;
      // Every 60th CSV row adds one minute row to the header file, with the SNR truncated to an
      // integer. Rows after the last full minute of a run get no header row.
      if (++minute_rows == 60) {
        minute_rows = 0;
        std::fprintf(h, "  %04d   %2d      148  1475/10      0%s", run_minute++,
                     static_cast<int>(snr), eol);
      }
      clock.Tick();
    }
    // A blank line ends each run's table before the next heading.
    std::fprintf(l, "%s%s", eol, eol);
    std::fprintf(h, "%sSNR min:  0.0, max: 20.1%sCRC: %s<<<<%s%s", eol, eol, eol, eol, eol);
  }
  // Every write appends, so the final position is the long log's size in bytes.
  out.long_log_bytes = static_cast<std::uint64_t>(std::ftell(l));
  std::fclose(h);
  std::fclose(l);
  return out;
}

// Writes in batches of 1000 rows, so the returned count can pass target_bytes by up to one batch.
// It returns 0 if the file cannot be opened; the seed is fixed at 7.
std::uint64_t GenerateSampleFile(const fs::path& file, std::uint64_t target_bytes) {
  std::FILE* f = std::fopen(file.c_str(), "wb");
  if (!f) return 0;
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> unit(0, 1);
  SampleRow r;
  r.FreqMode = "7440/B0010";
  r.SampleDate = "2026-03-01";
  Clock clock;
  std::string out;
  std::uint64_t written = 0;
  char time[40];
  while (written < target_bytes) {
    out.clear();
    for (int i = 0; i < 1000; ++i) {
      std::snprintf(time, sizeof time, "%02d:%02d:%02d", clock.hour, clock.minute, clock.second);
      r.SampleTime = time;
      // SNR falls between 10 and 30 and is rounded to two decimals.
      r.SNR = std::round((10 + unit(rng) * 20) * 100) / 100;
      r.SyncOK = r.FacOK = r.MscOK = 1;
      r.AudioFrames = 25;
      r.AudioOK = unit(rng) < 0.95 ? 25 : 20;
      r.Doppler = std::round(unit(rng) * 200) / 100;
      r.Delay = std::round(unit(rng) * 300) / 100;
      AppendSampleRow(&out, r);
      clock.Tick();
    }
    std::fwrite(out.data(), 1, out.size(), f);
    written += out.size();
  }
  std::fclose(f);
  return written;
}

namespace {

// Recording 150 gets 1440 minute rows and the others get 45. longest_entry is set only when
// kOtherLogRecordings exceeds 150.
constexpr int kLongest = 150;  // the day-long recording stands in the middle of the file
constexpr int kDayRows = 1440;

// Minute rows whose SNR and audio move as a fading signal does.
int Snr(int i) { return 8 + (i * 7) % 19; }
// Every 37th row has no audio; the others range 1301 to 1500. Fac uses the same rhythm and ranges
// 142 to 150.
int Audio(int i) { return i % 37 == 0 ? 0 : 1500 - (i * 13) % 200; }
int Fac(int i) { return i % 37 == 0 ? 0 : 150 - i % 9; }

// What the two formats share after the position: station, mode and the minute table's head.
constexpr const char* kStationAndTableHead =
    "Label            RRI\r\nBitrate          18.56 kbps\r\nMode             B\r\n"
    "Bandwidth        10 kHz\r\n\r\nMINUTE  SNR     SYNC    AUDIO     TYPE\r\n";

// The minute rows of recording k; the two formats differ only in how the audio count is written.
std::string MinuteRows(int k, const char* audio_format) {
  // audio_format is spliced into the row format, for example "%4d" or "%4d/10".
  const std::string format = std::string("  %04d   %2d      %3d  ") + audio_format + "      0\r\n";
  std::string rows;
  const int count = k == kLongest ? kDayRows : 45;
  for (int i = 0; i < count; ++i) {
    char row[64];
    std::snprintf(row, sizeof row, format.c_str(), i, Snr(i), Fac(i), Audio(i));
    rows += row;
  }
  return rows;
}

std::string StartLine(int k) {
  char line[64];
  // For k = 150 this gives month 6, day 11, hour 6 and minute 30, so "2026-06-11 06:30:00".
  // substr(16) then keeps " 2026-06-11 06:30:00", and longest_entry reads "7440 kHz 2026-06-11
  // 06:30:00".
  std::snprintf(line, sizeof line, "Starttime (UTC)  2026-%02d-%02d %02d:%02d:00", 1 + k / 28 % 12,
                1 + k % 28, (k * 5) % 24, (k * 7) % 60);
  return line;
}

}  // namespace

// Latitude and Longitude are written without values. Each recording's closing marker is written
// together with the opening lines of the next block.
std::string SoftwareRadioLogText(std::string* longest_entry) {
  std::string t = "\r\n>>>>\r\nDRM Software Radio\r\nVersion 1.2.4\r\n";
  for (int k = 0; k < kOtherLogRecordings; ++k) {
    const std::string start = StartLine(k);
    if (k == kLongest) *longest_entry = "7440 kHz" + start.substr(16);
    t += start + "\r\nFrequency        7440 kHz\r\nLatitude\r\nLongitude\r\n" +
         kStationAndTableHead + MinuteRows(k, "%4d");
    t += "\r\n<<<<\r\n\r\n\r\n>>>>\r\nDRM Software Radio\r\nVersion 1.2.4\r\n";
  }
  return t;
}

// Each block is complete in itself, with its own opening, position, SNR summary and CRC line.
std::string DreamRunsText(std::string* longest_entry) {
  std::string t;
  for (int k = 0; k < kOtherLogRecordings; ++k) {
    const std::string start = StartLine(k);
    if (k == kLongest) *longest_entry = "7440 kHz" + start.substr(16);
    t += "\r\n>>>>\r\nDream\r\nSoftware Version 2.1.1\r\n" + start +
         "\r\nFrequency        7440 kHz\r\nLatitude         52\xb0"
         "31'N\r\nLongitude        13\xb0"
         "24'E\r\n" +
         kStationAndTableHead + MinuteRows(k, "%4d/10");
    t += "\r\nSNR min:  8.0, max: 26.0\r\nCRC: \r\n<<<<\r\n\r\n";
  }
  return t;
}

// One day at 12 s per row gives 7200 rows, with the counter stepping by 10.
std::string SoDiRaDayText() {
  std::string t =
      "SoDiRa detailed log version 1.5.2\r\nStart time (UTC) : 2026-03-01 00:00:05\r\n"
      "Frequency [kHz]:   7325kHz\r\nLabel: RRI - Radio Romania\r\nBitrate: 18.56 kbps\r\n"
      "Robustness mode: B\r\nBandwidth: 10 kHz\r\nInterval [counter units]: 10\r\n"
      "Counter  SNR  FAC  MSC  Audio\r\n";
  for (int i = 0; i < 24 * 60 * 5; ++i) {
    char row[64];
    // SNR runs 8.0 to 26.9. Every 37th row has no audio; the others range 261 to 300.
    std::snprintf(row, sizeof row, "%8d   %4.1f    1    1   %4d\r\n", i * 10,
                  8 + (i * 7) % 190 / 10.0, i % 37 == 0 ? 0 : 300 - i % 40);
    t += row;
  }
  return t;
}

}  // namespace kestrin::bench
