#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "annotate/ui/comment_labels.h"
#include "annotate/ui/comments_handler.h"
#include "annotate/ui/text_comments_window.h"
#include "app/ui/main_window.h"
#include "base/field_list.h"
#include "logs/sample_row.h"
#include "plot/ui/image_canvas.h"
#include "plot/ui/plot_area.h"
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

// One 30-minute log of 7440 kHz from 18:00, SNR 25 dB.
void WriteOneLog(const TempFolder& dir) {
  testing::LibraryLog log{
      testing::DreamHeader("2026-03-01 18:00:00"), {}, "2026-03-01", "18:00:00", "10"};
  for (int i = 0; i < 1800; ++i) {
    log.rows.push_back(testing::SecondRow(i));
    log.rows.back().SNR = 25;
  }
  testing::LibraryBuilder().Add(log).WriteTo(dir);
}

class CommentsWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QFontMetrics(QFont("DejaVu Sans")).inFont('H'));
    WriteOneLog(dir);
    h = std::make_unique<MainWindowHarness>(dir, ui);
    h->OpenAndSelect(0, false);
    h->Control<QPushButton>("Command19")->click();
    w = h->parts().comments->window();
    ASSERT_TRUE(w->isVisible());
  }
  QLineEdit* Box(const char* name) { return w->findChild<QLineEdit*>(name); }
  QLabel* Label(int k) { return h->parts().comments->labels().label(k); }
  ImageCanvas& Canvas() { return h->parts().plot_area->canvas(); }
  // A marker line's grey anywhere across a few pixels at x, halfway down the field.
  bool MarkerAt(double x) {
    for (double dx = -30; dx <= 30; dx += 15) {
      if (Canvas().ColourAt(x + dx, 5000) == QColor(128, 128, 128)) return true;
    }
    return false;
  }

  TempFolder dir;
  ScriptedUi ui;
  std::unique_ptr<MainWindowHarness> h;
  TextCommentsWindow* w = nullptr;
};

TEST_F(CommentsWindowTest, ACommentStandsAtItsTimeAndComesBackAfterEveryPlot) {
  EXPECT_FALSE(h->Control<QWidget>("List1")->isEnabled());  // the log list waits meanwhile
  QTest::keyClicks(Box("Text1(0)"), "1815");
  QTest::keyClicks(Box("Text2(0)"), "Fading");
  EXPECT_EQ(Box("Text1(0)")->text(), "18:15");
  QLabel* l = Label(0);
  EXPECT_TRUE(l->isVisible());
  EXPECT_EQ(l->text(), "18:15 Fading");
  const double x = 400 + 15 * 12800.0 / 30;
  EXPECT_NEAR(l->x(), x / 15, 1);
  EXPECT_TRUE(MarkerAt(x));
  EXPECT_EQ(dir.Read("runtime.tmp").substr(0, 18), "\"18:00\"\r\n\"18:01\"\r\n");
  EXPECT_EQ(dir.Read("zoomtime.tmp"), dir.Read("runtime.tmp"));

  // A plot of the same log draws the field afresh; the comment and its line come back.
  h->Control<QPushButton>("Command1")->click();
  EXPECT_TRUE(l->isVisible());
  EXPECT_EQ(l->text(), "18:15 Fading");
  EXPECT_TRUE(MarkerAt(x));
  // Without the lines the next plot draws none.
  w->vertical_lines->click();
  h->Control<QPushButton>("Command1")->click();
  EXPECT_FALSE(MarkerAt(x));
  EXPECT_TRUE(l->isVisible());

  w->close_button->click();
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(h->Control<QWidget>("List1")->isEnabled());
}

TEST_F(CommentsWindowTest, MarkerLinesGoWithoutATraceOnThePlotUnderThem) {
  const QImage before = Canvas().image().copy();
  // The free comment has no line, and typing it takes nothing off the plot.
  QTest::keyClicks(Box("Text2(6)"), "A free comment, typed letter by letter");
  EXPECT_EQ(Canvas().image(), before);
  // A comment moved to another time: its line moves with it.
  QTest::keyClicks(Box("Text1(0)"), "1815");
  QTest::keyClicks(Box("Text2(0)"), "Fade");
  const double at15 = 400 + 15 * 12800.0 / 30, at20 = 400 + 20 * 12800.0 / 30;
  EXPECT_TRUE(MarkerAt(at15));
  Box("Text1(0)")->setText("18:20");
  QTest::keyClicks(Box("Text2(0)"), "s");
  EXPECT_FALSE(MarkerAt(at15));
  EXPECT_TRUE(MarkerAt(at20));
  // Lines switched off: the plot is as it was before any comment, the SNR trace unbroken.
  w->vertical_lines->click();
  EXPECT_EQ(Canvas().image(), before);
}

