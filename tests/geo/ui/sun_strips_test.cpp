// The "Sun" switch: off at first start, the strips drawn on the plot when on, with their key,
// and taken away when off; the distance label tells the day in words.
#include "geo/sun_strips.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include "base/field_list.h"
#include "geo/sites_list.h"
#include "logs/sample_row.h"
#include "plot/ui/image_canvas.h"
#include "plot/ui/plot_area.h"
#include "stats/ui/error_log.h"
#include "stats/ui/summary_handler.h"
#include "stats/ui/summary_window.h"
#include "support/main_window_harness.h"
#include "support/sample_rows.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"

namespace kestrin {
namespace {

using testing::MainWindowHarness;
using testing::ScriptedUi;
using testing::TempFolder;

QColor StripColour(MainWindowHarness& h, int strip) {
  const ImageCanvas& canvas = h.parts().plot_area->canvas();
  return canvas.ColourAt(6800, kSunStripY[strip]);
}

bool IsSunColour(const QColor& c) {
  for (Rgb s : {colours::kSunDay, colours::kSunTwilight, colours::kSunNight}) {
    if (c == QColor(s.r, s.g, s.b)) return true;
  }
  return false;
}

TEST(SunStrips, TheSwitchDrawsTheStripsWithTheirKeyAndTakesThemAway) {
  TempFolder dir;
  testing::WriteErrorLogs(dir);  // 18:00 to 19:04
  ScriptedUi ui;
  MainWindowHarness h(dir, ui);
  h.OpenAndSelect(0, false);
  QCheckBox* sun = h.window().findChild<QCheckBox*>("CheckSun");
  ASSERT_NE(sun, nullptr);
  QLabel* key = h.parts().plot_area->findChild<QLabel*>("LabelSunKey");
  ASSERT_NE(key, nullptr);
  EXPECT_FALSE(sun->isChecked());  // off at first start: the plot as it always was
  EXPECT_FALSE(IsSunColour(StripColour(h, 2)));
  EXPECT_FALSE(key->isVisible());

  sun->click();
  EXPECT_TRUE(IsSunColour(StripColour(h, 2)));
  EXPECT_TRUE(key->isVisible());
  // The listener's day in words beside the distance, and in the readout under the pointer.
  EXPECT_NE(h.Control<QLabel>("Label92")->toolTip().indexOf("Sun at RX:"), -1);
  PlotArea* area = h.parts().plot_area;
  const QPoint at(440, 240);
  QMouseEvent move(QEvent::MouseMove, at, area->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(area, &move);
  const QString readout = area->readout_label()->text();
  EXPECT_TRUE(readout.contains("\nSun: RX ")) << readout.toStdString();

  sun->click();
  EXPECT_FALSE(IsSunColour(StripColour(h, 2)));
  EXPECT_FALSE(key->isVisible());
  EXPECT_TRUE(h.Control<QLabel>("Label92")->toolTip().isEmpty());
}

TEST(SunStrips, TheSummaryAddsTheDayAfterItsOwnLinesOnlyWithTheStripsOn) {
  TempFolder dir;
  testing::WriteErrorLogs(dir);
  ScriptedUi ui;
  MainWindowHarness h(dir, ui);
  h.OpenAndSelect(0, false);
  auto summary_file = [&] {
    ui.message_answers = {MsgAnswer::kOk, MsgAnswer::kOk};  // no azimuth: show it anyway
    h.Control<QPushButton>("Command15")->click();
    h.parts().summary->window()->Command2->click();
    return dir.Read("summaryfiles/RRI_7440kHz_2026-03-01_1800UTC_DRM.txt");
  };
  const std::string own = summary_file();
  ASSERT_FALSE(own.empty());
  EXPECT_EQ(own.find("Sun at RX:"), std::string::npos);
  QLabel* block = h.parts().summary->window()->findChild<QLabel*>("LabelDayNight");
  EXPECT_TRUE(block == nullptr || !block->isVisible());
  const int height = h.parts().summary->window()->height();

  h.window().findChild<QCheckBox*>("CheckSun")->click();
  const std::string with_day = summary_file();
  // The summary's own lines as they were, then the day's.
  ASSERT_EQ(with_day.substr(0, own.size()), own);
  EXPECT_EQ(with_day.substr(own.size(), 11), "Sun at RX: ");
  block = h.parts().summary->window()->findChild<QLabel*>("LabelDayNight");
  ASSERT_NE(block, nullptr);
  EXPECT_TRUE(block->isVisible());
  EXPECT_GT(h.parts().summary->window()->height(), height);
}

// A 20-minute log on 6095 kHz from 18:00 UTC and a sites list that places it at Nauen.
void WriteLogWithASite(const TempFolder& dir) {
  std::string headers;
  FieldListWriter h(&headers);
  for (const char* l : {">>>>", "Dream", "Version 2.1", "Starttime (UTC)  2026-03-01 18:00:00",
                        "Frequency        6095 kHz", "MINUTE"}) {
    h.TextLine(l);
  }
  std::string compress = "\"FREQ/MODE/QAM PL:ABH\",\"DATE\",\"TIME\"\r\n";
  for (int i = 0; i < 1200; ++i) AppendSampleRow(&compress, testing::SecondRow(i, "6095/A0010"));
  dir.Write("DreamLogHeaders.txt", headers);
  dir.Write("compress.txt", compress);
  SitesList sites;
  sites.date_stamp = "26-12-01";
  sites.records = {{"6095 kHz Radio A", "13", "24", "52", "31", "Nauen (DEU)"}};
  dir.Write("drmtransmittersites.txt", SitesListText(sites));
}

TEST(SunStrips, OnceTheLookupPlacesTheTransmitterItsStripsAndTheMidpointsAreDrawn) {
  TempFolder dir;
  WriteLogWithASite(dir);
  ScriptedUi ui;
  MainWindowHarness h(dir, ui);
  ASSERT_TRUE(h.window().Load());
  h.window().show();
  // Switched on before the log is chosen: its first plot knows no site yet.
  h.window().findChild<QCheckBox*>("CheckSun")->click();
  h.ShowLogs();
  h.Control<QListWidget>("List1")->setCurrentRow(0);
  EXPECT_EQ(h.Text("Label60"), "Nauen (DEU)");
  QCoreApplication::processEvents();  // the lookup has finished: the plot again
  for (int strip = 0; strip < 3; ++strip) {
    EXPECT_TRUE(IsSunColour(StripColour(h, strip))) << strip;
  }
}

}  // namespace
}  // namespace kestrin
