#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "annotate/ui/g33ddc_handler.h"
#include "annotate/ui/g33ddc_window.h"
#include "annotate/ui/rf_level_labels.h"
#include "annotate/ui/smeter_hint_windows.h"
#include "annotate/ui/smeter_levels_handler.h"
#include "annotate/ui/smeter_levels_window.h"
#include "app/ui/button_strip.h"
#include "plot/ui/image_canvas.h"
#include "plot/ui/plot_area.h"
#include "plot/ui/zoom_frame.h"
#include "state/settings_store.h"
#include "stats/ui/error_log.h"
#include "support/main_window_harness.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"

namespace kestrin {
namespace {

using testing::MainWindowHarness;
using testing::ScriptedUi;
using testing::TempFolder;

class SmeterLevelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::WriteErrorLogs(dir);
    h = std::make_unique<MainWindowHarness>(dir, ui);
    h->OpenAndSelect(0, false);
  }
  SmeterLevelsWindow& w() { return *h->parts().smeter_levels->window(); }
  ImageCanvas& canvas() { return h->parts().plot_area->canvas(); }
  void Select(int row) { h->Control<QListWidget>("List1")->setCurrentRow(row); }
  bool GreyDotAt(double x, double y) {
    for (double dy = -13; dy <= 13; dy += 6.5) {
      if (canvas().ColourAt(x, y + dy) == QColor(128, 128, 128)) return true;
    }
    return false;
  }

  TempFolder dir;
  ScriptedUi ui;
  std::unique_ptr<MainWindowHarness> h;
};

TEST_F(SmeterLevelsTest, LevelsAreDrawnOverTheirLogAndComeBackWithIt) {
  QLabel* scale_top = h->Label("Label116");
  ASSERT_TRUE(QFontMetrics(scale_top->font()).inFont('H'));
  h->Control<QPushButton>("Command17")->click();
  ASSERT_TRUE(w().isVisible());
  EXPECT_EQ(w().windowTitle(), "  Signal Level");
  EXPECT_EQ(scale_top->text(), "+80");
  EXPECT_EQ(w().times[0]->text(), "18:00");

  // A letter typed clears the field; "+-" passes the typing but is told and left out.
  QTest::keyClicks(w().fields[1], "4a");
  EXPECT_EQ(w().fields[1]->text(), "");
  QTest::keyClicks(w().fields[2], "34");
  QTest::keyClicks(w().fields[6], "62");
  QTest::keyClicks(w().fields[10], "+-");
  QTest::keyClicks(w().fields[12], "20");
  w().plot->click();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("\"+-\""), std::string::npos);

  EXPECT_TRUE(GreyDotAt(2000, 3700));  // 34 dBµV on the scale of -10 to 80
  EXPECT_TRUE(GreyDotAt(5200, 5900 - 50 * 72));
  QLabel* value = h->Label("Label129(2)");
  EXPECT_TRUE(value->isVisible());
  EXPECT_EQ(value->text(), "34");
  EXPECT_FALSE(h->Label("Label129(10)")->isVisible());
  EXPECT_FALSE(h->parts().commands.Enabled(Command::kZoomStart));
  // rxlevel.txt is written in place of a scratch file that is gone after.
  const std::string stored = dir.Read("rxlevel.txt");
  EXPECT_NE(stored.find("\"34\"\r\n"), std::string::npos);
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name.rfind("rxlevel", 0) != 0 || name == "rxlevel.txt") << name;
  }
  h->window().grab().save(QStringLiteral(KESTRIN_TEST_OUTPUT "/smeter_levels.png"));
  w().grab().save(QStringLiteral(KESTRIN_TEST_OUTPUT "/smeter_levels_window.png"));

  // Closed with readings: the RF scale stays, zoom says why it is locked.
  w().close_button->click();
  EXPECT_EQ(scale_top->text(), "+80");
  EXPECT_EQ(h->parts().zoom_frame->toolTip(), "You cannot zoom with S-Meter values");

  // Another log: no levels on it; its own log selected again draws them again.
  Select(1);
  EXPECT_FALSE(value->isVisible());
  EXPECT_FALSE(GreyDotAt(2000, 3700));
  EXPECT_EQ(dir.Read("rxlevel.txt"), stored);
  Select(0);
  EXPECT_TRUE(value->isVisible());
  EXPECT_TRUE(GreyDotAt(2000, 3700));

  // A reading above 80 dBµV takes the scale of 10 to 100.
  h->Control<QPushButton>("Command17")->click();
  w().fields[12]->setText("85");
  w().plot->click();
  EXPECT_EQ(scale_top->text(), "+100");
  EXPECT_TRUE(GreyDotAt(2000, 6900 - 50 * 44));

  // Delete values: the file is emptied and the SNR scale comes back when the window closes.
  ui.message_answers.push_back(MsgAnswer::kOk);
  w().delete_values->click();
  EXPECT_EQ(dir.Read("rxlevel.txt"), "");
  EXPECT_FALSE(value->isVisible());
  EXPECT_TRUE(h->parts().commands.Enabled(Command::kZoomStart));
  w().close();
  EXPECT_EQ(scale_top->text(), "45");
}

