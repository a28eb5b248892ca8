/*
 * Tests the main window's log panel. WriteLog builds a one-log library, and PanelTest opens it
 * through MainWindowHarness. The tests check the panel's header figures and their round trip
 * through _mainlbl.tmp, and the switch between main and compare figures on a Frame5 click. They
 * also check how a long software name is fitted and which rows are greyed for other log sources.
 * One test shows that a hand-over file that cannot be written leaves no earlier copy behind.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QTest>

#include "base/field_list.h"
#include "logs/sample_row.h"
#include "plot/panel_record.h"
#include "plot/ui/panel_handler.h"
#include "support/library_builder.h"
#include "support/main_window_harness.h"
#include "support/sample_rows.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"

namespace kestrin {
namespace {

using testing::MainWindowHarness;
using testing::ScriptedUi;
using testing::TempFolder;

void WriteLog(const TempFolder& dir, const std::string& software_line) {
  testing::LibraryLog log{
      testing::DreamHeader("2026-03-01 18:00:00", "7440", "RRI & Friends", "B"), {}, "", "", ""};
  // Replacing the first header line is how each test varies the software name. The panel shows it
  // followed by "2.1.1", as the expected texts show.
  log.header[0] = software_line;
  // One row a second from 18:00:00 gives 1200 rows, hence the "0 h 20 min" runtime. SNR = 20 + i %
  // 7 peaks at 26. The last peak is at i = 1196 (1196 % 7 = 6), that is 18:19:56, the time in
  // Label10's tool tip.
  for (int i = 0; i < 1200; ++i) {
    SampleRow r = testing::SecondRow(i, "7440/B0010");
    r.SNR = 20 + i % 7;
    r.Delay = 1;
    log.rows.push_back(r);
  }
  testing::LibraryBuilder().Add(log).WriteTo(dir);
}

class PanelTest : public ::testing::Test {
 protected:
  // Must run before a test reads h. Each PanelTest starts from a freshly written log.
  void Start(const std::string& software = "Dream") {
    WriteLog(dir, software);
    h = std::make_unique<MainWindowHarness>(dir, ui);
    h->OpenAndSelect(0, false);  // no sites list here
  }
  QString Text(const char* name) { return h->Text(name); }
  TempFolder dir;
  ScriptedUi ui;
  std::unique_ptr<MainWindowHarness> h;
};

// The files that hand a selection's values on: when one cannot be written, the one an earlier
// log left is gone too, so no step reads that log's values as this one's.
TEST(HandOverFiles, AFileThatCannotBeWrittenLeavesNoOldOneBehind) {
  for (const char* name : {"runtime.txt", "_mainlbl.tmp", "multiplesites.txt"}) {
    SCOPED_TRACE(name);
    TempFolder dir;
    ScriptedUi ui;
    WriteLog(dir, "Dream");
    MainWindowHarness h(dir, ui);
    ASSERT_TRUE(h.window().Load());
    h.parts().geo.DontAsk4Updates = 1;
    h.window().show();
    h.ShowLogs();
    // Old contents stand in the file, and a directory named after the file plus ".new" makes this
    // selection's write of it fail. The check then shows the old file was removed, not kept.
    dir.Write(name, "\"from the log before\"\r\n");
    std::filesystem::create_directories(dir / (std::string(name) + ".new"));
    h.Control<QListWidget>("List1")->setCurrentRow(0);
    EXPECT_FALSE(std::filesystem::exists(dir / name));
    // Written again once it can be.
    std::filesystem::remove(dir / (std::string(name) + ".new"));
    h.ShowLogs();
    h.Control<QListWidget>("List1")->setCurrentRow(0);
    EXPECT_TRUE(std::filesystem::exists(dir / name));
  }
}

TEST_F(PanelTest, ShowsTheLogsHeaderAndKeepsItsFigures) {
  Start();
  EXPECT_EQ(Text("Label59"), "RRI & Friends");
  EXPECT_EQ(Text("Label3"), "7440");
  EXPECT_EQ(Text("Label72"), "B / 10 kHz");
  EXPECT_EQ(Text("Label67"), "18.56 kbps");
  EXPECT_EQ(Text("Label80"), "Dream 2.1.1");
  EXPECT_EQ(Text("Label79"), "Software:");
  EXPECT_EQ(Text("Label76"), QString::fromUtf8("46°57'N"));
  // The unit follows the frequency.
  auto* freq = h->Control<QLabel>("Label3");
  // Label4 must sit to the right of the frequency label.
  EXPECT_GT(h->Control<QLabel>("Label4")->x(), freq->x());

  // The figures are kept in _mainlbl.tmp and come back from it.
  PanelRecord saved = ReadMainPanelFile(dir.Read("_mainlbl.tmp"));
  EXPECT_EQ(saved.label, "RRI & Friends");
  EXPECT_EQ(saved.snr_max, "26.00");
  EXPECT_EQ(saved.modes[0], "B0010 from 18:00");
  QString snr_max = Text("Label10");
  PanelState& panel = h->parts().panel;
  // The in-memory figures are spoiled on purpose, so the values shown next can only have come back
  // from _mainlbl.tmp.
  panel.label = panel.snr_max.value = panel.runtime = "x";
  panel.modes.clear();
  h->parts().panel_handler->LoadMainLog2Frame5();
  EXPECT_EQ(Text("Label59"), "RRI & Friends");
  EXPECT_EQ(Text("Label10"), snr_max);
  EXPECT_EQ(Text("Label113"), "0 h 20 min");
  EXPECT_EQ(h->Control<QListWidget>("List3")->count(), 1);
  EXPECT_EQ(h->Label("Label10")->toolTip(), "Logged at 18:19:56");

  // A click on the frame in main mode changes nothing: there is no compare log.
  QTest::mouseClick(h->Control<QGroupBox>("Frame5"), Qt::LeftButton);
  EXPECT_EQ(h->Control<QGroupBox>("Frame5")->title(), "Main Log");
}

TEST_F(PanelTest, AClickSwitchesBetweenTheMainAndTheCompareFigures) {
  Start();
  // Compare mode, the compare span, drmcompare.txt and _complbl.tmp are all set up by hand. The
  // Frame5 click reads these, with no comparison made through the list.
  h->SetCompareMode(true);
  h->parts().selection.BeginCompareLog = "18:05";
  h->parts().selection.EndCompareLog = "18:10";
  dir.Write("drmcompare.txt", "\"9670/A0010\",\"2026-03-01\",\"18:05:00\",12,1,1,1,25,25,1,1\r\n");
  PanelRecord compare;
  compare.label = "Radio Two";
  compare.frequency = "9670";
  compare.snr_max = "12.00";
  compare.runtime = "  1 h 05 min";
  compare.modes[0] = "A0010 from 18:05";
  dir.Write("_complbl.tmp", ComparePanelFileText(compare));
  auto* frame = h->Control<QGroupBox>("Frame5");
  QTest::mouseClick(frame, Qt::LeftButton);
  EXPECT_EQ(frame->title(), "Second Log");
  EXPECT_EQ(Text("Label59"), "Radio Two");
  EXPECT_EQ(Text("Label10"), "12.00");
  EXPECT_EQ(Text("Label107"), "Comp. Start:");
  EXPECT_EQ(h->Control<QListWidget>("List3")->item(0)->text(), "A0010 from 18:05");
  // The second click restores every main figure, including the frequency 7440 that the compare
  // record's 9670 did not overwrite.
  QTest::mouseClick(frame, Qt::LeftButton);
  EXPECT_EQ(frame->title(), "Main Log");
  EXPECT_EQ(Text("Label59"), "RRI & Friends");
  EXPECT_EQ(Text("Label107"), "Log Start:");
  EXPECT_EQ(Text("Label3"), "7440");
}

TEST_F(PanelTest, ALongSoftwareTextMovesIntoItsCaption) {
  Start("Dream Receiver Software for Linux and Windows");
  // The caption takes the row; what does not fit ends in "..." and the tool tip has it all.
  QLabel* caption = h->Label("Label79");
  const QString full = "Softw: Dream Receiver Software for Linux and Windows 2.1.1";
  EXPECT_LE(caption->fontMetrics().horizontalAdvance(caption->text()), caption->width());
  EXPECT_TRUE(caption->text().startsWith("Softw: Dream Receiver"));
  EXPECT_EQ(caption->toolTip(), full);
  EXPECT_FALSE(h->Label("Label80")->isVisible());
  // A name that fits the row is shown whole.
  h->parts().panel.software = "DRM SWR 1.2.4";
  h->window().ShowPanel();
  h->parts().panel.software = "DRM Software Radio 1.2.4";
  h->window().ShowPanel();
  // Whether "DRM Software Radio 1.2.4" fits the row depends on the font. Both outcomes are
  // accepted: whole in the caption with no tool tip, or in Label80.
  if (caption->text().startsWith("Softw: ")) {
    EXPECT_EQ(caption->text(), "Softw: DRM Software Radio 1.2.4");
    EXPECT_EQ(caption->toolTip(), "");
  } else {
    EXPECT_EQ(h->Text("Label80"), "DRM Software Radio 1.2.4");
  }
}

TEST_F(PanelTest, OtherReceiversGreyTheDreamOnlyRows) {
  Start();
  // Source 2 greys the Dream-only rows and the compare frame and retitles the runtime frame.
  // Source 0 enables Check1 again and resets Label59 to "label".
  h->settings().SetNumber(Settings::kLogSource, 2);
  h->parts().panel_handler->StellendeKnappen();
  EXPECT_FALSE(h->Control<QLabel>("Label19")->isEnabled());
  EXPECT_FALSE(h->Control<QLabel>("Label24")->isEnabled());
  EXPECT_FALSE(h->Control<QCheckBox>("Check1")->isEnabled());
  EXPECT_FALSE(h->Control<QCheckBox>("Check2")->isEnabled());
  EXPECT_EQ(h->Control<QGroupBox>("Frame5")->toolTip(), "Compare is not possible in this version");
  EXPECT_EQ(h->Control<QGroupBox>("Frame10")->title(), "DRM SWR Log Runtime");
  EXPECT_EQ(Text("Label102"), "CDT:");
  h->settings().SetNumber(Settings::kLogSource, 0);
  h->parts().panel_handler->StellendeKnappen();
  EXPECT_TRUE(h->Control<QCheckBox>("Check1")->isEnabled());
  EXPECT_EQ(Text("Label59"), "label");
  EXPECT_EQ(Text("Label102"), "FAC  CRC:");
}

}  // namespace
}  // namespace kestrin