TEST_F(CommentsWindowTest, CloseAsksWhileCommentsStandAndNotOnceTheyAreErased) {
  QTest::keyClicks(Box("Text1(0)"), "18:05");
  QTest::keyClicks(Box("Text2(0)"), "Signal up");
  ui.message_answers.push_back(MsgAnswer::kCancel);
  h->Control<QPushButton>("Command2")->click();  // the main window's Close
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "Kestrin found Text Comments in Add Text   \r\nClose Kestrin anyway?");
  EXPECT_EQ(ui.messages[0].title, "  End Kestrin");
  EXPECT_TRUE(h->window().isVisible());

  // Clear All asks first; No keeps them.
  ui.message_answers.push_back(MsgAnswer::kNo);
  w->clear_all->click();
  EXPECT_EQ(ui.messages.back().text, "Really Delete all Comments?");
  EXPECT_EQ(ui.messages.back().title, "DELETE ALL?");
  EXPECT_TRUE(Label(0)->isVisible());
  // Yes takes the S-meter value texts over the plot with the comments.
  QLabel* level_value = h->Control<QLabel>("Label129(0)");
  level_value->setText("34");
  ui.message_answers.push_back(MsgAnswer::kYes);
  w->clear_all->click();
  EXPECT_FALSE(Label(0)->isVisible());
  EXPECT_TRUE(level_value->text().isEmpty());
  EXPECT_TRUE(Box("Text1(0)")->text().isEmpty());
  const size_t asked = ui.messages.size();
  w->close_button->click();
  h->Control<QPushButton>("Command2")->click();
  EXPECT_EQ(ui.messages.size(), asked);  // nothing more to ask
}

TEST_F(CommentsWindowTest, BadInputIsRefusedOrCutToFit) {
  // A letter in a time box: a beep, and the box starts over.
  QTest::keyClicks(Box("Text1(1)"), "18a");
  EXPECT_EQ(ui.beeps, 1);
  EXPECT_TRUE(Box("Text1(1)")->text().isEmpty());
  // A time outside the log: kept in its box, not shown.
  QTest::keyClicks(Box("Text1(0)"), "2130");
  QTest::keyClicks(Box("Text2(0)"), "Too late");
  EXPECT_EQ(Box("Text1(0)")->text(), "21:30");
  EXPECT_FALSE(Label(0)->isVisible());
  // 300 characters for the free comment: the box keeps 90, and the label stays on the field.
  Box("Text2(6)")->setText(QString(300, QChar('W')));
  EXPECT_EQ(Box("Text2(6)")->text().size(), 90);
  QLabel* free = Label(6);
  EXPECT_TRUE(free->isVisible());
  EXPECT_GE(free->x(), 400 / 15 - 1);
  // Wider than the field, it starts at the field's left edge.
  EXPECT_NEAR(free->x(), 400 / 15, 1);
  // Pushed right, it is set against the right edge in one step, and the bar shows where.
  Box("Text2(6)")->setText("Strong signal");
  w->horizontal->setValue(6500);
  EXPECT_TRUE(free->isVisible());
  EXPECT_LE(free->x() + free->width(), 13200 / 15 + 2);
  EXPECT_LT(w->horizontal->value(), 6500);
}

TEST_F(CommentsWindowTest, APictureOfThePlotWithComments) {
  QTest::keyClicks(Box("Text1(0)"), "1805");
  QTest::keyClicks(Box("Text2(0)"), "Signal up");
  QTest::keyClicks(Box("Text1(1)"), "1820");
  QTest::keyClicks(Box("Text2(1)"), "Short fade");
  w->positions[1]->setCurrentText("+2");
  QTest::keyClicks(Box("Text1(2)"), "1829");
  QTest::keyClicks(Box("Text2(2)"), "End of the broadcast, at the right edge");
  QTest::keyClicks(Box("Text2(6)"), "RRI on 7440 kHz, received in the evening");
  EXPECT_TRUE(Label(2)->isVisible());
  EXPECT_LE(Label(2)->x() + Label(2)->width(), 13200 / 15 + 2);
  h->window().grab().save(QStringLiteral(KESTRIN_TEST_OUTPUT "/text_comments.png"));
  w->grab().save(QStringLiteral(KESTRIN_TEST_OUTPUT "/text_comments_window.png"));
}

}  // namespace
}  // namespace kestrin
