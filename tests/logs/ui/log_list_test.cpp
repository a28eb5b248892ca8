/*
 * Drives the main window's log list through a harness whose dialogs are answered by a scripted UI.
 * WriteLibrary fakes a receiver library with a headers file, compress.txt and a line count in
 * radline.txt. Start loads the window and finds List1. Each click on the list is then checked by
 * what lands in drmplot.txt, drmplot.tmp and drmcompare.txt and in SelectionState. Other tests
 * compare the list frame's layout with a plain QListWidget and cover the too-many-logs warning,
 * the empty-library message, a click made during a copy, and the windows a new selection hides.
 */
#include "logs/log_list.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <filesystem>

#include "base/field_list.h"
#include "base/file_util.h"
#include "geo/locations.h"
#include "geo/sites_list.h"
#include "geo/ui/my_locations.h"
#include "geo/ui/site_manager.h"
#include "logs/sample_row.h"
#include "logs/ui/log_list_frame.h"
#include "logs/ui/log_list_handler.h"
#include "support/main_window_harness.h"
#include "support/sample_rows.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"

namespace kestrin {
namespace {

namespace fs = std::filesystem;
using testing::MainWindowHarness;
using testing::ScriptedUi;
using testing::TempFolder;

// KESTRIN_FIXTURES is defined by the build and names the folder holding the receiver's sample
// files.
const fs::path kReceiver = fs::path(KESTRIN_FIXTURES) / "receiver";

// A library of `logs` logs, `rows` rows each, with SNR = log number so rows tell their log.
void WriteLibrary(const TempFolder& dir, int logs, int rows) {
  std::string headers, compress;
  FieldListWriter h(&headers);
  // The headers file starts with a ">>>>" line, followed by one block of lines per log.
  h.TextLine(">>>>");
  for (int k = 1; k <= logs; ++k) {
    char start[64];
    // The day, hour and minute come from k, so each log gets its own start; for example k = 61
    // gives 2026-03-02 01:01:00.
    std::snprintf(start, sizeof start, "Starttime (UTC)  2026-03-%02d %02d:%02d:00", 1 + k / 60,
                  k / 60 % 24, k % 60);
    for (std::string l :
         {std::string("Dream"), std::string("Software Version 2.1.1"), std::string(start),
          "Frequency        " + std::to_string(5000 + k) + " kHz",
          std::string("Label            X"), std::string("MINUTE")}) {
      h.TextLine(l);
    }
    // In compress.txt each log begins with a record of the eleven column names, followed by its
    // rows, all with frequency 5000+k and SNR k.
    FieldListWriter c(&compress);
    for (const char* v : {"FREQ/MODE/QAM PL:ABH", "DATE", "TIME", "SNR", "SYNC", "FAC", "MSC",
                          "AUDIO", "AUDIOOK", "DOPPLER", "DELAY"}) {
      c.Text(v);
    }
    c.EndRecord();
    for (int r = 0; r < rows; ++r) {
      SampleRow s = testing::SecondRow(r, std::to_string(5000 + k) + "/A0010");
      s.SNR = k;
      AppendSampleRow(&compress, s);
    }
  }
  dir.Write("DreamLogHeaders.txt", headers);
  dir.Write("compress.txt", compress);
  // The count includes each log's column-name record; for example 3 logs of 120 rows give 363
  // lines.
  dir.Write("radline.txt", std::to_string(logs * (rows + 1)) + "\r\n");
}

// For a missing file the callback never runs, so the result is empty rather than an error.
std::vector<double> SnrOf(const fs::path& file) {
  std::vector<double> out;
  ForEachSampleRow(file, [&](const SampleRow& r) {
    out.push_back(r.SNR);
    return true;
  });
  return out;
}

class LogListTest : public ::testing::Test {
 protected:
  // Tests call this after writing their files into dir, so that Load sees them.
  void Start() {
    h = std::make_unique<MainWindowHarness>(dir, ui);
    ASSERT_TRUE(h->window().Load());
    // These logs' frequencies are in no sites list: the update is not offered.
    h->parts().geo.DontAsk4Updates = 1;
    list = h->Control<QListWidget>("List1");
  }
  SelectionState& selection() { return h->parts().selection; }
  TempFolder dir;
  ScriptedUi ui;
  std::unique_ptr<MainWindowHarness> h;
  QListWidget* list = nullptr;
};

TEST_F(LogListTest, ShowsTheLogsNewestFirstAndAClickCopiesThatLog) {
  Start();
  // The scripted file dialogs return these two fixture files in this order when the update asks
  // for them.
  ui.file_answers = {(kReceiver / "DreamLog.txt").string(),
                     (kReceiver / "DreamLogLong.csv").string()};
  h->Control<QPushButton>("Command12")->click();  // the update presses Show Logs
  ASSERT_EQ(list->count(), 3);
  EXPECT_EQ(list->item(0)->text(), "26060 kHz  2026-03-02   06:30");
  EXPECT_EQ(list->item(1)->text(), "0000 kHz    2026-03-01   19:10");
  EXPECT_EQ(list->item(2)->text(), "7440 kHz    2026-03-01   18:00");
  EXPECT_EQ(h->Text("LabelLogsCount"), "3");

  list->setCurrentRow(0);
  // DennaLogg is the clicked row plus one, counted from the newest log, out of AllLogs.
  EXPECT_EQ(selection().DennaLogg, 1);
  EXPECT_EQ(selection().AllLogs, 3);
  EXPECT_EQ(selection().chosen, "26060 kHz  2026-03-02   06:30");
  std::vector<double> snr = SnrOf(dir / "drmplot.txt");
  EXPECT_EQ(snr, (std::vector<double>{21, 22}));  // the last log's rows, without its first and last
  // The kept copy has the same bytes as the main file right after a click.
  EXPECT_EQ(dir.Read("drmplot.tmp"), dir.Read("drmplot.txt"));
  EXPECT_EQ(dir.Read("drmcompare.txt"), "");
  EXPECT_TRUE(h->Control<QPushButton>("Command3")->isEnabled());
  ASSERT_EQ(ui.messages.size(), 1u);  // the fixture's cut row, left out
  EXPECT_NE(ui.messages[0].text.find("were left out"), std::string::npos);
}

TEST(LogListFrameTest, AListOfManyLogsScrollsAndLaysOutAsAListMeasuringEachEntry) {
  // Entries of other shapes (a five-digit frequency is shorter in letters but wider), one
  // far wider than the list, wherever it stands.
  const std::vector<std::string> wide = {
      "7440 kHz    2026-03-01   18:00", "26060 kHz  2026-03-02   06:30",
      "0000 kHz    2026-03-01   19:10 and a label far too wide", "9999 kHz    2026-03-01   19:10"};
  // The too-wide entry is moved to every position in turn, so the horizontal range is right only
  // if every entry is measured.
  for (size_t at = 0; at < wide.size(); ++at) {
    std::vector<std::string> entries = {wide[0], wide[1], wide[3], wide[1], wide[0]};
    entries.insert(entries.begin() + static_cast<long>(at), wide[2]);
    LogListFrame frame(nullptr);
    frame.resize(300, 120);
    frame.ShowEntries(entries);
    // A plain QListWidget with the same font and geometry supplies the expected scroll ranges and
    // item rectangles.
    QListWidget reference;
    reference.setFont(frame.list()->font());
    reference.setGeometry(frame.list()->geometry());
    for (const std::string& e : entries) reference.addItem(QString::fromStdString(e));
    frame.show();
    reference.show();
    // Both lists lay out their items only once events are processed, so the measurements must come
    // after this call.
    QCoreApplication::processEvents();
    // This confirms that the wide entry really overflows, so the horizontal comparison checks
    // something.
    EXPECT_GT(reference.horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(frame.list()->horizontalScrollBar()->maximum(),
              reference.horizontalScrollBar()->maximum())
        << at;
    EXPECT_EQ(frame.list()->verticalScrollBar()->maximum(),
              reference.verticalScrollBar()->maximum());
    for (int k = 0; k < reference.count(); ++k) {
      EXPECT_EQ(frame.list()->visualItemRect(frame.list()->item(k)),
                reference.visualItemRect(reference.item(k)))
          << at << " " << k;
    }
  }
}

TEST_F(LogListTest, AClickWhileComparingFillsTheCompareFileOnly) {
  WriteLibrary(dir, 3, 120);
  Start();
  h->ShowLogs();
  // The list is newest first, so row 2 is the log whose rows carry SNR 1.
  list->setCurrentRow(2);  // the oldest
  EXPECT_EQ(SnrOf(dir / "drmplot.txt"), std::vector<double>(120, 1));
  std::string main_rows = dir.Read("drmplot.txt");

  // In compare mode a click must leave drmplot.txt byte for byte as it was.
  h->SetCompareMode(true);
  EXPECT_EQ(h->Control<QGroupBox>("Frame6")->title(), "Select a Log to Compare");
  list->setCurrentRow(0);
  EXPECT_EQ(dir.Read("drmplot.txt"), main_rows);
  EXPECT_EQ(SnrOf(dir / "drmcompare.txt"), std::vector<double>(120, 3));
  // The 120 rows run from 18:00:00 to 18:01:59, so the first and last times show as 18:00 and
  // 18:01.
  EXPECT_EQ(selection().BeginCompareLog, "18:00");
  EXPECT_EQ(selection().EndCompareLog, "18:01");
  EXPECT_EQ(selection().CompLogDat, "2026-03-01");
}

TEST_F(LogListTest, TooManyLogsWarnAndNothingIsCutOff) {
  // Of these three counts only 280 draws the warning, and in every case all the logs are still
  // listed.
  for (int logs : {279, 280, 310}) {
    TempFolder d;
    WriteLibrary(d, logs, 1);
    ScriptedUi u;
    MainWindowHarness w(d, u);
    ASSERT_TRUE(w.window().Load());
    w.ShowLogs();
    EXPECT_EQ(w.Control<QListWidget>("List1")->count(), logs);
    if (logs == 280) {
      ASSERT_EQ(u.messages.size(), 1u);
      EXPECT_EQ(u.messages[0].title, "  WARNING! TOO MANY LOG FILES");
      EXPECT_NE(u.messages[0].text.find("another  20  Logs"), std::string::npos);
    } else {
      EXPECT_TRUE(u.messages.empty()) << logs;
    }
  }
}

TEST_F(LogListTest, AnEmptyLibrarySaysSoOnceAfterTheFirstRun) {
  Start();  // a first run: summaryfiles was created
  h->ShowLogs();
  EXPECT_TRUE(ui.messages.empty());
  // The first ShowLogs, right after the folder was created, stays silent; the second one reports
  // the empty library.
  h->ShowLogs();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].title, " No Logs Found");
}

TEST_F(LogListTest, AClickDuringTheCopyIsIgnored) {
  WriteLibrary(dir, 2, 20000);
  Start();
  h->ShowLogs();
  int nested = 0;
  // on_yield runs while the copy yields, and the counter makes only the first yield click another
  // row.
  ui.on_yield = [&] {
    if (nested++ == 0) list->setCurrentRow(0);  // the user clicks another log meanwhile
  };
  list->setCurrentRow(1);
  EXPECT_GT(nested, 0);
  // The first click's copy finishes whole with the older log's rows, and the nested click changes
  // neither the file, the row nor DennaLogg.
  EXPECT_EQ(SnrOf(dir / "drmplot.txt"), std::vector<double>(20000, 1));
  EXPECT_EQ(list->currentRow(), 1);
  EXPECT_EQ(selection().DennaLogg, 2);
}

TEST_F(LogListTest, ASelectionHidesTheOtherWindowsAndGivesBackWhatANewPositionGreyed) {
  WriteLibrary(dir, 2, 120);
  SitesList sites;
  // These records' frequencies match logs 5001 and 5002 in the library, so a selected log finds
  // its site.
  sites.date_stamp = "26-12-01";
  sites.records = {{"5001 kHz X", "13", "24", "52", "31", "Nauen (DEU)"},
                   {"5002 kHz Y", "13", "24", "52", "31", "Nauen (DEU)"}};
  dir.Write("drmtransmittersites.txt", SitesListText(sites));
  dir.Write("MyLocations.txt",
            LocationsText({MakeLocation("Stockholm", "59", "20", "N", "18", "4", "E")}));
  Start();
  h->window().show();
  h->ShowLogs();
  list->setCurrentRow(1);
  // A new position greys the distance, the azimuths and the sites until the next log.
  QTest::mouseClick(h->Label("Label76"), Qt::LeftButton);
  MyLocations* m = h->parts().my_locations;
  m->List1->setCurrentRow(0);
  m->Select();
  EXPECT_FALSE(h->Label("Label92")->isEnabled());
  EXPECT_FALSE(h->Control<QListWidget>("List2")->isEnabled());
  // The site manager is opened too, so the next selection must hide both windows.
  h->parts().site_manager->Open();
  EXPECT_TRUE(m->isVisible());
  EXPECT_TRUE(h->parts().site_manager->isVisible());

  // Choosing another log hides both windows, fills the site label and enables the greyed controls
  // again.
  list->setCurrentRow(0);
  EXPECT_FALSE(m->isVisible());
  EXPECT_FALSE(h->parts().site_manager->isVisible());
  EXPECT_EQ(h->Text("Label60"), "Nauen (DEU)");
  EXPECT_TRUE(h->Label("Label92")->isEnabled());
  EXPECT_TRUE(h->Label("Label153")->isEnabled());
  EXPECT_TRUE(h->Control<QListWidget>("List2")->isEnabled());
}

}  // namespace
}  // namespace kestrin
