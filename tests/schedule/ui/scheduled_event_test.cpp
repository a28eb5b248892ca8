#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "app/ui/main_window_parts.h"
#include "app/ui/setup_dialog.h"
#include "app/ui/setup_handler.h"
#include "base/file_util.h"
#include "plot/ui/auto_plot_dialog.h"
#include "plot/ui/auto_plot_handler.h"
#include "schedule/dream_interface.h"
#include "schedule/ui/repair_dream_ini.h"
#include "schedule/ui/scheduled_event_handler.h"
#include "schedule/ui/scheduled_event_window.h"
#include "support/main_window_harness.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"

namespace kestrin {
namespace {

namespace fs = std::filesystem;
using testing::MainWindowHarness;
using testing::ScriptedUi;
using testing::TempFolder;

const fs::path kReceiver = fs::path(KESTRIN_FIXTURES) / "receiver";

// Types into a box key by key, as the user does: each key is a change the box's rules answer.
void Type(QLineEdit* box, const char* keys) { QTest::keyClicks(box, keys); }

class ScheduledEventTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Dream's folder, with the files of the logs it has written so far.
    fs::create_directories(dir / "dream");
    fs::copy_file(kReceiver / "DreamLog.txt", dir / "dream/DreamLog.txt");
    fs::copy_file(kReceiver / "DreamLogLong.csv", dir / "dream/DreamLogLong.csv");
    dream.header_path = (dir / "dream/DreamLog.txt").string();
    dream.long_log_path = (dir / "dream/DreamLogLong.csv").string();
    dream.DreamFolder = (dir / "dream").string() + "/";
    dream.program = "dream";
    dir.Write("dream_settings.txt", DreamSettingsText(dream));
    h = std::make_unique<MainWindowHarness>(dir, ui);
    ASSERT_TRUE(h->window().Load());
    h->window().show();
    // After the start-up fix: the settings Dream had before the scheduled run.
    dir.Write("dream/Dream.ini", "[Logfile]\r\nstartlog=0\r\n");
    ev = h->parts().scheduled_event;
    w = ev->window();
    ui.now = {2026, 3, 2, 6, 29, 0};
  }
  MainWindowParts& p() { return h->parts(); }
  void OpenFromSetEvent() { h->Control<QPushButton>("Command25")->click(); }
  // An event from 06:30 to 07:15 on 26060 kHz, with auto plot, accepted at 06:29.
  void AcceptAutoPlotEvent() {
    OpenFromSetEvent();
    Type(w->frequency, "26060");
    Type(w->start_hour, "06");
    Type(w->start_minute, "30");
    w->start_auto_plot->click();
    Type(w->stop_hour, "07");
    Type(w->stop_minute, "15");
    ASSERT_TRUE(w->accept->isEnabled());
    w->accept->click();
    ASSERT_TRUE(ev->Armed());
  }
  void At(int hour, int minute, int second) {
    ui.now.hour = hour;
    ui.now.minute = minute;
    ui.now.second = second;
  }
  void DelayTicks(int n) {
    for (int i = 0; i < n; ++i) ev->DelayTick();
  }

  TempFolder dir;
  ScriptedUi ui;
  DreamSettings dream;
  std::unique_ptr<MainWindowHarness> h;
  ScheduledEventHandler* ev = nullptr;
  ScheduledEventWindow* w = nullptr;
};

