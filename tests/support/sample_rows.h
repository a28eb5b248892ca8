#pragma once
// Sample rows for fixtures: one second apart from 18:00:00, fully decoded, SNR 20 dB, 25 of 25
// audio frames, Doppler 0.5 Hz, delay 1.5 ms. Tests change what they look at.

#include <cstdio>
#include <string>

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

}  // namespace kestrin::testing
