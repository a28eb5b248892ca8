/*
 * Widget tests of the main log panel. Each test writes a header file and a 1200-row compress.txt,
 * opens the main window on them and selects the first log. It then checks the labels the panel
 * fills, the figures it keeps in _mainlbl.tmp, the switch between main and compare figures on a
 * click, and which rows the log source setting greys out.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QTest>

#include "app/ui/main_window.h"
#include "base/field_list.h"
#include "logs/sample_row.h"
#include "plot/panel_file.h"
#include "plot/ui/panel_handler.h"
#include "support/sample_rows.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"

namespace kestrin {
namespace {

using testing::ScriptedUi;
using testing::TempFolder;

// Header lines go through FieldListWriter. The rows run one a second from 18:00:00 at 7440/B0010,
// with SNR cycling from 20 to 26 as i % 7 adds 0 to 6, so the log lasts 20 minutes and its highest
// SNR is 26.
void WriteLog(const TempFolder& dir, const std::string& software_line) {
  std::string headers;
  FieldListWriter h(&headers);
  for (std::string l :
       {std::string(">>>>"), software_line, std::string("Software Version 2.1.1"),
        std::string("Starttime (UTC)  2026-03-01 18:00:00"),
        std::string("Frequency        7440 kHz"), std::string("Label            RRI & Friends"),
        std::string("Bitrate          18.56 kbps"), std::string("Mode             B"),
        std::string("Bandwidth        10 kHz"), std::string("MINUTE")}) {
    h.TextLine(l);
  }
  std::string compress = "\"FREQ/MODE/QAM PL:ABH\",\"DATE\",\"TIME\"\r\n";
  for (int i = 0; i < 1200; ++i) {
    SampleRow r = testing::SecondRow(i, "7440/B0010");
    r.SNR = 20 + i % 7;
    r.Delay = 1;
    AppendSampleRow(&compress, r);
  }
  dir.Write("DreamLogHeaders.txt", headers);
  dir.Write("compress.txt", compress);
}

class PanelTest : public ::testing::Test {
 protected:
  void Start(const std::string& software = "Dream") {
    WriteLog(dir, software);
    w = std::make_unique<MainWindow>(AppFolder(dir.path()), ui, "/home/x");
    ASSERT_TRUE(w->Load());
    // Set after Load and before the window is shown, so the window does not offer to fetch a sites
    // list.
    w->state().DontAsk4Updates = 1;  // no sites list here
    w->show();
    w->ShowLogs();
    w->findChild<QListWidget*>("List1")->setCurrentRow(0);
  }
  QString Text(const char* name) { return w->findChild<QLabel*>(name)->text(); }
  TempFolder dir;
  ScriptedUi ui;
  std::unique_ptr<MainWindow> w;
};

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
  auto* freq = w->findChild<QLabel*>("Label3");
  EXPECT_GT(w->findChild<QLabel*>("Label4")->x(), freq->x());

  // The figures are kept in _mainlbl.tmp and come back from it.
  std::vector<std::string> items = ReadPanelFile(dir.Read("_mainlbl.tmp"), kMainPanelItems);
  EXPECT_EQ(items[0], "RRI & Friends");
  EXPECT_EQ(items[10], "26.00");
  EXPECT_EQ(items[32], "B0010 from 18:00");
  QString snr_max = Text("Label10");
  for (const char* n : {"Label59", "Label10", "Label113"}) w->findChild<QLabel*>(n)->setText("x");
  w->findChild<QListWidget*>("List3")->clear();
  // The labels and list are overwritten first, so the checks prove that LoadMainLog2Frame5 refills
  // them from the kept file rather than from what was on screen.
  w->panel_handler()->LoadMainLog2Frame5();
  EXPECT_EQ(Text("Label59"), "RRI & Friends");
  EXPECT_EQ(Text("Label10"), snr_max);
  EXPECT_EQ(Text("Label113"), "0 h 20 min");
  EXPECT_EQ(w->findChild<QListWidget*>("List3")->count(), 1);
  // 18:19:56 is row 1196, the last row where i % 7 is 6 and SNR reaches 26.
  EXPECT_EQ(w->findChild<QLabel*>("Label10")->toolTip(), "Logged at 18:19:56");

  // A click on the frame in main mode changes nothing: there is no compare log.
  QTest::mouseClick(w->findChild<QGroupBox*>("Frame5"), Qt::LeftButton);
  EXPECT_EQ(w->findChild<QGroupBox*>("Frame5")->title(), "Main Log");
}

TEST_F(PanelTest, AClickSwitchesBetweenTheMainAndTheCompareFigures) {
  Start();
  w->SetCompareMode(true);
  w->state().BeginCompareLog = "18:05";
  w->state().EndCompareLog = "18:10";
  // The compare figures are written only after the window is up, so what the click shows must come
  // from these files.
  dir.Write("drmcompare.txt", "\"9670/A0010\",\"2026-03-01\",\"18:05:00\",12,1,1,1,25,25,1,1\r\n");
  std::vector<std::string> compare(40);
  compare[0] = "Radio Two";
  compare[1] = "9670";
  compare[10] = "12.00";
  compare[25] = "  0 h 05 min";
  compare[32] = "A0010 from 18:05";
  dir.Write("_complbl.tmp", PanelFileText(compare));
  auto* frame = w->findChild<QGroupBox*>("Frame5");
  QTest::mouseClick(frame, Qt::LeftButton);
  EXPECT_EQ(frame->title(), "Second Log");
  EXPECT_EQ(Text("Label59"), "Radio Two");
  EXPECT_EQ(Text("Label10"), "12.00");
  EXPECT_EQ(Text("Label107"), "Comp. Start:");
  EXPECT_EQ(w->findChild<QListWidget*>("List3")->item(0)->text(), "A0010 from 18:05");
  // A second click returns to the main figures and restores the start caption.
  QTest::mouseClick(frame, Qt::LeftButton);
  EXPECT_EQ(frame->title(), "Main Log");
  EXPECT_EQ(Text("Label59"), "RRI & Friends");
  EXPECT_EQ(Text("Label107"), "Log Start:");
  EXPECT_EQ(Text("Label3"), "7440");
}

TEST_F(PanelTest, ALongSoftwareTextMovesIntoItsCaption) {
  Start("Dream Receiver Software for Linux and Windows");
  // Too long for its own label, the software name joins the caption, and the separate label is
  // hidden.
  EXPECT_EQ(Text("Label79"), "Softw: Dream Receiver Software for Linux and Windows 2.1.1");
  EXPECT_FALSE(w->findChild<QLabel*>("Label80")->isVisible());
}

TEST_F(PanelTest, OtherReceiversGreyTheDreamOnlyRows) {
  Start();
  // Log source 2 is set directly in the settings, so StellendeKnappen has to be called to apply
  // it. Switching back to 0 re-enables the checks.
  w->settings().SetNumber(Settings::kLogSource, 2);
  w->panel_handler()->StellendeKnappen();
  EXPECT_FALSE(w->findChild<QLabel*>("Label19")->isEnabled());
  EXPECT_FALSE(w->findChild<QLabel*>("Label24")->isEnabled());
  EXPECT_FALSE(w->findChild<QCheckBox*>("Check1")->isEnabled());
  EXPECT_FALSE(w->findChild<QCheckBox*>("Check2")->isEnabled());
  EXPECT_EQ(w->findChild<QGroupBox*>("Frame5")->toolTip(),
            "Compare is not possible in this version");
  EXPECT_EQ(w->findChild<QGroupBox*>("Frame10")->title(), "DRM SWR Log Runtime");
  EXPECT_EQ(Text("Label102"), "CDT:");
  w->settings().SetNumber(Settings::kLogSource, 0);
  w->panel_handler()->StellendeKnappen();
  EXPECT_TRUE(w->findChild<QCheckBox*>("Check1")->isEnabled());
  EXPECT_EQ(Text("Label59"), "label");
  EXPECT_EQ(Text("Label102"), "FAC  CRC:");
}

}  // namespace
}  // namespace kestrin