TEST_F(ScheduledEventTest, OpensClearedOnTopOverTheMainWindowFromBothButtons) {
  OpenFromSetEvent();
  ASSERT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), "  Dream Simple Scheduled Event");
  EXPECT_EQ(w->objectName(), "Scheduled_Event");
  EXPECT_TRUE(ui.on_top["Scheduled_Event"]);
  EXPECT_EQ(w->countdown->text(), "HH:MM:SS");
  EXPECT_FALSE(w->warning->isVisible());
  EXPECT_EQ(w->dream_folder->text().toStdString(), dream.DreamFolder);
  EXPECT_EQ(w->program->text(), "dream");
  EXPECT_FALSE(w->save->isEnabled());
  EXPECT_FALSE(w->start_auto_plot->isEnabled());
  EXPECT_FALSE(w->turn_off->isEnabled());
  EXPECT_FALSE(w->accept->isEnabled());
  EXPECT_TRUE(w->close_button->isEnabled());
  w->grab().save(QStringLiteral(KESTRIN_TEST_OUTPUT "/scheduled_event.png"));

  // What was typed and then left goes when the window opens again, from the set-up's "Event".
  Type(w->frequency, "7440");
  w->close_button->click();
  EXPECT_FALSE(w->isVisible());
  p().setup->Open();
  QPushButton* event = p().setup->dialog()->event;
  ASSERT_TRUE(event->isEnabled());
  EXPECT_EQ(event->toolTip(), "Start Dream at a Pre-Set Time (Scheduled Event)");
  event->click();
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->frequency->text(), "");
}

TEST_F(ScheduledEventTest, BoxesTakeOnlyWhatTheirRulesAllowAndAcceptFollows) {
  OpenFromSetEvent();
  using Box = QLineEdit* ScheduledEventWindow::*;
  struct Case {
    Box box;
    const char* typed;
    const char* kept;
  };
  const Case cases[] = {
      {&ScheduledEventWindow::frequency, "0440", "440"},  // refused at its first character
      {&ScheduledEventWindow::frequency, "7440", "7440"},
      {&ScheduledEventWindow::frequency, "74a", ""},  // any other character clears the box
      {&ScheduledEventWindow::frequency, "123456", "12345"},
      {&ScheduledEventWindow::start_hour, "3", ""},
      {&ScheduledEventWindow::start_hour, "24", "2"},  // after a 2, no second digit above 3
      {&ScheduledEventWindow::stop_hour, "24", "2"},
      {&ScheduledEventWindow::stop_minute, "60", "0"},  // a first digit above 5 clears it
      {&ScheduledEventWindow::start_minute, "59", "59"},
  };
  for (const Case& c : cases) {
    QLineEdit* box = w->*c.box;
    box->clear();
    Type(box, c.typed);
    EXPECT_EQ(box->text().toStdString(), c.kept)
        << box->objectName().toStdString() << " " << c.typed;
  }

  // Without auto plot three digits and a whole start time do: "744" at 06:00.
  w->clear->click();
  Type(w->frequency, "744");
  Type(w->start_hour, "06");
  EXPECT_FALSE(w->accept->isEnabled());
  Type(w->start_minute, "00");
  EXPECT_TRUE(w->accept->isEnabled());
  EXPECT_FALSE(w->close_button->isEnabled());  // Close only while Accept is not possible
  EXPECT_TRUE(w->start_auto_plot->isEnabled());

  // With auto plot the frequency must be above 150 kHz and the stop time whole as well.
  w->start_auto_plot->click();
  EXPECT_FALSE(w->accept->isEnabled());
  Type(w->stop_hour, "07");
  EXPECT_FALSE(w->turn_off->isEnabled());
  Type(w->stop_minute, "15");
  EXPECT_TRUE(w->turn_off->isEnabled());
  EXPECT_TRUE(w->accept->isEnabled());
  w->frequency->clear();
  Type(w->frequency, "150");
  EXPECT_FALSE(w->accept->isEnabled());

  // Turning the computer off is shown on the main window at once.
  w->turn_off->click();
  EXPECT_EQ(p().schedule.DreamStopTime, "07:15:02");
  EXPECT_EQ(h->Text("Label30"), "PC Shutdown: 07:15");
  w->turn_off->click();
  EXPECT_EQ(p().schedule.turn_off_pc, 0);
  EXPECT_NE(h->Text("Label30"), "PC Shutdown: 07:15");

  // Tracking mode changes makes the next plot find a new mode.
  const int modes = p().plot.ModesCount;
  w->track_modes->click();
  EXPECT_EQ(p().plot.ModesCount, modes - 1);
}

