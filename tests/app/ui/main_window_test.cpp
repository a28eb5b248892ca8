/*
 * Drives the whole main window through MainWindowHarness over a fresh TempFolder. A ScriptedUi
 * records message boxes, supplies answers and simulates held or stale locks, running windows and
 * unwritable folders. A run goes through Load, then show and StartUp, then CloseButton or close;
 * Load returns false when the start must end. The tests check both the window's controls and the
 * files the run leaves behind. Snapshot and ValueCount let a refused start be shown to have
 * written nothing, and a closing save to have written a complete settings file.
 */
#include "app/ui/main_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <filesystem>
#include <map>
#include <optional>

#include "app/ui/splash_window.h"
#include "base/field_list.h"
#include "support/main_window_harness.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"

namespace kestrin {
namespace {

namespace fs = std::filesystem;
using testing::MainWindowHarness;
using testing::ScriptedUi;
using testing::TempFolder;

// Every file of the folder with its content, to show that something left it untouched.
std::map<std::string, std::string> Snapshot(const TempFolder& dir) {
  std::map<std::string, std::string> out;
  for (auto& e : fs::recursive_directory_iterator(dir.path())) {
    std::string rel = fs::relative(e.path(), dir.path()).generic_string();
    // A directory maps to "<dir>", so even an added empty folder changes the snapshot.
    out[rel] = e.is_directory() ? "<dir>" : dir.Read(rel);
  }
  return out;
}

// Counts the fields a FieldListReader yields; the tests use this count to tell how many settings
// values a file holds.
size_t ValueCount(const std::string& text) {
  FieldListReader r(text);
  std::string_view v;
  size_t n = 0;
  while (r.Next(&v)) ++n;
  return n;
}

TEST(MainWindow, FirstStartInAnEmptyFolder) {
  TempFolder dir;
  ScriptedUi ui;
  MainWindowHarness h(dir, ui, "/home/listener");
  MainWindow& w = h.window();
  ASSERT_TRUE(w.Load());
  w.show();
  w.StartUp();

  for (const char* f :
       {"kestrin.ini", "dream_settings.txt", "profiles.txt", "compress.txt", "DreamLogHeaders.txt",
        "bitrate_log.txt", "MyLocations.txt", "drmtransmittersites.txt", "twitteraddress.txt",
        "winradio.txt", "_mainlbl.tmp", "drmplot.txt", "rxlevel.txt", "radline.txt"}) {
    EXPECT_TRUE(fs::is_regular_file(dir / f)) << f;
  }
  for (const char* d :
       {"screenshots", "screenshots/history", "help", "logfiles", "summaryfiles", "Tweets"}) {
    EXPECT_TRUE(fs::is_directory(dir / d)) << d;
  }
  // A first start writes 48 values, while a closing save later writes 43.
  EXPECT_EQ(ValueCount(dir.Read("kestrin.ini")), 48u);
  EXPECT_TRUE(h.parts().selection.FirstRunMark);
  EXPECT_TRUE(ui.messages.empty());

  // Splash shown, window at Left 99, Top 99 twips.
  ASSERT_NE(h.parts().splash, nullptr);
  EXPECT_TRUE(h.parts().splash->isVisible());
  // The 99-twip position, at 15 twips per pixel, is 6.6 pixels, which lands on pixel 7.
  EXPECT_EQ(w.pos(), QPoint(7, 7));
  EXPECT_EQ(w.windowTitle(), "   Kestrin    Dream Log Files");
  // With no earlier settings, the position labels show the fallback coordinates, and distances are
  // in kilometres.
  EXPECT_EQ(h.Text("Label76"), QString::fromUtf8("46°57'N"));
  EXPECT_EQ(h.Text("Label78"), QString::fromUtf8("7°26'E"));
  EXPECT_EQ(h.Text("Label91"), "km");
  EXPECT_EQ(h.Text("Label70"), "Logging location:");

  // The splash goes after five seconds.
  for (int i = 0; i < 5; ++i) w.Timer2Tick();
  EXPECT_FALSE(h.parts().splash->isVisible());
}

TEST(MainWindow, HasTheNamedControlsWithTheirCaptions) {
  TempFolder dir;
  ScriptedUi ui;
  MainWindowHarness h(dir, ui, "/home/x");
  MainWindow& w = h.window();
  ASSERT_TRUE(w.Load());
  EXPECT_EQ(w.size(), QSize(989, 566));  // 14835 x 7215 plot units
  const std::map<QString, QString> buttons = {
      {"Command2", "Close"},       {"Command3", "Sho&w Logs"}, {"Command12", "&Update"},
      {"Command14", "TX &Sites"},  {"Command15", "Su&mmary"},  {"Command16", "S&creenshot"},
      {"Command24", "Co&mp. Log"}, {"Command27", "Main Log"},  {"Command7", "&Zoom in"},
      {"Command23", "Auto Plot"},  {"Command1", "Plot"},       {"Command4", "Get Site"}};
  // Each control is looked up by object name; a missing one fails with its name instead of
  // crashing on a null pointer.
  for (const auto& [name, caption] : buttons) {
    auto* b = h.Control<QPushButton>(name);
    ASSERT_NE(b, nullptr) << name.toStdString();
    EXPECT_EQ(b->text(), caption) << name.toStdString();
  }
  EXPECT_EQ(h.Control<QPushButton>("Command2")->toolTip(), "Quit Kestrin");
  EXPECT_EQ(h.Control<QGroupBox>("Frame6")->title(), "Select Main Log");
  EXPECT_NE(h.Control<QListWidget>("List1"), nullptr);
  EXPECT_TRUE(h.Control<QListWidget>("List2")->isSortingEnabled());
  EXPECT_NE(h.Control<QListWidget>("List3"), nullptr);
  EXPECT_EQ(h.Text("Label6(0)"), "t(s)");
  EXPECT_EQ(h.Text("Label34(10)"), "1 Hz");
  EXPECT_EQ(h.Control<QLabel>("Label83")->toolTip(),
            "RED = No Files, YELLOW = Previous loaded files, GREEN = Updated");
  // Buttons that need a log start disabled.
  for (const char* name : {"Command4", "Command5", "Command7", "Command8", "Command15", "Command16",
                           "Command17", "Command19", "Command24", "Command27"}) {
    EXPECT_FALSE(h.Control<QPushButton>(name)->isEnabled()) << name;
  }
  // Every tool button sits in the strip a cropped screenshot cuts off (x >= 13800 twips).
  for (const char* name : {"Command2", "Command14", "Command15", "Command16", "Command18"}) {
    auto* b = h.Control<QPushButton>(name);
    // mapTo gives the button's pixel offset inside the window; multiplying by 15 converts it to
    // twips to match the 13800 bound.
    EXPECT_GE(b->mapTo(&w, QPoint(0, 0)).x() * 15, 13800) << name;
  }
  QFontMetrics fm(h.Control<QLabel>("Label59")->font());
  EXPECT_TRUE(fm.inFont('H'));
}

TEST(MainWindow, ClosingDeletesRunFilesAndWritesAWholeSettingsFile) {
  TempFolder dir;
  ScriptedUi ui;
  {
    MainWindowHarness h(dir, ui, "/home/x");
    MainWindow& w = h.window();
    ASSERT_TRUE(w.Load());
    w.show();
    w.StartUp();
    // compress.txt is rewritten during the run to show that closing keeps library files untouched.
    dir.Write("compress.txt", "\"FREQ/MODE/QAM PL:ABH\"\r\n");
    w.CloseButton();
    EXPECT_FALSE(w.isVisible());
  }
  EXPECT_TRUE(ui.messages.empty());
  for (const char* gone : {"drmplot.txt", "rxlevel.txt", "_mainlbl.tmp", "radline.txt",
                           "runtime.txt", "drmcompare.txt", "multiplesites.txt"}) {
    EXPECT_FALSE(fs::exists(dir / gone)) << gone;
  }
  EXPECT_EQ(dir.Read("compress.txt"), "\"FREQ/MODE/QAM PL:ABH\"\r\n");
  // The saved file includes a last-used line and a version line among its 43 values.
  std::string ini = dir.Read("kestrin.ini");
  EXPECT_EQ(ValueCount(ini), 43u);
  EXPECT_NE(ini.find("\"Last used on: 12/12/2026\""), std::string::npos);
  EXPECT_NE(ini.find("\"Version: About Kestrin Ver."), std::string::npos);
  // The splash was shown, so its counter went back to 8.
  EXPECT_NE(ini.find("\r\n8\r\n"), std::string::npos);
}

TEST(MainWindow, ASecondCopyWarnsAndTouchesNothing) {
  TempFolder dir;
  ScriptedUi first_ui;
  MainWindowHarness first_h(dir, first_ui, "/home/x");
  MainWindow& first = first_h.window();
  ASSERT_TRUE(first.Load());
  dir.Write("drmplot.txt", "rows of the running copy\r\n");
  auto before = Snapshot(dir);

  ScriptedUi ui;
  // Sharing the held-locks list makes the second harness see the first run's lock as taken.
  ui.held_locks = first_ui.held_locks;  // the running copy holds the lock
  MainWindowHarness second_h(dir, ui, "/home/x");
  MainWindow& second = second_h.window();
  EXPECT_FALSE(second.Load());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "A version of Kestrin is already running!\r\nYou can not run two Kestrins at once");
  EXPECT_EQ(ui.messages[0].title, " WARNING");
  EXPECT_EQ(ui.messages[0].icon, MsgIcon::kWarning);
  // Even the running copy's plot file must be unchanged after the refused second Load.
  EXPECT_EQ(Snapshot(dir), before);
}

TEST(MainWindow, AFolderThatCannotBeWrittenEndsWithOneMessage) {
  TempFolder dir;
  ScriptedUi ui;
  // With the folder unwritable, Load fails before creating anything, and its one message names the
  // folder path.
  ui.folder_writable = false;
  MainWindowHarness h(dir, ui, "/home/x");
  MainWindow& w = h.window();
  EXPECT_FALSE(w.Load());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find(dir.path().string()), std::string::npos);
  EXPECT_TRUE(Snapshot(dir).empty());
}

