#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "logs/sample_row.h"
#include "plot/panel_record.h"
#include "plot/ui/zoom_handler.h"
#include "stats/ui/error_log.h"
#include "support/main_window_harness.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"

namespace kestrin {
namespace {

using testing::MainWindowHarness;
using testing::ScriptedUi;
using testing::TempFolder;

class ZoomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::WriteErrorLogs(dir);  // 18:00 to 19:04, 3,900 rows
    h = std::make_unique<MainWindowHarness>(dir, ui);
    h->OpenAndSelect(0, false);
    ui.messages.clear();
  }
  QLineEdit* Box(const char* name) { return h->Control<QLineEdit>(name); }
  void Type(const char* box, const char* text) {
    Box(box)->setFocus();
    QTest::keyClicks(Box(box), text);
  }
  void Press(const char* button) { h->Control<QPushButton>(button)->click(); }
  std::vector<SampleRow> Plotted() {
    std::vector<SampleRow> rows;
    ReadSampleFile(dir / "drmplot.txt", &rows);
    return rows;
  }

  TempFolder dir;
  ScriptedUi ui;
  std::unique_ptr<MainWindowHarness> h;
};

TEST_F(ZoomTest, ZoomInDrawsTheSpanUntilRestore) {
  const std::string whole = dir.Read("drmplot.tmp");
  Type("Text2", "1810");
  Type("Text3", "1830");
  EXPECT_TRUE(h->Control<QPushButton>("Command7")->isEnabled());
  Press("Command7");
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(Box("Text2")->text(), "18:10");
  std::vector<SampleRow> rows = Plotted();
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.front().SampleTime, "18:10:00");
  EXPECT_EQ(rows.back().SampleTime, "18:30:59");
  EXPECT_EQ(h->Text("Label6(0)"), "18:10");
  EXPECT_EQ(dir.Read("drmplot.tmp"), whole);  // the whole log stays
  EXPECT_TRUE(h->Control<QPushButton>("Command8")->isEnabled());
  EXPECT_FALSE(h->Control<QPushButton>("Command10")->isEnabled());
  // The span's errors are counted again for the panel's record.
  EXPECT_EQ(ReadMainPanelFile(dir.Read("_mainlbl.tmp")).bit_errors[0], "100.00 %");

  // Any replot draws the span again.
  h->Control<QCheckBox>("Check1")->click();
  EXPECT_EQ(Plotted().size(), rows.size());

  Press("Command8");
  EXPECT_EQ(dir.Read("drmplot.txt"), whole);
  EXPECT_EQ(Box("Text2")->text(), "");
  EXPECT_EQ(Box("Text3")->text(), "");
  EXPECT_EQ(h->Text("Label6(0)"), "18:00");
  EXPECT_FALSE(h->Control<QPushButton>("Command8")->isEnabled());
  EXPECT_TRUE(h->Control<QPushButton>("Command10")->isEnabled());
}

TEST_F(ZoomTest, AStopAloneZoomsFromTheStartAndBadTimesAreRefused) {
  Type("Text3", "1815");
  Press("Command7");
  EXPECT_EQ(Box("Text2")->text(), "18:00");
  EXPECT_EQ(Plotted().back().SampleTime, "18:15:59");
  Press("Command8");

  h->parts().zoom->ZoomIn();  // nothing typed (the button is greyed until a time is)
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Please enter a Zoom Start or Stop time!");

  Type("Text2", "1840");
  Type("Text3", "1820");  // before the start
  Press("Command7");
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[1].text, "Invalid Time Entry!\r\nPlease click on Select Log");
  EXPECT_EQ(Box("Text2")->text(), "18:00");  // back to the whole log
  EXPECT_EQ(Plotted().size(), 3900u);

  Box("Text2")->clear();
  Type("Text2", "3");  // no hour begins with 3
  EXPECT_EQ(Box("Text2")->text(), "");
}

TEST_F(ZoomTest, TrimEndsTakesAMinuteOffEachEnd) {
  Press("Command10");
  EXPECT_EQ(Plotted().size(), 3900u - 59 - 60);
  EXPECT_EQ(h->Text("Label106"), "18:00");
  EXPECT_EQ(h->Text("Label136"), "19:04");
  EXPECT_EQ(Plotted().front().SampleTime, "18:00:59");
  EXPECT_TRUE(h->Control<QPushButton>("Command8")->isEnabled());
  Press("Command8");
  EXPECT_EQ(Plotted().size(), 3900u);
}

}  // namespace
}  // namespace kestrin
