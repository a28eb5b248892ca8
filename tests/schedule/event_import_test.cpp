/*
 * Checks that ImportEventHeaders replaces DreamLogHeaders.txt and bitrate_log.txt from a Dream
 * header file and leaves compress.txt alone in every case. When the header file is missing or
 * holds no logs, nothing changes. Also checks how DreamIniValues splits Dream.ini and what
 * StartlogRepair proposes.
 */
#include "schedule/event_import.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/app_folder.h"
#include "support/temp_folder.h"

namespace kestrin {
namespace {

namespace fs = std::filesystem;
const fs::path kReceiver = fs::path(KESTRIN_FIXTURES) / "receiver";

// Only the header half of the library is replaced; a header file Kestrin cannot use leaves the
// whole library as it was.
TEST(EventHeaders, TheHeaderHalfIsReplacedOrTheLibraryStaysAsItWas) {
  using Outcome = EventHeaderImport::Outcome;
  testing::TempFolder dir;
  dir.Write("no_logs.txt", "Dream was started but wrote nothing yet\r\n");
  struct Case {
    fs::path header_file;
    Outcome outcome;
  };
  const Case cases[] = {
      {dir / "missing.txt", Outcome::kUnreadable},
      {dir / "no_logs.txt", Outcome::kNoLogs},
      {kReceiver / "DreamLog.txt", Outcome::kImported},
  };
  // The three library files are reset to "old <name>" before each case, so every case starts from
  // the same library.
  for (const Case& c : cases) {
    for (const char* f : {"DreamLogHeaders.txt", "bitrate_log.txt", "compress.txt"}) {
      dir.Write(f, std::string("old ") + f);
    }
    EventHeaderImport r = ImportEventHeaders(AppFolder(dir.path()), c.header_file.string());
    EXPECT_EQ(r.outcome, c.outcome) << c.header_file;
    EXPECT_EQ(dir.Read("compress.txt"), "old compress.txt");
    if (c.outcome == Outcome::kImported) {
      // The DreamLog.txt fixture holds three logs, one of them on 26060 kHz.
      EXPECT_EQ(r.logs, 3);
      EXPECT_NE(dir.Read("DreamLogHeaders.txt").find("26060 kHz"), std::string::npos);
      EXPECT_NE(dir.Read("bitrate_log.txt"), "old bitrate_log.txt");
    } else {
      EXPECT_EQ(dir.Read("DreamLogHeaders.txt"), "old DreamLogHeaders.txt") << c.header_file;
      EXPECT_EQ(dir.Read("bitrate_log.txt"), "old bitrate_log.txt") << c.header_file;
    }
  }
}

TEST(EventHeaders, RepairListsDreamIniAndProposesStartlogOff) {
  // Read as a field list: a line with a comma gives two values.
  EXPECT_EQ(DreamIniValues("[Logfile]\r\nstartlog=1\r\nname=a,b\r\n"),
            (std::vector<std::string>{"[Logfile]", "startlog=1", "name=a", "b"}));
  // Any startlog value becomes startlog=0, and any other key gives an empty string.
  EXPECT_EQ(StartlogRepair("startlog=15"), "startlog=0");
  EXPECT_EQ(StartlogRepair("startlog=0"), "startlog=0");
  EXPECT_EQ(StartlogRepair("delay=5"), "");
}

}  // namespace
}  // namespace kestrin
