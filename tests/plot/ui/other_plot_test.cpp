#include <gtest/gtest.h>

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "app/ui/setup_dialog.h"
#include "app/ui/setup_handler.h"
#include "base/file_util.h"
#include "base/ui/controls.h"
#include "logs/import_state.h"
#include "logs/ui/log_list_handler.h"
#include "plot/ui/auto_plot_dialog.h"
#include "plot/ui/image_canvas.h"
#include "plot/ui/panel_handler.h"
#include "plot/ui/plot_area.h"
#include "state/settings_store.h"
#include "stats/ui/reduced_summary_window.h"
#include "stats/ui/summary_handler.h"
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
const fs::path kLog = kSoDiRa / "SoDiRa_Log_2026_03_01_18-00-00 7325 kHz.dat";

class SoDiRaPlotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h = std::make_unique<MainWindowHarness>(dir, ui);
    ASSERT_TRUE(h->window().Load());
    h->settings().SetNumber(Settings::kLogSource, 1);
    h->parts().geo.DontAsk4Updates = 1;  // no sites list: its update is not offered
    h->window().show();
  }
  // "Get Log" with the file the user picks.
  void Pick(const fs::path& file) {
    ui.file_answers.push_back(file.string());
    h->Control<QPushButton>("Command12")->click();
  }
  QString Text(const QString& name) { return h->Text(name); }
  QString Axis(int k) { return Text(ui::ArrayName("Label6", k)); }

  TempFolder dir;
  ScriptedUi ui;
  std::unique_ptr<MainWindowHarness> h;
};

TEST_F(SoDiRaPlotTest, APickedLogIsListedPlottedAndSummarised) {
  Pick(kLog);
  for (const auto& m : ui.messages) ADD_FAILURE() << m.title << ": " << m.text;
  QListWidget* list = h->Control<QListWidget>("List1");
  ASSERT_EQ(list->count(), 1);
  EXPECT_EQ(list->item(0)->text(), "7325 kHz 2026-03-01 18:00");
  EXPECT_EQ(Text("Label59"), "RRI - Radio Romania");
  EXPECT_EQ(Text("Label7"), "2026-03-01");
  EXPECT_EQ(Text("Label80"), "SoDiRa 1.5.2");
  EXPECT_EQ(Text("Label10"), "21.5");
  EXPECT_EQ(Text("Label13"), "9.5");
  EXPECT_EQ(Text("Label46"), "98.89 %");
  EXPECT_EQ(Text("Label36"), "1500");
  EXPECT_EQ(Text("Label113"), " 45 min");
  EXPECT_EQ(Axis(0), "18:00");
  EXPECT_EQ(Axis(16), "18:45");
  EXPECT_TRUE(h->Control<QPushButton>("Command15")->isEnabled());  // Summary
  // The traces are on the field: the audio trace ends on the top of its band.
  const QColor audio = h->parts().plot_area->canvas().ColourAt(13150, 2410 - 0.66666 * 1500);
  EXPECT_EQ(audio, QColor(0, 153, 255));
  h->window().grab().save(KESTRIN_TEST_OUTPUT "/sodira_plot.png");

  // The SNR box plots again: the SNR trace goes, the panel stays.
  h->Control<QCheckBox>("Check3")->click();
  EXPECT_EQ(Text("Label113"), " 45 min");

  // Summary, Save, Close.
  h->Control<QPushButton>("Command15")->click();
  ReducedSummaryWindow* w = h->parts().summary->sodira_window();
  ASSERT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), "  Main Log Summary  (SoDiRa)");
  EXPECT_EQ(w->Value("snr_max_time")->text(), "18:18");
  w->grab().save(KESTRIN_TEST_OUTPUT "/sodira_summary.png");
  w->Command2->click();
  const fs::path saved =
      dir.path() / "summaryfiles" / "RRI - Radio Romania_7325kHz_2026-03-01_1800utc_SO.txt";
  auto text = ReadWholeFile(saved);
  ASSERT_TRUE(text) << saved;
  EXPECT_NE(text->find("\"Runtime: ..................... 45 min. \"\r\n"), std::string::npos);
  EXPECT_NE(text->find("\"DRM Software and S/W Version:  SoDiRa 1.5.2\"\r\n"), std::string::npos);
  w->Command1->click();
  EXPECT_FALSE(w->isVisible());
  EXPECT_FALSE(h->Control<QPushButton>("Command15")->isEnabled());
}

TEST_F(SoDiRaPlotTest, AFileThatCannotBePlottedKeepsThePlotAndTheList) {
  Pick(kLog);
  const QImage before = h->parts().plot_area->canvas().image();
  for (const fs::path& bad : {fs::path(KESTRIN_FIXTURES) / "receiver" / "DreamLogLong.csv",
                              kSoDiRa / "SoDiRa_Log_2026_03_05_07-00-00 7440 kHz.dat"}) {
    SCOPED_TRACE(bad.filename().string());
    ui.messages.clear();
    Pick(bad);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].title == " Damaged SoDiRa Log" ||
                ui.messages[0].title == " The Log is too short!");
    EXPECT_EQ(h->Control<QListWidget>("List1")->item(0)->text(), "7325 kHz 2026-03-01 18:00");
    EXPECT_EQ(h->parts().import.other_log_file, kLog.string());
    EXPECT_EQ(Text("Label59"), "RRI - Radio Romania");
    EXPECT_EQ(h->parts().plot_area->canvas().image(), before);
  }
}