// A crashed run's lock in a folder that cannot be written: the cause is the folder, not
// another copy.
TEST(MainWindow, AStaleLockThatCannotBeTakenOverNamesTheFolder) {
  TempFolder dir;
  ScriptedUi ui;
  ui.stale_lock_kept = true;
  MainWindowHarness h(dir, ui, "/home/x");
  EXPECT_FALSE(h.window().Load());
  ASSERT_EQ(ui.messages.size(), 1u);
  const std::string& text = ui.messages[0].text;
  EXPECT_EQ(text.find("already running"), std::string::npos) << text;
  // rfind at position 0 checks that the text starts with this line followed by the folder path.
  EXPECT_EQ(text.rfind("Kestrin cannot write in its folder\r\n" + dir.path().string(), 0), 0u)
      << text;
  EXPECT_NE(text.find("kestrin.lock, left by a run of Kestrin that ended without closing, could "
                      "not be taken over"),
            std::string::npos)
      << text;
  EXPECT_EQ(ui.messages[0].title, "  Kestrin can not start");
  EXPECT_TRUE(Snapshot(dir).empty());
}

TEST(MainWindow, CloseAsksAboutSMeterValuesAndCancelKeepsTheProgram) {
  TempFolder dir;
  ScriptedUi ui;
  MainWindowHarness h(dir, ui, "/home/x");
  MainWindow& w = h.window();
  ASSERT_TRUE(w.Load());
  w.show();
  dir.Write("rxlevel.txt", "\"18:00\",57\r\n");
  // The scripted Cancel answers the end question, so the window stays open and rxlevel.txt is not
  // deleted.
  ui.message_answers = {MsgAnswer::kCancel};
  w.CloseButton();
  EXPECT_TRUE(w.isVisible());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].title, "  End Kestrin");
  EXPECT_TRUE(fs::exists(dir / "rxlevel.txt"));
  // The title bar's close box asks the same.
  ui.message_answers = {MsgAnswer::kOk};
  // The title bar's close goes through the same question; OK lets it close, and the message count
  // rises to two.
  w.close();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(ui.messages.size(), 2u);
}

