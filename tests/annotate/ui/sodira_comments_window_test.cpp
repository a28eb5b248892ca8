#include "annotate/ui/sodira_comments_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <filesystem>

#include "annotate/ui/comment_labels.h"
#include "annotate/ui/comments_handler.h"
#include "annotate/ui/sodira_comments_handler.h"
#include "app/ui/main_window.h"
#include "state/settings_store.h"
#include "support/main_window_harness.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"

namespace kestrin {
namespace {

namespace fs = std::filesystem;
using testing::MainWindowHarness;
using testing::ScriptedUi;
using testing::TempFolder;

const fs::path kSoDiRa = fs::path(KESTRIN_FIXTURES) / "sodira";

class SoDiRaCommentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QFontMetrics(QFont("DejaVu Sans")).inFont('H'));
    h = std::make_unique<MainWindowHarness>(dir, ui);
    ASSERT_TRUE(h->window().Load());
    h->settings().SetNumber(Settings::kLogSource, 1);
    h->parts().geo.DontAsk4Updates = 1;
    h->window().show();
    Pick("SoDiRa_Log_2026_03_01_18-00-00 7325 kHz.dat");
    for (const auto& m : ui.messages) ADD_FAILURE() << m.title << ": " << m.text;
    h->Control<QPushButton>("Command19")->click();
    w = h->parts().comments->sodira()->window();
    ASSERT_TRUE(w->isVisible());
  }
  void Pick(const char* name) {
    ui.file_answers.push_back((kSoDiRa / name).string());
    h->Control<QPushButton>("Command12")->click();
  }
  QLineEdit* Row(int k) { return w->texts[static_cast<size_t>(k)]; }
  QLabel* Label(int k) { return h->parts().comments->labels().label(k); }
  // The label's left edge in plot units.
  double Left(int k) { return Label(k)->x() * 15.0; }

  TempFolder dir;
  ScriptedUi ui;
  std::unique_ptr<MainWindowHarness> h;
  SoDiRaCommentsWindow* w = nullptr;
};

TEST_F(SoDiRaCommentsTest, EachRowIsPlacedWithTheBarsWhileItIsSelected) {
  EXPECT_EQ(w->windowTitle(), "  Add SoDiRa SoDiRaComments");
  EXPECT_FALSE(h->Control<QWidget>("List1")->isEnabled());
  EXPECT_TRUE(Row(0)->isEnabled());
  EXPECT_FALSE(Row(1)->isEnabled());

  QTest::keyClicks(Row(0), "Deep fade");
  QLabel* first = Label(0);
  ASSERT_TRUE(first->isVisible());
  EXPECT_EQ(first->text(), "Deep fade");
  const double centred = Left(0);
  EXPECT_NEAR(centred + first->width() * 15.0 / 2, 6800, 30);
  EXPECT_NEAR(first->y() * 12.75, 3500, 13);
  w->horizontal->setValue(2000);
  w->vertical->setValue(-2100);
  EXPECT_NEAR(Left(0), centred + 2000, 30);
  EXPECT_NEAR(first->y() * 12.75, 1400, 13);

  // Another row: only its field takes text, and it starts at the centre.
  w->rows[1]->click();
  EXPECT_FALSE(Row(0)->isEnabled());
  EXPECT_TRUE(Row(1)->isEnabled());
  EXPECT_EQ(w->horizontal->value(), 0);
  QTest::keyClicks(Row(1), "Audio drops");
  EXPECT_TRUE(Label(1)->isVisible());
  EXPECT_NEAR(Left(0), centred + 2000, 30);  // the first stays where it was put
  // Back to the first row: it is centred again.
  w->rows[0]->click();
  EXPECT_NEAR(Left(0), centred, 30);
  EXPECT_NEAR(first->y() * 12.75, 3500, 13);

  // Pushed far right, the comment stops at the field's edge and the bar steps back with it.
  w->horizontal->setValue(6500);
  EXPECT_LE(Left(0) + first->width() * 15.0, 13200 + 30);
  EXPECT_LT(w->horizontal->value(), 6500);

  // The comments come back on the same log's next plot, and not on another log's.
  h->Control<QPushButton>("Command1")->click();
  EXPECT_TRUE(first->isVisible());
  w->close_button->click();
  EXPECT_TRUE(h->Control<QWidget>("List1")->isEnabled());
  Pick("SoDiRa_Log_2026_03_02_06-30-00 9620 kHz.dat");
  EXPECT_FALSE(first->isVisible());
}

TEST_F(SoDiRaCommentsTest, CloseWritesThePositionsAndTheProgramAsksBeforeLosingComments) {
  // Closed with nothing placed: fourteen empty lines.
  w->close_button->click();
  std::string fourteen;
  for (int i = 0; i < 14; ++i) fourteen += "\r\n";
  EXPECT_EQ(dir.Read("sodiratextpos.txt"), fourteen);
  h->Control<QPushButton>("Command19")->click();
  QTest::keyClicks(Row(0), "Strong");
  w->vertical->setValue(500);
  // Escape closes it as Close does.
  QTest::keyClick(w, Qt::Key_Escape);
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(h->Control<QWidget>("List1")->isEnabled());
  // The vertical offset was set, the horizontal one never was.
  EXPECT_EQ(dir.Read("sodiratextpos.txt").substr(0, 8), "500\r\n\r\n\r");

  ui.message_answers.push_back(MsgAnswer::kCancel);
  h->Control<QPushButton>("Command2")->click();  // the main window's Close
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "Kestrin found Text Comments in Add Text   \r\nClose Kestrin anyway?");
  EXPECT_TRUE(h->window().isVisible());

  // Clear All asks; Yes takes every comment, and Close asks nothing more.
  h->Control<QPushButton>("Command19")->click();
  ui.message_answers.push_back(MsgAnswer::kYes);
  w->clear_all->click();
  EXPECT_EQ(ui.messages.back().title, "DELETE ALL?");
  EXPECT_FALSE(Label(0)->isVisible());
  EXPECT_TRUE(Row(0)->text().isEmpty());
  w->close_button->click();
  const size_t asked = ui.messages.size();
  h->Control<QPushButton>("Command2")->click();
  EXPECT_EQ(ui.messages.size(), asked);
}

TEST_F(SoDiRaCommentsTest, APictureOfASoDiRaPlotWithComments) {
  QTest::keyClicks(Row(0), "Deep fade around 18:20");
  w->vertical->setValue(-1500);
  w->rows[6]->click();
  QTest::keyClicks(Row(6), "RRI on 7325 kHz, an evening reception with SoDiRa");
  w->vertical->setValue(1800);
  w->rows[2]->click();
  QTest::keyClicks(Row(2), "Erased again");
  w->erase[2]->click();
  EXPECT_FALSE(Label(2)->isVisible());
  EXPECT_TRUE(Label(0)->isVisible());
  EXPECT_TRUE(Label(6)->isVisible());
  h->window().grab().save(QStringLiteral(KESTRIN_TEST_OUTPUT "/sodira_comments.png"));
  w->grab().save(QStringLiteral(KESTRIN_TEST_OUTPUT "/sodira_comments_window.png"));
}

}  // namespace
}  // namespace kestrin