TEST_F(ScheduledEventTest, CountdownWrapsOverTheDayAndAPassedStartWaitsForTomorrow) {
  OpenFromSetEvent();
  Type(w->frequency, "7440");
  Type(w->start_hour, "23");
  Type(w->start_minute, "59");
  At(0, 0, 0);
  w->accept->click();
  ev->CountdownTick();
  EXPECT_EQ(w->countdown->text(), "23:58:59");
  EXPECT_TRUE(ui.starts.empty());

  // A start at 06:00 accepted at 07:00 counts down to tomorrow's 06:00.
  w->clear->click();
  Type(w->frequency, "7440");
  Type(w->start_hour, "06");
  Type(w->start_minute, "00");
  At(7, 0, 0);
  w->accept->click();
  At(7, 0, 1);
  ev->CountdownTick();
  EXPECT_EQ(w->countdown->text(), "22:59:58");
  At(5, 59, 59);
  ev->CountdownTick();
  EXPECT_TRUE(ui.starts.empty());
  At(6, 0, 0);
  ev->CountdownTick();
  ASSERT_EQ(ui.starts.size(), 1u);
  EXPECT_EQ(w->countdown->text(), "00:00:00");
  EXPECT_EQ(ui.starts[0].arguments, (std::vector<std::string>{"-r", "7440", "-l", "15"}));
  EXPECT_EQ(ui.starts[0].folder, dream.DreamFolder);
}

TEST_F(ScheduledEventTest, ALateTickStillStartsDream) {
  OpenFromSetEvent();
  Type(w->frequency, "7440");
  Type(w->start_hour, "06");
  Type(w->start_minute, "30");
  w->dream_211->click();
  w->accept->click();
  EXPECT_EQ(w->program->text(), "dream -r 7440 -l 15 -g 1");
  At(6, 29, 58);
  ev->CountdownTick();
  // The computer was busy: the next tick comes after the start's whole minute.
  At(6, 31, 4);
  ev->CountdownTick();
  ASSERT_EQ(ui.starts.size(), 1u);
  EXPECT_EQ(ui.starts[0].arguments,
            (std::vector<std::string>{"-r", "7440", "-l", "15", "-g", "1"}));
  EXPECT_FALSE(ev->Armed());
  EXPECT_TRUE(ev->Starting());
  ev->CountdownTick();
  EXPECT_EQ(ui.starts.size(), 1u);  // once
}

TEST_F(ScheduledEventTest, AcceptIsRefusedWhileDreamRunsAndCloseWithNoKeepsTheEvent) {
  OpenFromSetEvent();
  Type(w->frequency, "7440");
  Type(w->start_hour, "06");
  Type(w->start_minute, "30");
  ui.windows = {"Dream"};
  w->accept->click();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "To use the Scheduled Event, Dream must be closed.\r\n    Please shut down Dream "
            "before to continue!");
  EXPECT_EQ(ui.messages[0].title, " Warning");
  EXPECT_EQ(ui.messages[0].icon, MsgIcon::kWarning);
  EXPECT_FALSE(ev->Armed());
  EXPECT_FALSE(w->warning->isVisible());

  ui.windows.clear();
  QTest::keyClick(w->start_minute, Qt::Key_Return);  // Accept is the default button
  ASSERT_TRUE(ev->Armed());
  EXPECT_TRUE(w->warning->isVisible());
  EXPECT_EQ(w->warning->text(), "DO NOT CLOSE THIS WINDOW");
  EXPECT_FALSE(w->frequency->isEnabled());
  EXPECT_FALSE(w->close_button->isEnabled());
  EXPECT_EQ(dir.Read("runtime.txt"), "");
  EXPECT_TRUE(FExists(dir / "runtime.txt"));

  // The title bar's close box asks; No keeps the event counting down.
  ui.message_answers = {MsgAnswer::kNo};
  w->close();
  EXPECT_EQ(ui.messages.back().text,
            "Your Scheduled Event will be lost if you close this window.\r\nDo you really want "
            "to stop the Scheduled Event?");
  EXPECT_EQ(ui.messages.back().title, "  Multiple Sites?");
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(ev->Armed());
  EXPECT_EQ(w->start_hour->text(), "06");
  // Kestrin's own Close warns while it runs.
  ui.message_answers = {MsgAnswer::kCancel};
  h->Control<QPushButton>("Command2")->click();
  EXPECT_EQ(ui.messages.back().title, "  Quit Kestrin?");
  EXPECT_TRUE(h->window().isVisible());

  // Yes ends it.
  ui.message_answers = {MsgAnswer::kYes};
  w->close();
  EXPECT_FALSE(w->isVisible());
  EXPECT_FALSE(ev->Armed());
  EXPECT_EQ(w->start_hour->text(), "");
}