// One run of the program on the folder, as it starts and, unless `keep_open`, ends: the size
// its window took at the start (and, with `resize_to`, the size it is given before it ends).
QSize RunOnce(const TempFolder& dir, std::optional<QSize> resize_to = std::nullopt) {
  ScriptedUi ui;  // each run of the program its own (its instance lock)
  MainWindowHarness h(dir, ui, "/home/x");
  MainWindow& w = h.window();
  // A refused Load returns an empty QSize, which no expected size equals.
  if (!w.Load()) return {};
  w.show();
  w.StartUp();
  const QSize started = w.size();
  // Resizing before close makes the closing save record the new size.
  if (resize_to) w.resize(*resize_to);
  w.close();
  return started;
}

TEST(MainWindow, TheWindowComesBackAtTheSizeItHadAndStartsAtItsFirstSizeWithoutOne) {
  TempFolder dir;
  const QSize first = RunOnce(dir, QSize(1400, 900));
  EXPECT_EQ(first, QSize(989, 566));  // no view.txt: the first size
  // view.txt records the width and height first.
  EXPECT_EQ(dir.Read("view.txt"), "1400,900,0\r\n0\r\n");
  EXPECT_EQ(RunOnce(dir), QSize(1400, 900));
  // A damaged file is no size: the first one.
  dir.Write("view.txt", "1400,900,7\r\n");
  // The fallback is the size the first run started with.
  EXPECT_EQ(RunOnce(dir), first);
}