// Return in a reading presses "&Plot", the window's default button; the scale of high levels
// shows its top label whole, "+" and all.
TEST_F(SmeterLevelsTest, ReturnPlotsAndTheHighScaleShowsWhole) {
  h->Control<QPushButton>("Command17")->click();
  ASSERT_TRUE(w().isVisible());
  QTest::keyClicks(w().fields[0], "95");
  QTest::keyClick(w().fields[0], Qt::Key_Return);
  QLabel* top = h->Label("Label116");
  EXPECT_EQ(top->text(), "+100");  // the levels were plotted
  EXPECT_TRUE(GreyDotAt(400, 6900 - 50 * 105));
  EXPECT_GE(top->x(), 0);
  EXPECT_LE(top->fontMetrics().horizontalAdvance(top->text()), top->width());
  for (const char* other : {"Label33", "Label117", "Label32", "Label118", "Label31", "Label119"}) {
    QLabel* l = h->Label(other);
    EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << other;
  }
}

TEST_F(SmeterLevelsTest, ReadingsLeftInTheirFileComeBackWhenTheirLogIsSelected) {
  // rxlevel.txt as a run that ended without its exit left it, for the first log.
  SmeterReadings left;
  left.entry = h->Control<QListWidget>("List1")->item(0)->text().toStdString();
  left.fields[2] = "34";
  dir.Write("rxlevel.txt", RxLevelRecord(left));
  Select(1);
  EXPECT_FALSE(GreyDotAt(2000, 3700));
  Select(0);
  EXPECT_TRUE(GreyDotAt(2000, 3700));
  EXPECT_EQ(h->Label("Label129(2)")->text(), "34");
  EXPECT_EQ(h->Label("Label116")->text(), "+80");
  EXPECT_FALSE(w().isVisible());
  EXPECT_FALSE(h->parts().commands.Enabled(Command::kZoomStart));
}