TEST_F(ScheduledEventTest, TheStartImportsTheHeadersAndStartsAutoPlotAndTheStopClosesOurDream) {
  ui.start_opens_window = "Dream";  // a stand-in Dream: the started process opens its window
  AcceptAutoPlotEvent();
  EXPECT_FALSE(p().commands.Enabled(Command::kSetEvent));
  At(6, 29, 30);
  ev->CountdownTick();
  EXPECT_EQ(w->countdown->text(), "00:00:29");
  At(6, 30, 0);
  ev->CountdownTick();
  ASSERT_EQ(ui.starts.size(), 1u);
  EXPECT_EQ(ui.starts[0].program, "dream");
  EXPECT_EQ(ui.starts[0].arguments, (std::vector<std::string>{"-r", "26060", "-l", "15"}));
  EXPECT_EQ(p().schedule.DreamStopTime, "07:15:02");  // the set-up's Set was pressed
  EXPECT_EQ(dir.Read("dream/dream.tmp"), "[Logfile]\r\nstartlog=0\r\n");
  EXPECT_TRUE(p().app.dream_ini_backed_up);
  // Dream logs and changes its settings while it runs.
  dir.Write("dream/Dream.ini", "[Logfile]\r\nstartlog=1\r\n");

  // Dream gets 20 seconds to write the new log's header; then Kestrin reads it.
  DelayTicks(20);
  EXPECT_EQ(dir.Read("DreamLogHeaders.txt").find("26060"), std::string::npos);
  EXPECT_TRUE(w->isVisible());
  DelayTicks(1);
  EXPECT_FALSE(ev->Starting());
  EXPECT_FALSE(w->isVisible());
  EXPECT_NE(dir.Read("DreamLogHeaders.txt").find("Frequency        26060 kHz"), std::string::npos);
  EXPECT_TRUE(p().plot.auto_plot_running);
  EXPECT_EQ(h->Text("Label73"), "4 min");
  EXPECT_TRUE(p().auto_plot_dialog->screenshots->isChecked());
  EXPECT_FALSE(p().auto_plot_dialog->isVisible());
  EXPECT_EQ(p().import.CsvPathAndName, dream.long_log_path);
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().text;

  // The stop time: our Dream is asked to close, even by a tick that comes late.
  At(7, 15, 0);
  p().auto_plot->Tick();
  EXPECT_TRUE(ui.quit_requests.empty());
  At(7, 15, 5);
  p().auto_plot->Tick();
  EXPECT_EQ(ui.quit_requests, std::vector<std::string>{"Dream"});
  EXPECT_EQ(dir.Read("dream/Dream.ini"), "[Logfile]\r\nstartlog=0\r\n");
  EXPECT_FALSE(p().plot.auto_plot_running);
  EXPECT_EQ(p().schedule.DreamStopTime, "");
  EXPECT_TRUE(p().commands.Enabled(Command::kSetEvent));
}

TEST_F(ScheduledEventTest, AnotherProgramsDreamWindowIsLeftAlone) {
  AcceptAutoPlotEvent();
  At(6, 30, 0);
  ev->CountdownTick();
  DelayTicks(21);
  ASSERT_TRUE(p().plot.auto_plot_running);
  dir.Write("dream/Dream.ini", "[Logfile]\r\nstartlog=1\r\n");
  // The Dream Kestrin started is gone; another program's window has the same title.
  ui.windows = {"Dream"};
  ui.window_owners["Dream"] = WindowOwner{31337, "/usr/bin/xterm"};
  At(7, 15, 1);
  p().auto_plot->Tick();
  At(7, 15, 2);
  p().auto_plot->Tick();
  EXPECT_TRUE(ui.quit_requests.empty());
  EXPECT_EQ(dir.Read("dream/Dream.ini"), "[Logfile]\r\nstartlog=1\r\n");
  EXPECT_EQ(p().schedule.DreamStopTime, "");
  EXPECT_EQ(ui.power_offs, 0);
}