TEST(MainWindow, DreamSettingsFixAndRestore) {
  TempFolder dir;
  TempFolder dream;
  // The receiver's ini starts with logging on, and a backup from an earlier run already exists
  // next to it.
  dream.Write("Dream.ini", "[Logfile]\r\nstartlog=1\r\n");
  dream.Write("dream.tmp", "startlog=1\r\nbackup=of an earlier run\r\n");
  std::string settings;
  FieldListWriter wr(&settings);
  // dream_settings.txt points the program at the temporary receiver folder instead of a home path.
  for (std::string v : {(dream / "DreamLog.txt").string(), (dream / "DreamLogLong.csv").string(),
                        dream.path().string() + "/", std::string("dream")}) {
    wr.TextLine(v);
  }
  dir.Write("dream_settings.txt", settings);
  {
    // While Dream runs its settings are left alone.
    ScriptedUi ui;
    // The ScriptedUi reports a window with this title, so the receiver counts as running.
    ui.windows = {"Dream"};
    MainWindowHarness h(dir, ui, "/home/x");
    MainWindow& w = h.window();
    ASSERT_TRUE(w.Load());
    EXPECT_EQ(dream.Read("Dream.ini"), "[Logfile]\r\nstartlog=1\r\n");
    // Set before close() so that no scripted answer is needed.
    h.parts().app.close_confirmed = true;
    w.close();
  }
  ScriptedUi ui;
  MainWindowHarness h(dir, ui, "/home/x");
  MainWindow& w = h.window();
  ASSERT_TRUE(w.Load());
  // With no such window, Load switches startlog off in the receiver's ini.
  EXPECT_EQ(dream.Read("Dream.ini"), "[Logfile]\r\nstartlog=0\r\n");
  // This run made no backup: closing leaves Dream.ini as it is.
  w.CloseButton();
  EXPECT_EQ(dream.Read("Dream.ini"), "[Logfile]\r\nstartlog=0\r\n");
}

TEST(MainWindow, TickingTheSplashBoxKeepsItAwayFromTheNextStarts) {
  TempFolder dir;
  {
    ScriptedUi ui;
    MainWindowHarness h(dir, ui, "/home/x");
    MainWindow& w = h.window();
    ASSERT_TRUE(w.Load());
    w.show();
    w.StartUp();
    // Ticking the box sets the counter to -1 and writes the settings at once (28 values), before
    // any close.
    h.parts().splash->dont_show->setChecked(true);
    EXPECT_EQ(h.settings()->SplashCounter(), -1);
    EXPECT_EQ(ValueCount(dir.Read("kestrin.ini")), 28u);  // written at once
    w.CloseButton();
  }
  ScriptedUi ui;
  MainWindowHarness h(dir, ui, "/home/x");
  MainWindow& w = h.window();
  ASSERT_TRUE(w.Load());
  w.StartUp();
  // The next start moves the counter from -1 to -2 and shows no splash.
  EXPECT_EQ(h.parts().splash, nullptr);
  EXPECT_EQ(h.settings()->SplashCounter(), -2);
  h.parts().app.close_confirmed = true;
  w.close();
}

