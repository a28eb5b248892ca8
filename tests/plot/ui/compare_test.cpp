#include "plot/compare.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <filesystem>

#include "app/ui/main_window_parts.h"
#include "base/field_list.h"
#include "base/ui/controls.h"
#include "logs/sample_row.h"
#include "plot/panel_record.h"
#include "plot/ui/image_canvas.h"
#include "plot/ui/panel_handler.h"
#include "plot/ui/plot_area.h"
#include "support/library_builder.h"
#include "support/main_window_harness.h"
#include "support/sample_rows.h"
#include "support/scripted_ui.h"
#include "support/started_window.h"
#include "support/temp_folder.h"

namespace kestrin {
namespace {

using testing::MainWindowHarness;
using testing::ScriptedUi;
using testing::TempFolder;

// Four logs of 7440 kHz, listed newest first: row 0 "Main" 18:00 to 18:59, row 1 "Overlap"
// 18:30 to 19:29 (SNR 25 dB), row 2 "Early" 12:00 to 12:19, row 3 "Late" 20:00 to 20:19.
// With `xhe_overlap`, "Overlap" is an xHE-AAC log (frames code 00, eight frames a second, not
// all decoded) and "Main" a classic one that loses a frame now and then.
void WriteCompareLogs(const TempFolder& dir, bool xhe_overlap = false) {
  struct Log {
    const char* start;
    const char* label;
    long long first_second;  // after 18:00:00
    long long rows;
    double snr;
  };
  // Oldest first in the files, as the receiver writes them; the list shows the last first.
  const Log logs[] = {{"20:00:00", "Late", 2 * 3600, 1200, 20},
                      {"12:00:00", "Early", -6 * 3600, 1200, 20},
                      {"18:30:00", "Overlap", 1800, 3600, 25},
                      {"18:00:00", "Main", 0, 3600, 20}};
  testing::LibraryBuilder library;
  for (const Log& log : logs) {
    const std::string label = log.label;
    testing::LibraryLog l{
        testing::DreamHeader("2026-03-01 " + std::string(log.start), "7440", label),
        {},
        "",
        "",
        ""};
    if (xhe_overlap) {
      l.date = "2026-03-01";
      l.time = log.start;
      l.frames_code = label == "Overlap" ? "00" : "10";
    }
    for (long long i = 0; i < log.rows; ++i) {
      SampleRow r = testing::SecondRow((log.first_second + i + 86400) % 86400);
      r.SNR = log.snr;
      if (xhe_overlap && label == "Overlap") {
        r.AudioFrames = 8;
        r.AudioOK = i % 4 == 0 ? 5 : 8;
      } else if (xhe_overlap && label == "Main") {
        // 22 frames a second: the classic percentage counts them against 25, the xHE-AAC one
        // against the frames received.
        r.AudioFrames = r.AudioOK = 22;
        if (i % 7 == 0) {
          r.AudioOK = 3;
          r.MscOK = 0;
        }
      }
      l.rows.push_back(r);
    }
    library.Add(l);
  }
  library.WriteTo(dir);
}

class CompareTest : public testing::StartedWindow {
 protected:
  void SetUp() override {
    Start([](const TempFolder& d) { WriteCompareLogs(d); });
  }
  QPushButton* Button(const char* name) { return h->Control<QPushButton>(name); }
  // A click on the entry, as the user makes it (the entry already selected loads again).
  void Select(int row) {
    QCoreApplication::processEvents();  // the last selection's click is over
    QListWidget* list = h->Control<QListWidget>("List1");
    QRect r = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
  }
  void Zoom(const char* start, const char* stop) {
    for (auto [box, text] : {std::pair{"Text2", start}, std::pair{"Text3", stop}}) {
      h->Control<QLineEdit>(box)->setFocus();
      QTest::keyClicks(h->Control<QLineEdit>(box), text);
    }
    Button("Command7")->click();
  }
  QString ListTitle() { return h->Control<QGroupBox>("Frame6")->title(); }
  bool Shown(const char* label) { return h->Label(label)->isVisible(); }
  // The columns of the field's image that hold a pixel of this colour.
  std::vector<int> ColumnsOf(QColor colour) {
    QImage image = h->parts().plot_area->canvas().image();
    std::vector<int> columns;
    for (int x = 0; x < image.width(); ++x) {
      for (int y = 0; y < image.height(); ++y) {
        if (image.pixelColor(x, y) == colour) {
          columns.push_back(x);
          break;
        }
      }
    }
    return columns;
  }
};

TEST_F(CompareTest, TheSecondLogIsLaidOverTheMainAndShownOnAClick) {
  ASSERT_TRUE(Button("Command24")->isEnabled());
  Button("Command24")->click();
  EXPECT_EQ(ListTitle(), "Select a Log to Compare");
  EXPECT_FALSE(Button("Command24")->isEnabled());
  EXPECT_TRUE(Button("Command27")->isEnabled());
  EXPECT_FALSE(h->Control<QCheckBox>("Check1")->isEnabled());

  Select(1);
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().text;
  // The overlay starts half-way along a main log of an hour.
  std::vector<int> orange = ColumnsOf(QColor(255, 168, 0));
  ASSERT_FALSE(orange.empty());
  EXPECT_NEAR(orange.front(), ui::PxX(400 + 13250.0 * 30 / 60), 3);
  EXPECT_FALSE(ColumnsOf(QColor(191, 255, 255)).empty());  // the compare audio
  for (const char* l : {"Label174(0)", "Label174(3)", "Label175", "Label177", "Label147"}) {
    EXPECT_TRUE(Shown(l)) << l;
  }
  EXPECT_TRUE(h->Text("Label147").startsWith("Compare Log: 7440 kHz 2026-03-01 18:30"));
  EXPECT_TRUE(h->Text("Label147").endsWith("-19:29"));
  EXPECT_FALSE(Button("Command5")->isEnabled());  // a comparison is no log to save
  h->window().grab().save(QStringLiteral(KESTRIN_TEST_OUTPUT "/compare.png"));

  // The figures wait in _complbl.tmp; the panel shows the main log's until it is clicked.
  PanelRecord kept = ReadComparePanelFile(dir.Read("_complbl.tmp"));
  EXPECT_EQ(kept.label, "Overlap");
  EXPECT_EQ(kept.snr_max, "25.00");
  EXPECT_EQ(kept.runtime, "1 h 00 min");
  EXPECT_EQ(kept.date, "2026-03-01");
  EXPECT_EQ(kept.software, "Dream 2.1.1");
  EXPECT_EQ(h->Text("Label10"), "20.00");
  h->parts().panel_handler->Frame5Click();
  EXPECT_EQ(h->Text("Label59"), "Overlap");
  EXPECT_EQ(h->Text("Label10"), "25.00");
  EXPECT_EQ(h->Text("Label107"), "Comp. Start:");
  EXPECT_EQ(h->Text("Label106"), "18:30");  // the second log's own times
  EXPECT_EQ(h->Text("Label136"), "19:29");
  h->parts().panel_handler->Frame5Click();
  EXPECT_EQ(h->Text("Label59"), "Main");
  EXPECT_EQ(h->Text("Label106"), "18:00");

  // A legend name hides the compare audio, and shows it again.
  QTest::mouseClick(h->Label("Label174(1)"), Qt::LeftButton);
  EXPECT_TRUE(ColumnsOf(QColor(191, 255, 255)).empty());
  QTest::mouseClick(h->Label("Label174(1)"), Qt::LeftButton);
  EXPECT_FALSE(ColumnsOf(QColor(191, 255, 255)).empty());

  // "Main Log": the main log alone again, with its figures.
  Button("Command27")->click();
  EXPECT_EQ(ListTitle(), "Select Main Log");
  EXPECT_TRUE(ColumnsOf(QColor(255, 168, 0)).empty());
  for (const char* l : {"Label174(0)", "Label175", "Label177", "Label147"}) {
    EXPECT_FALSE(Shown(l)) << l;
  }
  EXPECT_TRUE(Button("Command24")->isEnabled());
  EXPECT_FALSE(Button("Command27")->isEnabled());
  EXPECT_TRUE(h->Control<QCheckBox>("Check1")->isEnabled());
  EXPECT_EQ(h->Text("Label59"), "Main");
  EXPECT_EQ(dir.Read("drmcompare.txt"), "");
}

// The xHE-AAC figures of a compare log are its own: the main log's decoded audio stays the
// main log's in the panel, in its record and after "Main Log".
TEST(CompareXhe, AnXheAacCompareLogLeavesTheMainLogsDecodedAudio) {
  TempFolder dir;
  ScriptedUi ui;
  WriteCompareLogs(dir, true);
  MainWindowHarness h(dir, ui);
  h.OpenAndSelect(0, false);
  const QString main_audio = h.Text("Label46");
  ASSERT_TRUE(main_audio.endsWith(" %")) << main_audio.toStdString();
  ASSERT_NE(main_audio, "100.00 %");

  h.Control<QPushButton>("Command24")->click();
  h.Control<QListWidget>("List1")->setCurrentRow(1);
  ASSERT_TRUE(h.Control<QPushButton>("Command27")->isEnabled());
  EXPECT_EQ(h.Text("Label46"), main_audio);
  // The compare log's percentage is its xHE-AAC one: 7.25 of 8 frames a second decoded.
  EXPECT_EQ(ReadComparePanelFile(dir.Read("_complbl.tmp")).audio, "90.63 %");
  h.parts().panel_handler->Frame5Click();
  EXPECT_EQ(h.Text("Label46"), "90.63 %");
  h.parts().panel_handler->Frame5Click();
  EXPECT_EQ(h.Text("Label46"), main_audio);

  h.Control<QPushButton>("Command27")->click();
  EXPECT_EQ(h.Text("Label46"), main_audio);
  h.Control<QCheckBox>("Check1")->click();  // any plot of the main log again
  EXPECT_EQ(h.Text("Label46"), main_audio);
}

// The main log chosen as its own compare log is refused after a Save Log too, of the whole log
// or of a zoomed part, also when the sample files are read afresh from the disk.
TEST_F(CompareTest, TheMainLogIsRefusedAsItsOwnCompareLogAfterASaveLog) {
  for (bool zoomed : {false, true}) {
    SCOPED_TRACE(zoomed);
    if (zoomed) Zoom("1810", "1830");
    // drmplot.txt read afresh, as when its time on the disk moved since the selection wrote it.
    for (const char* sample : {"drmplot.txt", "drmplot.tmp"}) {
      std::filesystem::last_write_time(
          dir / sample, std::filesystem::file_time_type::clock::now() + std::chrono::seconds(5));
    }
    ui.messages.clear();
    ui.message_answers = {MsgAnswer::kYes, MsgAnswer::kYes, MsgAnswer::kYes};
    Button("Command5")->click();  // Sa&ve Log
    ASSERT_FALSE(ui.messages.empty());
    ui.messages.clear();
    ASSERT_TRUE(Button("Command24")->isEnabled());
    Button("Command24")->click();
    Select(0);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, kSameLogRefusal);
    EXPECT_EQ(ui.messages[0].title, " NOTE");
    EXPECT_EQ(ListTitle(), "Select Main Log");
  }
}

TEST_F(CompareTest, RefusedComparisonsSayWhyAndLeaveTheMainLogPlotted) {
  struct Case {
    int row;
    std::string message;
  };
  // Each refusal is told again on the next try: one warning does not silence the checks.
  for (const Case& c :
       {Case{0, kSameLogRefusal}, Case{2, "The selected Log ends before the Main Log starts!"},
        Case{3, "The selected Log begins later than the end of the Main Log!"},
        Case{2, "The selected Log ends before the Main Log starts!"}}) {
    ASSERT_TRUE(Button("Command24")->isEnabled()) << c.row;
    Button("Command24")->click();
    Select(c.row);
    ASSERT_EQ(ui.messages.size(), 1u) << c.row;
    EXPECT_EQ(ui.messages[0].text, c.message);
    EXPECT_EQ(ui.messages[0].title, " NOTE");
    EXPECT_EQ(ListTitle(), "Select Main Log");
    EXPECT_EQ(h->Control<QListWidget>("List1")->currentRow(), 0);  // the main log marked
    EXPECT_FALSE(Button("Command27")->isEnabled());
    EXPECT_TRUE(h->Control<QCheckBox>("Check1")->isEnabled());
    EXPECT_FALSE(Shown("Label174(0)"));
    EXPECT_TRUE(ColumnsOf(QColor(255, 168, 0)).empty());
    EXPECT_EQ(h->Text("Label59"), "Main");
    ui.messages.clear();
  }

  // The main log zoomed is still the main log.
  Zoom("1810", "1840");
  Button("Command24")->click();
  Select(0);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, kSameLogRefusal);
}

TEST_F(CompareTest, CompareModeIsLeftWhateverSpanIsPlotted) {
  Button("Command24")->click();
  Select(1);
  Zoom("1810", "1820");  // a span under the 16 minutes a comparison needs
  Button("Command27")->click();
  EXPECT_EQ(ListTitle(), "Select Main Log");
  EXPECT_TRUE(h->Control<QCheckBox>("Check1")->isEnabled());
  EXPECT_EQ(h->Text("Label107"), "Log Start:");
}

}  // namespace
}  // namespace kestrin
