/*
 * Checks the summary window opened from Command15 on the fixture library. It covers the figures
 * the window shows, the text file it saves under summaryfiles, the PNG capture under Tweets, and
 * the refresh box that keeps it following auto plot. Open writes the logs with a chosen station
 * label, builds the harness, selects the newest log and clears the messages that selection raised,
 * so ui.messages then holds only what the summary asks or tells. Scripted answers in
 * ui.message_answers reply to each prompt in turn.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <filesystem>

#include "base/ui/controls.h"
#include "publish/png_file.h"
#include "state/settings.h"
#include "stats/ui/bit_error_window.h"
#include "stats/ui/error_analysis_handler.h"
#include "stats/ui/error_log.h"
#include "stats/ui/summary_handler.h"
#include "stats/ui/summary_window.h"
#include "support/main_window_harness.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"

namespace kestrin {
namespace {

namespace fs = std::filesystem;
using testing::MainWindowHarness;
using testing::ScriptedUi;
using testing::TempFolder;

class SummaryTest : public ::testing::Test {
 protected:
  // Every test calls this first, because window(), Value() and PressSummary() all dereference h.
  void Open(const std::string& label = "RRI") {
    testing::WriteErrorLogs(dir, label);
    h = std::make_unique<MainWindowHarness>(dir, ui);
    h->OpenAndSelect(0, false);
    // Without this, counts of ui.messages would include what the selection said.
    ui.messages.clear();
  }
  SummaryWindow& window() { return *h->parts().summary->window(); }
  // Looks up a value label of the summary window by its key and returns its text.
  QString Value(const char* key) { return window().Value(key)->text(); }
  void PressSummary() { h->Control<QPushButton>("Command15")->click(); }

  TempFolder dir;
  ScriptedUi ui;
  std::unique_ptr<MainWindowHarness> h;
};

TEST_F(SummaryTest, ShowsThePlottedLogsFiguresAndSavesThem) {
  Open();
  PressSummary();
  // No site known: the user agrees to a summary without distance and azimuth.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Show this Summary without Distance and Azimuth?");
  EXPECT_EQ(ui.messages[0].title, "  Forgot Azimuth?");
  ASSERT_TRUE(window().isVisible());
  EXPECT_EQ(window().windowTitle(), "  Main Log Summary  (Dream Format Logs)");
  EXPECT_EQ(Value("label"), "RRI");
  EXPECT_EQ(Value("frequency"), "7440");
  EXPECT_EQ(Value("start_time"), "18:00");
  EXPECT_EQ(Value("runtime_minutes"), "65");
  // 3900 one-second rows give 65 minutes, written as 1 h 05 min.
  EXPECT_EQ(Value("runtime_hours"), "1 h 05 min");
  EXPECT_EQ(Value("software"), "Dream");
  EXPECT_EQ(Value("version"), "2.1.1");
  // Only the last configuration is shown: row 1800 switches to B3110, 30 minutes after 18:00.
  EXPECT_EQ(Value("drm_mode"), "B3110 from 18:30");
  EXPECT_EQ(Value("snr_max"), "30.00");
  EXPECT_EQ(Value("azimuth_to"), "?");
  // Sync errors are rows 100 to 102 plus 200 to 204, which makes 8; FAC errors are rows 100 to 102
  // alone, which makes 3.
  EXPECT_EQ(Value("sync_errors"), "8");
  EXPECT_EQ(Value("fac_errors"), "3");
  EXPECT_EQ(window().times[0]->text(), "18:08");  // Label54
  // The tooltip keeps the seconds of row 500, which the label drops.
  EXPECT_EQ(window().times[0]->toolTip(), "18:08:20");
  EXPECT_EQ(window().times[1]->text(), "18:10");
  EXPECT_FALSE(h->parts().errors->bit_error_window()->isVisible());
  EXPECT_FALSE(window().Check1->isEnabled());  // auto plot is not running
  window().grab().save(QStringLiteral(KESTRIN_TEST_OUTPUT "/summary.png"));

  // Saved twice: the same file, written over.
  for (int i = 0; i < 2; ++i) window().Command2->click();
  // Built from the label, the frequency in kHz, the start date and the start time without its
  // colon.
  const std::string name = "RRI_7440kHz_2026-03-01_1800UTC_DRM.txt";
  ASSERT_TRUE(fs::exists(dir / "summaryfiles" / name));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir / "summaryfiles"), fs::directory_iterator()),
            1);
  EXPECT_EQ(ui.messages.back().text,
            "The Summary was saved in \"Summaryfiles\" as:\r\n" + name + " ");
  const std::string text = dir.Read("summaryfiles/" + name);
  EXPECT_NE(text.find("Fast Access Sync. Ch. Errors:  3\r\n"), std::string::npos);
  EXPECT_NE(text.find("Max. SNR: .................... 30.00 dB at 18:08 UTC\r\n"),
            std::string::npos);

  window().Command1->click();
  EXPECT_FALSE(window().isVisible());
  // After Command1 closes the window, the summary button is left enabled.
  EXPECT_TRUE(h->Control<QPushButton>("Command15")->isEnabled());
}

TEST_F(SummaryTest, AStationLabelThatIsAPathSavesInsideSummaryfiles) {
  // With "../AC/DC" as the label, the slashes and ".." must not turn into folders: the file stays
  // directly in summaryfiles and nothing appears at dir/AC.
  Open("../AC/DC");
  PressSummary();
  window().Command2->click();
  ASSERT_EQ(std::distance(fs::directory_iterator(dir / "summaryfiles"), fs::directory_iterator()),
            1);
  const fs::path saved = fs::directory_iterator(dir / "summaryfiles")->path();
  EXPECT_EQ(saved.filename().string().find('/'), std::string::npos);
  EXPECT_FALSE(fs::exists(dir / "AC"));
  // A file that cannot be written is told, not reported saved.
  fs::remove(saved);
  // A folder at the file's path makes the write fail.
  fs::create_directories(saved);  // a folder where the file should go
  ui.messages.clear();
  window().Command2->click();
  ASSERT_EQ(ui.messages.size(), 1u);
  // rfind with position 0 only matches at the start, so this is a prefix check.
  EXPECT_EQ(ui.messages[0].text.rfind("The Summary could not be saved as:", 0), 0u);
}

TEST_F(SummaryTest, CancelledAzimuthAndDrmCalcShowNoSummary) {
  Open();
  // Cancel answers the azimuth prompt, and no window follows.
  ui.message_answers = {MsgAnswer::kCancel};
  PressSummary();
  EXPECT_FALSE(window().isVisible());
  // With the log source setting at 3, the button answers only with the message below and no prompt
  // comes first.
  h->settings().SetNumber(Settings::kLogSource, 3);
  ui.messages.clear();
  PressSummary();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "No Summary available for DRM Calc Emulation");
  EXPECT_FALSE(window().isVisible());
}

TEST_F(SummaryTest, TheTweetCaptureIsAPngInTweets) {
  Open();
  PressSummary();
  ui.messages.clear();
  window().Command3->click();
  // The capture leaves exactly one empty string on the clipboard.
  ASSERT_EQ(ui.clipboard, std::vector<std::string>{""});
  ASSERT_GE(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text, "Create a Screen Shot of the Summary?");
  // Named from the log's date, frequency and start time.
  const fs::path png = dir / "Tweets" / "2026-03-01-7440-1800.png";
  EXPECT_EQ(ui.messages[1].text,
            "The Capture was saved in \"Tweets\" as:\r\n" + png.string() + " ");
  QImage picture(QString::fromStdString(png.string()));
  ASSERT_FALSE(picture.isNull());
  // Px converts the summary's width of 9195 units; temp.bmp is an intermediate that is removed
  // once the PNG exists.
  EXPECT_EQ(picture.width(), kestrin::ui::Px(9195));
  EXPECT_FALSE(fs::exists(dir / "Tweets" / "temp.bmp"));

  // Without screenshot alerts the click sounds instead; "Cropped" keeps the upper frames.
  h->settings().SetNumber(Settings::kScreenshotAlerts, 0);
  h->settings().SetNumber(Settings::kScreenshotMode, 2);
  ui.messages.clear();
  window().Command3->click();
  // With alerts off, the confirming question is not asked; one message and one sound remain.
  EXPECT_EQ(ui.messages.size(), 1u);
  ASSERT_EQ(ui.sounds.size(), 1u);
  // Mode 2 crops the picture to 5440 units high.
  EXPECT_EQ(QImage(QString::fromStdString(png.string())).height(), kestrin::ui::Px(5440));

  // FreeImage makes no PNG: the package is named, and temp.bmp keeps the picture.
  fs::create_directories(dir / "Tweets" / "temp.png");
  ui.messages.clear();
  // Yes answers the question about replacing the existing picture of this tweet.
  ui.message_answers = {MsgAnswer::kYes};  // the same tweet's picture is replaced
  window().Command3->click();
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[1].title, "  Tweets");
  EXPECT_NE(ui.messages[1].text.find("libfreeimage3"), std::string::npos);
  EXPECT_EQ(ui.messages[1].text.find(".dll"), std::string::npos);
  EXPECT_TRUE(fs::exists(dir / "Tweets" / "temp.bmp"));
  EXPECT_TRUE(PngOpens(png));  // the picture saved before is still there
}

TEST_F(SummaryTest, TheRefreshBoxHoldsTheButtonsWhileTicked) {
  Open();
  // Check1 is enabled only while auto plot is flagged as running.
  h->parts().plot.auto_plot_running = true;  // the box can be ticked while auto plot runs
  PressSummary();
  ASSERT_TRUE(window().Check1->isEnabled());
  // While ticked, the box disables both the close button and the summary button.
  window().Check1->click();
  EXPECT_FALSE(window().Command1->isEnabled());
  EXPECT_FALSE(h->Control<QPushButton>("Command15")->isEnabled());
  // While it follows the log, the station stays as first collected and the rest follows.
  h->parts().panel.label = "Changed";
  h->parts().panel.snr_avg.value = "21.00";
  // Re-runs the summary as a re-plot would: the label keeps its first value while the SNR average
  // follows the panel.
  h->parts().summary->Summary();  // as auto plot runs it after a re-plot
  EXPECT_EQ(Value("label"), "RRI");
  EXPECT_EQ(Value("snr_avg"), "21.00");
  window().Check1->click();
  EXPECT_TRUE(window().Command1->isEnabled());
  EXPECT_TRUE(h->Control<QPushButton>("Command15")->isEnabled());
}

}  // namespace
}  // namespace kestrin