TEST_F(SmeterLevelsTest, TheNotesOnZoomingAndOnSUnitsShowUntilTheUserDeclinesThem) {
  SmeterLevelsHandler& levels = *h->parts().smeter_levels;
  ZoomCautionWindow* caution = levels.caution();
  ValidSLevelsWindow* valid = levels.valid_s_levels();
  // Without zoom times typed, no caution.
  h->Control<QPushButton>("Command17")->click();
  EXPECT_FALSE(caution->isVisible());
  // S-units without stored readings: the valid readings are shown; Close takes the note away.
  w().s_units->click();
  EXPECT_TRUE(valid->isVisible());
  EXPECT_EQ(valid->windowTitle(), "  S-Meter");
  w().close_button->click();
  EXPECT_FALSE(valid->isVisible());

  // Zoom times typed but not applied: the caution, until its box is ticked.
  QTest::keyClicks(h->Control<QLineEdit>("Text2"), "1810");
  h->Control<QPushButton>("Command17")->click();
  ASSERT_TRUE(caution->isVisible());
  EXPECT_EQ(caution->windowTitle(), "  Caution");
  caution->ok->click();
  EXPECT_FALSE(caution->isVisible());
  w().close_button->click();
  h->Control<QPushButton>("Command17")->click();
  ASSERT_TRUE(caution->isVisible());
  caution->findChild<QCheckBox*>("Check1")->click();
  EXPECT_FALSE(caution->isVisible());
  w().close_button->click();
  h->Control<QPushButton>("Command17")->click();
  EXPECT_FALSE(caution->isVisible());

  // The S-units note declined stays away for the rest of the run.
  w().dbuv->click();
  w().s_units->click();
  ASSERT_TRUE(valid->isVisible());
  valid->findChild<QCheckBox*>("Check1")->click();
  EXPECT_FALSE(valid->isVisible());
  w().dbuv->click();
  w().s_units->click();
  EXPECT_FALSE(valid->isVisible());
}

TEST_F(SmeterLevelsTest, ReceiverLevelsOpenFromSLevelsAndDrawWhatTheirFileCovers) {
  h->settings().SetNumber(Settings::kSMeterInput, 1);
  // Half an hour of levels at -62 dBm, a minute apart, over a plot of 65 minutes.
  std::string csv;
  for (int m = 0; m <= 30; ++m) {
    csv += "1,2026-03-01,18:" + std::string(m < 10 ? "0" : "") + std::to_string(m) +
           ":00,7440000," + (m == 20 ? "-50.0" : "-62.0") + " dBm\r\n";
  }
  dir.Write("logFile.csv", csv);
  h->Control<QPushButton>("Command17")->click();
  G33ddcWindow& g = *h->parts().g33ddc->window();
  ASSERT_TRUE(g.isVisible());
  EXPECT_FALSE(w().isVisible());
  EXPECT_EQ(g.resolution->text(), "Resolution for this Log:  1 min,  0 seconds");
  EXPECT_EQ(g.factor->currentText(), "1");

  g.plot->click();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("only the part within the plot"), std::string::npos);
  EXPECT_TRUE(GreyDotAt(2000, 3650));  // -62 dBm = 45 dBµV on the scale of the file
  EXPECT_EQ(h->Text("Label116"), "+90");
  QLabel* max = h->Label("Label37");
  EXPECT_TRUE(max->isVisible());
  EXPECT_EQ(max->text(), QString::fromUtf8("Max. 57 dBµV"));
  EXPECT_EQ(max->toolTip(), "Time: 18:20:00 (-50 dBm)");
  h->window().grab().save(QStringLiteral(KESTRIN_TEST_OUTPUT "/g33ddc_levels.png"));

  // Where the file is looked for is the program's own folder, named as it is.
  const QString folder = QString::fromStdString(dir.path().string());
  EXPECT_TRUE(g.path->toolTip().contains(folder)) << g.path->toolTip().toStdString();
  std::filesystem::rename(dir / "logFile.csv", dir / "logFile.old");
  g.test_log->click();
  EXPECT_EQ(g.first_line->text(),
            "Found no logFile.csv in " + folder + ". Type Path and File Name!");
  std::filesystem::rename(dir / "logFile.old", dir / "logFile.csv");
  g.test_log->click();

  // A file of another receiver draws nothing and says why; the plot stays.
  dir.Write("logFile.csv", "\"FREQ/MODE\",\"DATE\",\"TIME\",\"SNR\"\r\n");
  g.plot->click();
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_NE(ui.messages[1].text.find("another receiver"), std::string::npos);
  EXPECT_FALSE(max->isVisible());
}

}  // namespace
}  // namespace kestrin