// A file with no recording in it is refused with what was wrong, as a SoDiRa log is; the file
// and the plot of the last good one stay (the list was emptied for the file's choice).
TEST_F(SoDiRaPlotTest, AFileOfNoRecordingsIsToldWhatItIs) {
  const struct {
    int source;
    fs::path good;
    const char* title;
  } sources[] = {
      {2, fs::path(KESTRIN_FIXTURES) / "drm_software_radio" / "two_recordings.log",
       " No DRM Software Radio Recordings"},
      {3, fs::path(KESTRIN_FIXTURES) / "drm_calc" / "DreamLog.txt", " No Dream Recordings"},
  };
  const struct {
    const char* name;
    std::string text;
    const char* says;
  } files[] = {
      {"empty", "", "is empty"},
      {"blanks only", "  \r\n\r\n", "is empty"},
      {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + std::string(300, '\x01'),
       "no text file"},
      {"a long log",
       "FREQ/MODE/QAM PL:ABH,       DATE,       TIME,    SNR\r\n 7440/A0010 , 2026-03-01\r\n",
       "Dream long log"},
      {"a foreign text", "Shopping list\r\nmilk, bread\r\n", "no line of it begins"},
  };
  for (const auto& source : sources) {
    h->settings().SetNumber(Settings::kLogSource, source.source);
    Pick(source.good);
    ASSERT_GT(h->Control<QListWidget>("List1")->count(), 0) << source.source;
    h->parts().log_list->Select(0);
    const QImage before = h->parts().plot_area->canvas().image();
    for (const auto& file : files) {
      SCOPED_TRACE(std::string(source.title) + ": " + file.name);
      dir.Write("picked.log", file.text);
      ui.messages.clear();
      Pick(dir / "picked.log");
      ASSERT_EQ(ui.messages.size(), 1u);
      EXPECT_EQ(ui.messages[0].title, source.title);
      EXPECT_NE(ui.messages[0].text.find(file.says), std::string::npos) << ui.messages[0].text;
      EXPECT_EQ(ui.messages[0].icon, MsgIcon::kWarning);
      EXPECT_EQ(h->parts().import.other_log_file, source.good.string());
      EXPECT_EQ(h->parts().plot_area->canvas().image(), before);
    }
  }
}

// What every other receiver's plot shows where its log has nothing to say: empty constellation
// and protection rows, "No Record" for a site the list does not have, as a Dream log shows,
// and a greyed Comp. Log.
TEST_F(SoDiRaPlotTest, OtherReceiversShowNoPlaceholdersAndNoRecordForAnUnknownSite) {
  const struct {
    int source;
    fs::path file;
  } plots[] = {
      {1, kLog},
      {2, fs::path(KESTRIN_FIXTURES) / "drm_software_radio" / "two_recordings.log"},
      {3, fs::path(KESTRIN_FIXTURES) / "drm_calc" / "DreamLog.txt"},
  };
  for (const auto& plot : plots) {
    SCOPED_TRACE(plot.source);
    h->settings().SetNumber(Settings::kLogSource, plot.source);
    h->parts().panel_handler->StellendeKnappen();
    Pick(plot.file);
    if (plot.source != 1) h->parts().log_list->Select(0);
    EXPECT_EQ(Text("Label86"), "");   // constellation
    EXPECT_EQ(Text("Label132"), "");  // protection level
    EXPECT_EQ(Text("Label60"), "No Record");
    // Only the library's logs can be compared.
    EXPECT_FALSE(h->Control<QPushButton>("Command24")->isEnabled());
  }
}

// A DRM Calc plot draws its audio on the 1500-frame scale, and says so even after a DRM Software
// Radio log whose scale was 750.
TEST_F(SoDiRaPlotTest, TheAudioCaptionsAreThoseOfThePlotShown) {
  h->settings().SetNumber(Settings::kLogSource, 2);
  Pick(fs::path(KESTRIN_FIXTURES) / "drm_software_radio" / "two_recordings.log");
  QListWidget* list = h->Control<QListWidget>("List1");
  h->parts().log_list->Select(list->count() - 1);  // 18:00, audio at most 750
  ASSERT_EQ(Text("Label114"), "750");
  ASSERT_EQ(Text("Label57"), "375");
  h->settings().SetNumber(Settings::kLogSource, 3);
  Pick(fs::path(KESTRIN_FIXTURES) / "drm_calc" / "DreamLog.txt");
  h->parts().log_list->Select(0);
  EXPECT_EQ(Text("Label114"), "1500");
  EXPECT_EQ(Text("Label57"), "750");
}