TEST(MainWindow, ANonsenseSettingsFileStartsWithFallbacksAndIsRepaired) {
  TempFolder dir;
  // The explicit length keeps the embedded zero bytes that the pointer-only constructor would stop
  // at.
  dir.Write("kestrin.ini", std::string("\x00\xff\x01garbage\r\n\"\r\n,,,\xfe", 19));
  ScriptedUi ui;
  MainWindowHarness h(dir, ui, "/home/x");
  MainWindow& w = h.window();
  ASSERT_TRUE(w.Load());
  w.show();
  w.StartUp();
  // Unreadable settings fall back to the default position labels instead of stopping the start.
  EXPECT_EQ(h.Text("Label76"), QString::fromUtf8("46°57'N"));
  w.CloseButton();
  // The closing save writes a complete 43-value file over the damaged one.
  EXPECT_EQ(ValueCount(dir.Read("kestrin.ini")), 43u);
}

TEST(MainWindow, WhatCannotBeWrittenIsToldWithItsReason) {
  // A folder that is no folder: the start names the system's reason.
  TempFolder dir;
  dir.Write("not-a-folder", "x");
  ScriptedUi ui;
  // The folder path is a regular file, so creating inside it fails, and the message carries the
  // system's reason text.
  MainWindow w(AppFolder(dir / "not-a-folder"), ui, "/home/x");
  EXPECT_FALSE(w.Load());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("(Not a directory)"), std::string::npos)
      << ui.messages[0].text;

  // The settings of a run that cannot be written at its end are not lost without a word.
  TempFolder app;
  ScriptedUi closing;
  {
    MainWindowHarness h(app, closing);
    ASSERT_TRUE(h.window().Load());
    h.window().show();
    std::string before = app.Read("kestrin.ini");
    // A directory in the place of the scratch file makes the rewrite fail, so the old kestrin.ini
    // stays byte for byte.
    fs::create_directory(app / "kestrin.tmp");  // where the rewrite's scratch file should go
    h.window().CloseButton();
    EXPECT_EQ(app.Read("kestrin.ini"), before);
  }
  ASSERT_FALSE(closing.messages.empty());
  EXPECT_EQ(closing.messages.back().title, "  Settings not saved");

  // An update of the library that cannot be finished at the start is told, and kept.
  TempFolder lib;
  // The commit list names compress.txt and its .new file is waiting, but a directory sits at
  // compress.txt, so finishing fails. Load still succeeds, reports the failure under the library
  // title, and keeps the .new file.
  lib.Write("library.commit", "\"compress.txt\"\r\n\"end of the library's commit\"\r\n");
  lib.Write("compress.txt.new", "new rows");
  fs::create_directories(lib / "compress.txt" / "in the way");
  ScriptedUi starting;
  MainWindowHarness started(lib, starting);
  ASSERT_TRUE(started.window().Load());
  ASSERT_FALSE(starting.messages.empty());
  EXPECT_EQ(starting.messages[0].title, "  Log Library") << starting.messages[0].text;
  EXPECT_EQ(lib.Read("compress.txt.new"), "new rows");
}

TEST(MainWindow, APositionOffEveryScreenComesBackOntoTheScreen) {
  TempFolder dir;
  ScriptedUi ui;
  MainWindowHarness h(dir, ui);
  ASSERT_TRUE(h.window().Load());
  h.settings().SetNumber(Settings::kMainWindowLeft, 600000);  // 40000 pixels to the right
  h.settings().SetNumber(Settings::kMainWindowTop, 99);
  h.window().StartUp();
  // StartUp must have moved the window so that a point just inside its corner lies on some screen.
  QScreen* screen = QGuiApplication::screenAt(h.window().pos() + QPoint(10, 10));
  EXPECT_NE(screen, nullptr) << h.window().pos().x();
  // Set so that the harness closes the window at teardown without a question.
  h.parts().app.close_confirmed = true;
}

}  // namespace
}  // namespace kestrin
