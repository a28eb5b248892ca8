#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <cmath>

#include "logs/sample_row.h"
#include "plot/panel_record.h"
#include "plot/plot_readout.h"
#include "plot/ui/plot_area.h"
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

// The pointer moved to a place of the area with no button down, as the window system tells it.
void MoveTo(QWidget* area, QPoint at) {
  QMouseEvent move(QEvent::MouseMove, at, area->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(area, &move);
}

// The pixel of the plot area where the first row of `time` (hh:mm:ss) is drawn, and the row
// a pointer there reads.
int PixelOfRow(const std::vector<SampleRow>& rows, const std::string& time, size_t* row) {
  size_t k = 0;
  while (k < rows.size() && rows[k].SampleTime.view() < time) ++k;
  const double x = 400 + static_cast<double>(k) * 12800 / static_cast<double>(rows.size());
  const int px = static_cast<int>(std::ceil(x / 15));
  *row = *MainRowAt(rows.size(), px * 15.0);
  return px;
}

TEST_F(ZoomTest, ADragAcrossThePlotZoomsAsTypedTimesDoAndEscapeRestores) {
  const std::vector<SampleRow> whole = Plotted();
  PlotArea* area = h->parts().plot_area;
  const int field_y = 3000 * 2 / 25;  // y 3000 plot units (12.75 a pixel), inside the field
  size_t first = 0, last = 0;
  const int from = PixelOfRow(whole, "18:30:00", &first);
  const int to = PixelOfRow(whole, "18:50:00", &last);
  ASSERT_EQ(whole[first].SampleTime.view().substr(0, 5), "18:30");
  ASSERT_EQ(whole[last].SampleTime.view().substr(0, 5), "18:50");
  QTest::mousePress(area, Qt::LeftButton, {}, QPoint(to, field_y));  // from right to left
  QTest::mouseMove(area, QPoint(from, field_y));
  QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(from, field_y));
  EXPECT_TRUE(ui.messages.empty());
  const std::string dragged = dir.Read("drmplot.txt");
  EXPECT_EQ(Box("Text2")->text(), "18:30");
  EXPECT_EQ(Box("Text3")->text(), "18:50");

  // The same span typed.
  Press("Command8");
  Type("Text2", "1830");
  Type("Text3", "1850");
  Press("Command7");
  EXPECT_EQ(dir.Read("drmplot.txt"), dragged);
  EXPECT_EQ(Plotted().front().SampleTime, "18:30:00");

  // Escape and a double-click on the field restore as "&Restore" does; with nothing to
  // restore they do nothing.
  h->window().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&h->window()));
  QTest::keyClick(&h->window(), Qt::Key_Escape);
  EXPECT_EQ(Plotted().size(), whole.size());
  EXPECT_FALSE(h->Control<QPushButton>("Command8")->isEnabled());
  QTest::mouseDClick(area, Qt::LeftButton, {}, QPoint(from, field_y));
  EXPECT_EQ(Plotted().size(), whole.size());
  // A click (no drag) zooms nothing.
  QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(from, field_y));
  EXPECT_EQ(Box("Text2")->text(), "");
}

TEST_F(ZoomTest, TheReadoutShowsTheRowUnderThePointerAndGoesWithIt) {
  const std::vector<SampleRow> rows = Plotted();
  PlotArea* area = h->parts().plot_area;
  QLabel* readout = area->readout_label();
  size_t k = 0;
  const int px = PixelOfRow(rows, "18:40:00", &k);
  MoveTo(area, QPoint(px, 3000 * 2 / 25));
  ASSERT_TRUE(readout->isVisible());
  EXPECT_EQ(readout->text().toStdString(), ReadoutLine(rows[k], false));
  EXPECT_EQ(readout->text().left(8),
            QString::fromStdString(std::string(rows[k].SampleTime.view().substr(0, 8))));
  // Off the field (over the time labels below it) it is gone.
  MoveTo(area, QPoint(px, 6100 * 2 / 25));
  EXPECT_FALSE(readout->isVisible());
  // Over a label that lies on the field (the hidden spot at its top left corner) it still
  // reads the row there.
  QLabel* spot = area->findChild<QLabel*>("Label155");
  ASSERT_NE(spot, nullptr);
  MoveTo(spot, QPoint(2, 2));
  EXPECT_TRUE(readout->isVisible());
  const double spot_x = (spot->x() + 2) * 15.0;
  EXPECT_EQ(readout->text().toStdString(),
            ReadoutLine(rows[*MainRowAt(rows.size(), spot_x)], false));
}

}  // namespace
}  // namespace kestrin