TEST_F(ScheduledEventTest, ADreamThatCannotStartIsToldAndTheEventCanBeMended) {
  ui.start_succeeds = false;
  AcceptAutoPlotEvent();
  At(6, 30, 0);
  ev->CountdownTick();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("Kestrin could not start Dream"), std::string::npos);
  EXPECT_FALSE(ev->Starting());
  EXPECT_EQ(w->program->text(), "dream");
  EXPECT_TRUE(w->frequency->isEnabled());
  EXPECT_EQ(w->frequency->text(), "26060");
  EXPECT_EQ(p().schedule.DreamStopTime, "");
}

TEST_F(ScheduledEventTest, SaveWritesTheFourLocations) {
  OpenFromSetEvent();
  w->program->clear();
  Type(w->program, "dream-2.2");
  ASSERT_TRUE(w->save->isEnabled());
  w->save->click();
  EXPECT_FALSE(w->save->isEnabled());
  dream.program = "dream-2.2";
  EXPECT_EQ(dir.Read("dream_settings.txt"), DreamSettingsText(dream));
  EXPECT_FALSE(FExists(dir / "dream_settings.txt.new"));
}

TEST_F(ScheduledEventTest, TheRepairPutsStartlogBackToZero) {
  // A scheduled run that did not end as planned: Dream would log at its next start.
  dir.Write("dream/Dream.ini", "[Logfile]\r\nstartlog=1\r\ndelay=5\r\n[Receiver]\r\nfreq=7440\r\n");
  dir.Write("dream/dream.tmp", "[Logfile]\r\nstartlog=0\r\n");
  OpenFromSetEvent();
  EXPECT_EQ(w->repair_label->text(), "Press OK to repair Dream.ini");
  ASSERT_TRUE(w->repair_ok->isEnabled());

  ui.windows = {"Dream"};
  w->repair_ok->click();
  EXPECT_EQ(w->repair_label->text(), "Please close all open DREAM locations first!");
  EXPECT_EQ(ui.beeps, 1);
  ui.windows.clear();

  w->repair_ok->click();
  RepairDreamIni* r = ev->repair();
  ASSERT_TRUE(r->isVisible());
  EXPECT_EQ(r->windowTitle(), "   Repair Dream.ini");
  EXPECT_EQ(r->List1->count(), 5);
  EXPECT_EQ(r->Text1->text(), "startlog=0");
  EXPECT_FALSE(r->Command1->isEnabled());  // List disables itself
  ASSERT_TRUE(r->Command2->isEnabled());
  r->grab().save(QStringLiteral(KESTRIN_TEST_OUTPUT "/repair_dream_ini.png"));

  r->Command2->click();
  EXPECT_EQ(dir.Read("dream/Dream.ini"),
            "[Logfile]\r\nstartlog=0\r\ndelay=0\r\n[Receiver]\r\nfreq=7440\r\n");
  EXPECT_EQ(r->Label1->text(), "Dream.ini was repaired OK");
  EXPECT_FALSE(r->Command2->isEnabled());
  EXPECT_FALSE(FExists(dir / "dream/dream.tmp"));
  EXPECT_EQ(w->repair_label->text(), "No need to repair Dream.ini");
  EXPECT_FALSE(w->repair_ok->isEnabled());

  // Listed again, a Dream.ini with "startlog=0" needs nothing.
  r->Open(dream.DreamFolder, w);
  EXPECT_EQ(r->Label1->text(), "Dream.ini needs no repair");
  EXPECT_FALSE(r->Command2->isEnabled());
  r->Command3->click();
  EXPECT_FALSE(r->isVisible());
}

}  // namespace
}  // namespace kestrin
