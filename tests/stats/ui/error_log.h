#pragma once
// A library of two Dream logs for the error windows and the summary. The newest (list row 0)
// runs 65 minutes from 18:00:00 with decoding errors where they are easy to count: rows 100 to
// 102 lost everything, rows 200 to 204 only frame sync, rows 300 to 309 decoded 5 of 25 audio
// frames; its SNR peaks at 18:08:20 (30 dB), dips at 18:10:00 (5 dB), and the mode changes
// from A0010 to B3110 at 18:30. The older (row 1) is ten error-free minutes of one mode.

#include <string>

#include "logs/sample_row.h"
#include "support/library_builder.h"
#include "support/sample_rows.h"
#include "support/temp_folder.h"

namespace kestrin::testing {

inline void WriteErrorLogs(const TempFolder& dir, const std::string& label = "RRI") {
  // Oldest first, as the receiver writes them.
  LibraryLog older{
      DreamHeader("2026-03-01 12:00:00", "7440", "Older"), {}, "2026-03-01", "12:00:00", "10"};
  for (int i = 0; i < 600; ++i) {
    SampleRow r = SecondRow(i);
    r.SampleTime = "12" + std::string(r.SampleTime.substr(2));
    older.rows.push_back(r);
  }
  LibraryLog newest{
      DreamHeader("2026-03-01 18:00:00", "7440", label), {}, "2026-03-01", "18:00:00", "10"};
  for (int i = 0; i < 3900; ++i) {
    SampleRow r = SecondRow(i, i < 1800 ? "7440/A0010" : "7440/B3110");
    if (i >= 100 && i <= 102) r.SyncOK = r.FacOK = r.MscOK = 0;
    if (i >= 200 && i <= 204) r.SyncOK = 0;
    if (i >= 300 && i <= 309) r.AudioOK = 5;
    if (i == 500) r.SNR = 30;
    if (i == 600) r.SNR = 5;
    newest.rows.push_back(r);
  }
  LibraryBuilder().Add(older).Add(newest).WriteTo(dir);
}

}  // namespace kestrin::testing
