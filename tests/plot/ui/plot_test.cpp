/*
 * Drives the main window over a written log and checks its figure labels, mode list, runtime file
 * and the pixels drawn on the plot canvas. Each test builds its own temporary folder, writes logs
 * into it, then opens a harness whose scripted UI records every message box instead of showing it.
 * The canvas checks turn a value into plot units: the time axis starts at x 400, and SNR and delay
 * rise 100 units a unit from y 5900.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <filesystem>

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

// One 30-minute log: SNR 25 dB (the first row 10), delay 2 ms, Doppler 1 Hz, a mode change
// at 18:15.
void WriteOneLog(const TempFolder& dir) {
  // Rows are one second apart, so 1800 rows span 18:00:00 to 18:29:59 and row 900 falls at
  // 18:15:00, where the mode changes.
  testing::LibraryLog log{
      testing::DreamHeader("2026-03-01 18:00:00"), {}, "2026-03-01", "18:00:00", "10"};
  for (int i = 0; i < 1800; ++i) {
    SampleRow r = testing::SecondRow(i, i < 900 ? "7440/A0010" : "7440/B3110");
    r.SNR = i == 0 ? 10 : 25;
    r.Doppler = 1;
    r.Delay = 2;
    log.rows.push_back(r);
  }
  testing::LibraryBuilder().Add(log).WriteTo(dir);
}

// Whether the colour is found within a pixel of a point in plot units.
bool Near(ImageCanvas& canvas, double x, double y, QColor colour) {
  // Samples five points at 6.5-unit steps from 13 below to 13 above y, all at the same x.
  for (double dy = -13; dy <= 13; dy += 6.5) {
    if (canvas.ColourAt(x, y + dy) == colour) return true;
  }
  return false;
}

TEST(PlotWindow, ASelectedLogIsDrawnWithItsFigures) {
  TempFolder dir;
  WriteOneLog(dir);
  ScriptedUi ui;
  MainWindowHarness h(dir, ui);
  h.OpenAndSelect(0, false);  // no sites list here
  EXPECT_TRUE(ui.messages.empty());

  // 25.00 and 10.00 are the only two SNR values written; 2.00 and 1.00 are the fixed delay and
  // Doppler.
  EXPECT_EQ(h.Text("Label10"), "25.00");
  EXPECT_EQ(h.Text("Label13"), "10.00");
  EXPECT_EQ(h.Text("Label19"), "2.00");
  EXPECT_EQ(h.Text("Label24"), "1.00");
  EXPECT_EQ(h.Text("Label103"), "100.00 %");
  EXPECT_EQ(h.Text("Label46"), "100.00 %");
  EXPECT_EQ(h.Text("Label114"), "1500");
  EXPECT_EQ(h.Text("Label181"), "2");
  // 1800 one-second rows make 30 minutes; the last row, 18:29:59, gives the end time 18:29.
  EXPECT_EQ(h.Text("Label113"), "0 h 30 min");
  EXPECT_EQ(h.Text("Label3"), "7440");
  EXPECT_EQ(h.Text("Label106"), "18:00");
  EXPECT_EQ(h.Text("Label136"), "18:29");
  EXPECT_EQ(h.Text("Label6(1)"), "18:01");
  EXPECT_EQ(h.Text("Label6(16)"), "18:29");
  auto* modes = h.Control<QListWidget>("List3");
  ASSERT_EQ(modes->count(), 2);
  EXPECT_EQ(modes->item(1)->text(), "B3110 from 18:15");
  // Each runtime line is a quoted hh:mm plus CR LF, 9 characters, so 18 characters cover exactly
  // the first two minutes.
  EXPECT_EQ(dir.Read("runtime.txt").substr(0, 18), "\"18:00\"\r\n\"18:01\"\r\n");

  ImageCanvas& canvas = h.parts().plot_area->canvas();
  // 6400 is half of the 12800-unit time span that starts at 400.
  const double mid = 400 + 6400;                                    // halfway along the time axis
  // 25 dB at 100 units a dB puts the trace at 5900 - 2500 = 3400.
  EXPECT_TRUE(Near(canvas, mid, 5900 - 2500, QColor(255, 0, 0)));   // SNR 25 dB
  EXPECT_TRUE(Near(canvas, mid, 5900 - 200, QColor(153, 102, 0)));  // delay 2 ms
  EXPECT_TRUE(Near(canvas, mid, 3900, QColor(0, 196, 0)));          // Doppler 1 Hz
  EXPECT_TRUE(Near(canvas, mid + 400, 4900, QColor(20, 20, 20)));   // the black field
  EXPECT_TRUE(Near(canvas, mid, 1410, QColor(0, 153, 255)));        // audio at full scale
  // Saves the whole window as an image in the test output folder for inspection; nothing is
  // asserted on it.
  h.window().grab().save(QStringLiteral(KESTRIN_TEST_OUTPUT "/main_plot.png"));
}

TEST(PlotWindow, OtherSourcesLeaveTheFieldEmptyAndDreamPlotsAgainAfterThem) {
  TempFolder dir;
  WriteOneLog(dir);
  ScriptedUi ui;
  MainWindowHarness h(dir, ui);
  h.OpenAndSelect(0, false);
  ImageCanvas& canvas = h.parts().plot_area->canvas();
  const double mid = 400 + 6400;
  auto* plot = h.Control<QPushButton>("Command1");
  // Source 0 comes last so the loop also proves the SNR trace returns after the other two sources
  // cleared it.
  for (int source : {1, 2, 0}) {
    h.settings().SetNumber(Settings::kLogSource, source);
    plot->click();
    // Only Dream-type logs are drawn from the sample files; the others' plots draw their own.
    EXPECT_EQ(Near(canvas, mid, 5900 - 2500, QColor(255, 0, 0)), source == 0) << source;
  }
}

TEST(PlotWindow, AMissingSampleFileIsReportedAndTheProgramGoesOn) {
  TempFolder dir;
  ScriptedUi ui;
  MainWindowHarness h(dir, ui);
  // No log was written, so loading must succeed with an empty library before the sample file is
  // taken away.
  ASSERT_TRUE(h.window().Load());
  std::filesystem::remove(dir / "drmplot.txt");
  h.Control<QPushButton>("Command1")->click();
  ASSERT_EQ(ui.messages.size(), 1u);
  // The title keeps its leading space; the scripted UI compares the exact text.
  EXPECT_EQ(ui.messages[0].text, "File not found");
  EXPECT_EQ(ui.messages[0].title, " FILE NOT FOUND");
  // An empty sample file: nothing to draw, said once, and the window stays.
  dir.Write("drmplot.txt", "");
  h.Control<QPushButton>("Command1")->click();
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[1].title, " Found no Data");
}

TEST(PlotWindow, ShowLogsTakesTheMarkersAwayForTheNextLog) {
  TempFolder dir;
  WriteOneLog(dir);
  ScriptedUi ui;
  MainWindowHarness h(dir, ui);
  h.OpenAndSelect(0, false);
  for (const char* figure : {"Label9", "Label97"})
    QTest::mouseClick(h.Label(figure), Qt::LeftButton);
  // Clicking both figure labels leaves ShowMax at 1 and Picture8 shown, the state ShowLogs must
  // undo.
  EXPECT_EQ(h.parts().plot.ShowMax, 1);
  EXPECT_TRUE(h.Label("Picture8")->isVisible());
  h.ShowLogs();
  EXPECT_EQ(h.parts().plot.ShowMax, 0);
  EXPECT_EQ(h.parts().plot.ShowAvg, 0);
  EXPECT_FALSE(h.Label("Picture2")->isVisible());
  EXPECT_FALSE(h.Label("Picture8")->isVisible());
}

TEST(PlotWindow, ALogWithoutRowsIsToldAsSuch) {
  TempFolder dir;
  WriteOneLog(dir);
  // A second log whose header was written but no row of it.
  std::string headers = dir.Read("DreamLogHeaders.txt");
  // These lines form a header for a 19:00 log with no rows following it, so it becomes the newest
  // log.
  for (const char* l :
       {">>>>", "Dream", "Software Version 2.1.1", "Starttime (UTC)  2026-03-01 19:00:00",
        "Frequency        7440 kHz", "MINUTE"}) {
    FieldListWriter(&headers).TextLine(l);
  }
  dir.Write("DreamLogHeaders.txt", headers);
  // Appends a matching entry to compress.txt alongside the new header.
  dir.Write("compress.txt", dir.Read("compress.txt") + "\"FREQ/MODE/QAM PL:ABH\"\r\n");
  ScriptedUi ui;
  MainWindowHarness h(dir, ui);
  h.OpenAndSelect(0, false);  // the newest: the empty one
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages[0].title, " Found no Data");
  EXPECT_NE(ui.messages[0].text.find("This log has no rows in the long log"), std::string::npos);
}

}  // namespace
}  // namespace kestrin
