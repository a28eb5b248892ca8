/*
 * Drives the error windows through a harness of the main window, clicking labels, frames and list
 * rows as a user would. It checks the windows, the shared panel file and the plot marker that
 * those clicks leave. Each test gets a fresh temporary folder and a scripted UI from the fixture.
 * SetUp writes the two-log library before the harness opens it and selects row 0, the newest log,
 * so every test starts from the error counts that selection produced. Screenshots go to the test
 * output folder for inspection.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QTest>

#include "base/field_list.h"
#include "base/ui/controls.h"
#include "plot/panel_record.h"
#include "plot/ui/plot_area.h"
#include "stats/ui/audio_error_window.h"
#include "stats/ui/bit_error_window.h"
#include "stats/ui/error_analysis_handler.h"
#include "stats/ui/error_log.h"
#include "stats/ui/mode_details_window.h"
#include "support/main_window_harness.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"

namespace kestrin {
namespace {

using testing::MainWindowHarness;
using testing::ScriptedUi;
using testing::TempFolder;

class ErrorWindowsTest : public ::testing::Test {
 protected:
  // The logs must be on disk before the harness is built from the folder, so WriteErrorLogs comes
  // first.
  void SetUp() override {
    testing::WriteErrorLogs(dir);
    h = std::make_unique<MainWindowHarness>(dir, ui);
    h->OpenAndSelect(0, false);
  }
  // Dereferences the harness, so it is valid only after SetUp has built it.
  ErrorAnalysisHandler& errors() { return *h->parts().errors; }
  void Click(const char* label) { QTest::mouseClick(h->Label(label), Qt::LeftButton); }
  void Save(QWidget* w, const char* name) {
    // KESTRIN_TEST_OUTPUT is a string literal, joined with "/" at compile time, that names the
    // folder the picture goes into.
    w->grab().save(QStringLiteral(KESTRIN_TEST_OUTPUT "/") + name);
  }

  TempFolder dir;
  ScriptedUi ui;
  // Declared last so it is destroyed first, before the folder and scripted UI it was built from.
  std::unique_ptr<MainWindowHarness> h;
};

TEST_F(ErrorWindowsTest, TheSelectionCountsTheErrorsQuietlyAndThePanelsRecordKeepsThem) {
  BitErrorWindow* w = errors().bit_error_window();
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(ui.on_top.empty());  // nothing raised
  PanelRecord saved = ReadMainPanelFile(dir.Read("_mainlbl.tmp"));
  // 8 of the 3900 rows lost sync (rows 100 to 102 and 200 to 204), so (3900 - 8) / 3900 gives
  // 99.79 %. FAC and MSC each lost rows 100 to 102, so 3 / 3900 gives 99.92 %.
  EXPECT_EQ(saved.bit_errors, (std::array<std::string, 3>{"99.79 %", "99.92 %", "99.92 %"}));
  EXPECT_EQ(saved.summary_times[0], "Max. SNR at 18:08 UTC");
  // Row 500 is 18:08:20 and row 600 is 18:10:00; the panel keeps only hours and minutes.
  EXPECT_EQ(saved.summary_times[1], "Min. SNR at 18:10 UTC");
  EXPECT_EQ(saved.error_counts[0], "8 errors in Fast Access Channel");
}

TEST_F(ErrorWindowsTest, FacCrcOpensTheBitErrorsAndATimeMarksThePlot) {
  Click("Label103");
  BitErrorWindow* w = errors().bit_error_window();
  ASSERT_TRUE(w->isVisible());
  EXPECT_TRUE(ui.on_top["CheckSYNCusw"]);
  EXPECT_EQ(w->windowTitle(), "  Bit Errors");
  EXPECT_EQ(w->counts[0]->text(), "8");
  EXPECT_EQ(w->counts[1]->text(), "3");
  EXPECT_EQ(w->percents[0]->text(), "99.79 %");
  // The lists stay hidden until the window is expanded.
  EXPECT_FALSE(w->lists[1]->isVisible());
  const int compact = w->height();
  Save(w, "bit_errors.png");

  QTest::mouseClick(w->Frame1, Qt::LeftButton);  // a click in the window opens its lists
  EXPECT_TRUE(w->expanded());
  EXPECT_GT(w->height(), compact);
  ASSERT_EQ(w->lists[0]->count(), 8);
  // Items 0 to 2 are rows 100 to 102 (18:01:40 to 18:01:42), so item 3 is row 200, which is 200 s
  // after 18:00:00.
  EXPECT_EQ(w->lists[0]->item(3)->text(), "18:03:20");
  Save(w, "bit_errors_expanded.png");

  // A FAC time chosen: the panel names it and the plot marks it once.
  QListWidget* fac = w->lists[1];
  QTest::mouseClick(fac->viewport(), Qt::LeftButton, {},
                    fac->visualItemRect(fac->item(1)).center());
  EXPECT_EQ(h->Text("Label30"), "FAC Err. at:");
  // FAC item 1 is row 101, which is 101 s after 18:00:00.
  EXPECT_EQ(h->Text("Label36"), "18:01:41");
  EXPECT_TRUE(h->Label("Label36")->isVisible());
  EXPECT_EQ(h->parts().plot.SnrTimeMarker, "");  // used up by the plot that drew it

  // The caption clicked opens it too; the next selection closes it and the marker's caption.
  w->hide();
  Click("Label102");
  EXPECT_TRUE(w->isVisible());
  // Selecting the older log in List1 hides the window and the marker's caption.
  h->Control<QListWidget>("List1")->setCurrentRow(1);
  EXPECT_FALSE(w->isVisible());
  EXPECT_FALSE(h->Label("Label36")->isVisible());
}

TEST_F(ErrorWindowsTest, OnlyFacOrMscTimesOpenTheLists) {
  BitErrorWindow* w = errors().bit_error_window();
  BitErrors sync_only;
  sync_only.sync = {"18:00:00"};
  w->Show(sync_only, {"99.00 %", "100.00 %", "100.00 %"});
  // Expand does nothing here because the only times given are sync times.
  w->Expand();
  EXPECT_FALSE(w->expanded());
  EXPECT_FALSE(w->lists[0]->isVisibleTo(w));
  // A long list is widened for its scroll bar.
  BitErrors many;
  // 11 FAC times overflow the list, and the list gains width for its scroll bar.
  many.fac.assign(11, "18:00:00");
  w->Show(many, {"", "", ""});
  EXPECT_GT(w->lists[1]->width(), w->lists[0]->width());
}

TEST_F(ErrorWindowsTest, DecodedAudioOpensTheAudioErrors) {
  Click("Label46");
  AudioErrorWindow* w = errors().audio_error_window();
  ASSERT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), "   Audio Errors");
  EXPECT_EQ(w->count->text(), "10");  // 25 frames a row: fewer than 15 decoded is an error
  QTest::mouseClick(w->count, Qt::LeftButton);
  EXPECT_TRUE(w->expanded());
  // Row 300, the first of the short audio rows, is 300 s after 18:00:00.
  EXPECT_EQ(w->List1->item(0)->text(), "18:05:00");
  Save(w, "audio_errors.png");
}

TEST_F(ErrorWindowsTest, TheModesStandOverThePlotAndAnEntryIsExplained) {
  QTest::mouseClick(h->Control<QWidget>("Frame10"), Qt::LeftButton, {}, QPoint(5, 5));
  QLabel* first = h->Label("Label8(0)");
  QLabel* second = h->Label("Label8(1)");
  ASSERT_TRUE(first->isVisible());
  ASSERT_TRUE(second->isVisible());
  EXPECT_EQ(first->text(), "A0010 from 18:00");
  EXPECT_EQ(second->text(), "B3110 from 18:30");
  EXPECT_FALSE(h->Label("Label8(2)")->isVisible());
  // 30 of 65 minutes along the field, below the first.
  EXPECT_NEAR(second->x(), kestrin::ui::PxX(400 + 30.0 / 65 * 13200), 1);
  EXPECT_GT(second->y(), first->y());
  h->window().grab().save(QStringLiteral(KESTRIN_TEST_OUTPUT "/mode_labels.png"));

  QListWidget* modes = h->Control<QListWidget>("List3");
  // Item 1 of List3 is the second configuration, the one from 18:30.
  QTest::mouseClick(modes->viewport(), Qt::LeftButton, {},
                    modes->visualItemRect(modes->item(1)).center());
  ModeDetailsWindow* d = errors().mode_details_window();
  ASSERT_TRUE(d->isVisible());
  EXPECT_EQ(d->Frame1->title(), "Configuration from 18:30");
  EXPECT_EQ(d->mode->text(), "B");
  EXPECT_EQ(d->msc->text(), "  QAM16");
  EXPECT_EQ(d->protection->text(), "1 / 1");
  Save(d, "mode_details.png");

  // A log of one mode takes the labels of the last one away.
  h->Control<QListWidget>("List1")->setCurrentRow(1);
  EXPECT_FALSE(first->isVisible());
}

}  // namespace
}  // namespace kestrin
