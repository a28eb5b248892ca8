/*
 * Drives the auto plot handler one timer tick at a time against a long log CSV that the tests
 * append to as a receiver would. The fixture builds a library and a CSV that both hold 1200
 * one-second rows from 18:00, opens the main window harness, and points the import at the CSV.
 * Each test starts a run through the dialog. It then grows the file or sets the scripted clock
 * (ui.now), ticks, and checks the window labels, the plotted rows in drmplot.tmp, the library
 * file, and the messages, beeps, quit requests and power-offs that ScriptedUi records.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/ui/main_window_parts.h"
#include "base/field_list.h"
#include "logs/long_log_import.h"
#include "logs/sample_row.h"
#include "plot/ui/auto_plot_dialog.h"
#include "plot/ui/auto_plot_handler.h"
#include "schedule/dream_interface.h"
#include "schedule/schedule_state.h"
#include "stats/stats_state.h"
#include "support/library_builder.h"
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

// Dream's long log of one log from 18:00, a row a second, as the receiver writes it.
std::string LongLogRows(int from, int to) {
  // Row i is logged at 18:00:00 plus i seconds, so i = 1199 gives 18:19:59; rows run from `from`
  // up to, but not including, `to`, and each ends in CR LF.
  std::string text;
  for (int i = from; i < to; ++i) {
    char line[160];
    // The buffer of 160 bytes is longer than the fixed-width row the format produces.
    std::snprintf(line, sizeof line,
                  " 7440/A0010         , 2026-03-01, %02d:%02d:%02d.0,  20.00,    1,   1,   1,"
                  "    25,      25,    0.50,  1.50\r\n",
                  18 + i / 3600, i / 60 % 60, i % 60);
    text += line;
  }
  return text;
}

class AutoPlotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // This gives a library log of 1200 rows, 18:00:00 to 18:19:59, matching the CSV rows written
    // below, so that both start with the same data.
    testing::LibraryLog log{testing::DreamHeader("2026-03-01 18:00:00"), {}, "", "", ""};
    for (int i = 0; i < 1200; ++i) log.rows.push_back(testing::SecondRow(i));
    testing::LibraryBuilder().Add(log).WriteTo(dir);
    Append(
        "FREQ/MODE/QAM PL:ABH,       DATE,       TIME,    SNR, SYNC, FAC, MSC, AUDIO, AUDIOOK, "
        "DOPPLER, DELAY\r\n" +
        LongLogRows(0, 1200));
    h = std::make_unique<MainWindowHarness>(dir, ui);
    h->OpenAndSelect(0, false);
    // The import path is set after the harness opens, so that the refreshes read this CSV.
    p().import.CsvPathAndName = (dir / "DreamLogLong.csv").string();
    // Setup messages are dropped so that the tests can require that no message appears.
    ui.messages.clear();
  }
  MainWindowParts& p() { return h->parts(); }
  void Append(const std::string& text) {
    // Binary append mode keeps the CR LF endings as written and grows the file the way a running
    // receiver does.
    std::ofstream(dir / "DreamLogLong.csv", std::ios::binary | std::ios::app) << text;
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) p().auto_plot->Tick();
  }
  QString Text(const char* label) { return h->Text(label); }
  // The whole log as the last selection copied it.
  std::string LastRowTime() {
    std::vector<SampleRow> rows;
    // ReadSampleFile fills the rows from drmplot.tmp; the first eight characters of the last row's
    // time are returned, or an empty string when there are no rows.
    ReadSampleFile(dir / "drmplot.tmp", &rows);
    return rows.empty() ? std::string() : std::string(rows.back().SampleTime.substr(0, 8));
  }

  TempFolder dir;
  ScriptedUi ui;
  std::unique_ptr<MainWindowHarness> h;
};

TEST_F(AutoPlotTest, FollowsAGrowingLogAndStopsWhenItStopsGrowing) {
  p().auto_plot->Start();
  ASSERT_TRUE(p().auto_plot_dialog->isVisible());
  p().auto_plot_dialog->grab().save(QStringLiteral(KESTRIN_TEST_OUTPUT "/auto_plot_dialog.png"));
  // Ten-second refreshes with a five-minute scrolling window.
  p().auto_plot_dialog->ChooseRate(RefreshRate::k10Seconds);
  p().auto_plot_dialog->ChooseWindow(ScrollWindow::k5Minutes);
  p().auto_plot_dialog->ok->click();
  EXPECT_FALSE(p().auto_plot_dialog->isVisible());
  EXPECT_EQ(h->Control<QPushButton>("Command23")->text(), "Stop");
  EXPECT_EQ(Text("Label73"), "10 s");
  EXPECT_EQ(Text("Label148"), " 5 min");
  EXPECT_EQ(Text("Label63"), "Scrolling:");
  EXPECT_EQ(Text("Label6(0)"), "18:14");  // five minutes before the last logged minute

  // The receiver writes ten more minutes; the refresh after 10 s follows them.
  Append(LongLogRows(1200, 1800));
  // At the 10 s rate, ten ticks leave the refresh still pending; the eleventh runs it.
  Ticks(10);
  EXPECT_EQ(Text("Label145"), " 0 s");
  Ticks(1);
  EXPECT_EQ(Text("Label145"), " 10 s");
  EXPECT_EQ(LastRowTime(), "18:29:58");  // the row being written is left for the next refresh
  EXPECT_EQ(Text("Label6(0)"), "18:24");
  h->window().grab().save(QStringLiteral(KESTRIN_TEST_OUTPUT "/auto_plot.png"));
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().text;

  // Nothing more is written: the next refresh ends the run with the whole log plotted.
  Ticks(11);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].title, "No Log Running");
  EXPECT_EQ(h->Control<QPushButton>("Command23")->text(), "Auto Plot");
  EXPECT_FALSE(p().plot.auto_plot_running);
  EXPECT_EQ(Text("Label6(0)"), "18:00");
  EXPECT_EQ(Text("Label148"), "Off");
  EXPECT_EQ(Text("Label63"), "Runtime:");
}

TEST_F(AutoPlotTest, ARefreshReadsOnFromTheLastAndTheLibraryIsWhatAFullImportGives) {
  p().auto_plot->Start();
  p().auto_plot_dialog->ChooseRate(RefreshRate::k10Seconds);
  p().auto_plot_dialog->ok->click();
  // The receiver is in the middle of a row when the first refresh comes.
  const std::string next_rows = LongLogRows(1500, 1800);
  // The cut is at the first comma at or after offset 30, so the appended text ends part of the way
  // through the 18:25:00 row.
  const size_t half = next_rows.find(',', 30);
  Append(LongLogRows(1200, 1500) + next_rows.substr(0, half));
  Ticks(11);
  // Rows up to 18:24:59 are complete, but the last one is left unread, as in the growing log test
  // above.
  EXPECT_EQ(LastRowTime(), "18:24:58");
  struct stat first {};
  // The library file's inode is kept so that, after the next refresh, the test can tell an
  // in-place append from a replaced file.
  ASSERT_EQ(::stat((dir / "compress.txt").c_str(), &first), 0);
  Append(next_rows.substr(half));
  Ticks(11);
  EXPECT_EQ(LastRowTime(), "18:29:58");
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().text;
  // The new rows were added to the library in place, and it holds what a full import writes.
  struct stat second {};
  ASSERT_EQ(::stat((dir / "compress.txt").c_str(), &second), 0);
  EXPECT_EQ(second.st_ino, first.st_ino);
  TempFolder fresh;
  ImportLongLog(dir / "DreamLogLong.csv", fresh / "compress.txt");
  // The library after two partial refreshes must match, byte for byte, a fresh import of the whole
  // CSV.
  EXPECT_EQ(dir.Read("compress.txt"), fresh.Read("compress.txt"));
}

TEST_F(AutoPlotTest, QuickRefreshRunsOnceAndCancelStartsNothing) {
  p().auto_plot->Start();
  p().auto_plot_dialog->cancel->click();
  EXPECT_FALSE(p().plot.auto_plot_running);
  EXPECT_TRUE(h->Control<QPushButton>("Command23")->isEnabled());

  p().auto_plot->Start();
  Append(LongLogRows(1200, 1500));
  // The first rate button runs one refresh and closes the dialog, so no OK click is needed.
  p().auto_plot_dialog->rates[0]->click();  // "Quick Refresh (once)" presses OK itself
  EXPECT_EQ(Text("Label148"), "All");
  Ticks(1);
  EXPECT_FALSE(p().plot.auto_plot_running);
  EXPECT_EQ(LastRowTime(), "18:24:58");
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(AutoPlotTest, TheDumpTimeIsReachedOnceEvenByALateTick) {
  struct Case {
    const char* name;
    // The previous tick lets the case step over the dump minute, as a delayed timer would.
    int previous_minute, previous_second;  // the tick before, none when -1
    int minute, second;
  };
  // Dump at 12:34.
  for (const Case& c : {Case{"on time", 33, 59, 34, 0}, Case{"late tick", 33, 50, 35, 10},
                        Case{"started within the minute", -1, 0, 34, 30}}) {
    p().auto_plot->Start();
    p().auto_plot_dialog->ChooseRate(RefreshRate::k4Minutes);
    p().auto_plot_dialog->ok->click();
    p().schedule.dump_time = "12:34";
    ui.now.hour = 12;
    const int beeps = ui.beeps;
    if (c.previous_minute >= 0) {
      ui.now.minute = c.previous_minute;
      ui.now.second = c.previous_second;
      Ticks(1);
    }
    ui.now.minute = c.minute;
    ui.now.second = c.second;
    // A second tick at the same time must not beep again, because the dump time is cleared once it
    // is reached.
    Ticks(2);  // the second tick reaches nothing new
    EXPECT_EQ(ui.beeps, beeps + 1) << c.name;
    EXPECT_EQ(p().schedule.dump_time, "") << c.name;
    // Each case stops its run so that the next one starts a new run.
    p().auto_plot->Stop();
  }
}

TEST_F(AutoPlotTest, EscapeCancelsAndStopLeavesUpdatePressable) {
  p().auto_plot->Start();
  QTest::keyClick(p().auto_plot_dialog, Qt::Key_Escape);
  EXPECT_FALSE(p().auto_plot_dialog->isVisible());
  EXPECT_TRUE(h->Control<QPushButton>("Command23")->isEnabled());
  p().auto_plot->Start();
  EXPECT_TRUE(p().auto_plot_dialog->screenshots->isEnabled());  // the user can tick it
  p().auto_plot_dialog->ok->click();
  h->Control<QPushButton>("Command23")->click();  // Stop
  EXPECT_FALSE(p().plot.auto_plot_running);
  EXPECT_TRUE(h->Control<QPushButton>("Command12")->isEnabled());
}

TEST_F(AutoPlotTest, RestoreDuringTheRunShowsItsNoticeForFiveSeconds) {
  p().auto_plot->Start();
  p().auto_plot_dialog->ChooseRate(RefreshRate::k4Minutes);
  p().auto_plot_dialog->ok->click();
  QWidget* notice = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == "frmAutoLogZoom") notice = w;
  }
  ASSERT_NE(notice, nullptr);
  h->Control<QPushButton>("Command8")->click();  // Restore
  EXPECT_TRUE(notice->isVisible());
  // After five ticks the notice is still shown; the sixth hides it.
  Ticks(5);
  EXPECT_TRUE(notice->isVisible());
  Ticks(1);
  EXPECT_FALSE(notice->isVisible());
}

TEST_F(AutoPlotTest, ASummarySetToFollowIsRefreshedWithTheWholeLog) {
  p().auto_plot->Start();
  p().auto_plot_dialog->ChooseRate(RefreshRate::k10Seconds);
  p().auto_plot_dialog->ok->click();  // from the log start
  // The summary refresh is turned on only after OK, so the next refresh is what opens the summary
  // window.
  p().stats.summary_refresh = true;
  Append(LongLogRows(1200, 1500));
  Ticks(11);
  QWidget* summary = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == "Summingup") summary = w;
  }
  ASSERT_NE(summary, nullptr);
  EXPECT_TRUE(summary->isVisible());
}

TEST_F(AutoPlotTest, TheStopTimeClosesDreamPutsItsSettingsBackAndTurnsTheComputerOff) {
  // Dream's folder with the settings it had before the scheduled run.
  fs::create_directories(dir / "dream");
  // Dream.ini holds the run's setting and dream.tmp holds the earlier one, which the stop copies
  // back.
  dir.Write("dream/Dream.ini", "startlog=1\r\n");
  dir.Write("dream/dream.tmp", "startlog=0\r\n");
  DreamSettings dream;
  dream.DreamFolder = (dir / "dream").string() + "/";
  dream.program = "dream";
  dir.Write("dream_settings.txt", DreamSettingsText(dream));
  // A window named Dream is listed so that the stop has a program to ask to quit.
  ui.windows.insert("Dream");

  p().auto_plot->Start();
  p().auto_plot_dialog->ChooseRate(RefreshRate::k4Minutes);
  p().auto_plot_dialog->ok->click();
  p().schedule.DreamStopTime = "20:00:02";
  p().schedule.turn_off_pc = 1;
  ui.now = {2026, 3, 1, 20, 0, 0};
  // At 20:00:00 the stop time of 20:00:02 has not yet come, so nothing is closed.
  Ticks(1);
  EXPECT_TRUE(ui.quit_requests.empty());
  ui.now.second = 7;  // a late tick still stops
  // At 20:00:07 the stop time has passed; the run quits Dream, restores Dream.ini, clears the stop
  // time, hides the main window and powers off once.
  Ticks(1);
  EXPECT_EQ(ui.quit_requests, std::vector<std::string>{"Dream"});
  EXPECT_EQ(dir.Read("dream/Dream.ini"), "startlog=0\r\n");
  EXPECT_FALSE(p().plot.auto_plot_running);
  EXPECT_EQ(p().schedule.DreamStopTime, "");
  EXPECT_EQ(ui.power_offs, 1);
  EXPECT_FALSE(h->window().isVisible());  // Kestrin closed down first
}

}  // namespace
}  // namespace kestrin
