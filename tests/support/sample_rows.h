#pragma once
// Sample rows for fixtures: one second apart from 18:00:00, fully decoded, SNR 20 dB, 25 of 25
// audio frames, Doppler 0.5 Hz, delay 1.5 ms. Tests change what they look at.

#include <cstdio>
#include <string>
#include <vector>

#include "logs/sample_row.h"

namespace kestrin::testing {

inline SampleRow SecondRow(long long i, const std::string& freq_mode = "7440/A0010") {
  SampleRow r;
  r.FreqMode = freq_mode;
  r.SampleDate = "2026-03-01";
  char t[32];
  std::snprintf(t, sizeof t, "%02lld:%02lld:%02lld", (18 + i / 3600) % 24, i / 60 % 60, i % 60);
  r.SampleTime = t;
  r.SNR = 20;
  r.SyncOK = r.FacOK = r.MscOK = 1;
  r.AudioFrames = r.AudioOK = 25;
  r.Doppler = 0.5;
  r.Delay = 1.5;
  return r;
}

// `count` rows one a second from `date` `hour`:00:00 on, with their dates and times only (the
// day-and-night strips read nothing else), the date turning at midnight.
inline std::vector<SampleRow> TimedRows(int count, int hour = 18) {
  std::vector<SampleRow> rows(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const int t = hour * 3600 + i;
    char time[16];
    std::snprintf(time, sizeof time, "%02d:%02d:%02d.0", t / 3600 % 24, t / 60 % 60, t % 60);
    rows[static_cast<size_t>(i)].SampleDate = t < 86400 ? "2026-03-01" : "2026-03-02";
    rows[static_cast<size_t>(i)].SampleTime = time;
  }
  return rows;
}

}  // namespace kestrin::testing