// A software name longer than its field in the summary window is shown up to the field's edge
// and whole in its tool tip.
TEST_F(SoDiRaPlotTest, ALongSoftwareNameIsShownWholeInTheSummary) {
  h->settings().SetNumber(Settings::kLogSource, 2);
  std::string log =
      *ReadWholeFile(fs::path(KESTRIN_FIXTURES) / "drm_software_radio" / "two_recordings.log");
  const std::string name = "DRM Software Radio Receiver for the Digital Radio Mondiale";
  for (size_t at; (at = log.find("\nDRM Software Radio\r")) != std::string::npos;) {
    log.replace(at + 1, 18, name);
  }
  dir.Write("DRMSoftwareRadio.log", log);
  Pick(dir / "DRMSoftwareRadio.log");
  h->parts().log_list->Select(0);
  h->Control<QPushButton>("Command15")->click();
  ReducedSummaryWindow* w = h->parts().summary->drm_software_radio_window();
  ASSERT_TRUE(w->isVisible());
  QLabel* software = w->Value("software");
  EXPECT_EQ(software->toolTip().toStdString(), name);
  EXPECT_LE(software->fontMetrics().horizontalAdvance(software->text()), software->width());
  EXPECT_TRUE(software->text().startsWith("DRM Software Radio Receiver"));
  w->Command1->click();
}

// A DRM Software Radio summary left open while the source changes belongs to no plot shown:
// closing it leaves the Summary button of the DRM Calc plot, which then says there is none.
TEST_F(SoDiRaPlotTest, ClosingAnEarlierSourcesSummaryLeavesTheSummaryButton) {
  SetupDialog* setup = h->parts().setup->dialog();
  h->settings().SetNumber(Settings::kLogSource, 2);
  Pick(fs::path(KESTRIN_FIXTURES) / "drm_software_radio" / "two_recordings.log");
  h->parts().log_list->Select(0);
  QPushButton* summary = h->Control<QPushButton>("Command15");
  summary->click();
  ReducedSummaryWindow* w = h->parts().summary->drm_software_radio_window();
  ASSERT_TRUE(w->isVisible());

  h->Control<QPushButton>("CommandSetUp")->click();
  setup->source[5]->click();  // DRMCalc Emulation
  setup->ok->click();
  Pick(fs::path(KESTRIN_FIXTURES) / "drm_calc" / "DreamLog.txt");
  h->parts().log_list->Select(0);
  ASSERT_TRUE(summary->isEnabled());
  w->Command1->click();
  EXPECT_FALSE(w->isVisible());
  ASSERT_TRUE(summary->isEnabled());
  ui.messages.clear();
  summary->click();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "No Summary available for DRM Calc Emulation");

  // Its own source's summary, closed, waits for the next plot as before.
  h->Control<QPushButton>("CommandSetUp")->click();
  setup->source[4]->click();  // DRM Software Radio
  setup->ok->click();
  Pick(fs::path(KESTRIN_FIXTURES) / "drm_software_radio" / "two_recordings.log");
  h->parts().log_list->Select(0);
  summary->click();
  w->Command1->click();
  EXPECT_FALSE(summary->isEnabled());
}

// The FAC row of a SoDiRa plot is greyed: a click on it does nothing, not even rewrite the
// panel's record.
TEST_F(SoDiRaPlotTest, TheGreyedFacRowDoesNothing) {
  h->parts().panel_handler->StellendeKnappen();  // as the set-up's choice of SoDiRa does
  Pick(kLog);
  ASSERT_FALSE(h->Label("Label102")->isEnabled());
  dir.Write("_mainlbl.tmp", "untouched");
  for (const char* name : {"Label102", "Label103"}) {
    QTest::mouseClick(h->Label(name), Qt::LeftButton);
    EXPECT_EQ(dir.Read("_mainlbl.tmp"), "untouched") << name;
  }
  EXPECT_FALSE(h->window().findChild<QWidget*>("CheckSYNCusw")->isVisible());
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(SoDiRaPlotTest, AutoPlotDoesNothingForSoDiRa) {
  Pick(kLog);
  QPushButton* auto_plot = h->Control<QPushButton>("Command23");
  auto_plot->setEnabled(true);
  auto_plot->click();
  EXPECT_FALSE(h->parts().auto_plot_dialog->isVisible());
  EXPECT_TRUE(h->Control<QPushButton>("Command12")->isEnabled());  // Update
}

TEST_F(SoDiRaPlotTest, ARecordingSelectedByCodeOrByAClickIsPlotted) {
  // DRM Software Radio: the update lists the recordings; a selection plots the chosen one,
  // also when code selects it (the list's own selection is what the plot reads).
  h->settings().SetNumber(Settings::kLogSource, 2);
  Pick(fs::path(KESTRIN_FIXTURES) / "drm_software_radio" / "two_recordings.log");
  QListWidget* list = h->Control<QListWidget>("List1");
  ASSERT_EQ(list->count(), 2);
  h->parts().log_list->Select(1);
  EXPECT_EQ(h->parts().log_list->SelectedEntry(), list->item(1)->text().toStdString());
  EXPECT_EQ(Text("Label3"), "7440");
  h->parts().log_list->Select(0);
  EXPECT_EQ(Text("Label3"), "15785");
  EXPECT_TRUE(h->parts().plot.runtime_minutes.has_value());
}

}  // namespace
}  // namespace kestrin
