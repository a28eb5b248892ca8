/*
 * Checks how the main window matches a log's frequency against the transmitter sites list.
 * WriteLibrary writes one twenty-minute log on a given frequency, plus a six-record sites list.
 * Select builds the harness and opens the first log, after which the tests read labels and the
 * List2 sites box. One matching site fills Label60 and a distance, several ask the user to pick,
 * and none offers an update and shows "Site unknown". A record with zero coordinates must not
 * block picking another, and a later log with a site must bring the distance back.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include "base/field_list.h"
#include "geo/sites_list.h"
#include "logs/sample_row.h"
#include "support/main_window_harness.h"
#include "support/sample_rows.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"

namespace kestrin {
namespace {

using testing::MainWindowHarness;
using testing::ScriptedUi;
using testing::TempFolder;

// One 20-minute log on `frequency` kHz, and a sites list.
void WriteLibrary(const TempFolder& dir, const std::string& frequency) {
  std::string headers;
  // FieldListWriter appends each line to headers as one header block; only the frequency line
  // differs between the tests.
  FieldListWriter h(&headers);
  for (std::string l : {std::string(">>>>"), std::string("Dream"), std::string("Version 2.1"),
                        std::string("Starttime (UTC)  2026-03-01 18:00:00"),
                        "Frequency        " + frequency + " kHz", std::string("MINUTE")}) {
    h.TextLine(l);
  }
  std::string compress = "\"FREQ/MODE/QAM PL:ABH\",\"DATE\",\"TIME\"\r\n";
  // 1200 rows make the twenty minutes; each row's first field carries the frequency followed by a
  // mode suffix.
  for (int i = 0; i < 1200; ++i) {
    AppendSampleRow(&compress, testing::SecondRow(i, frequency + "/A0010"));
  }
  dir.Write("DreamLogHeaders.txt", headers);
  dir.Write("compress.txt", compress);
  SitesList sites;
  sites.date_stamp = "26-12-01";
  // On 6095 two records share one site so it is listed once, 7440 has two different sites, 9670
  // has a zero-coordinate record before a real one, and 9999 matches nothing.
  sites.records = {{"6095 kHz Radio A", "13", "24", "52", "31", "Nauen (DEU)"},
                   {"6095 kHz Radio B", "13", "24", "52", "31", "Nauen (DEU)"},
                   {"7440 kHz RRI", "26", "5", "44", "26", "Tiganesti (ROU)"},
                   {"7440 kHz RRI", "151", "12", "33", "-54", "Sydney (AUS)"},
                   // A site without coordinates, listed before the one the user picks.
                   {"9670 kHz Test", "0", "0", "0", "0", "Nowhere (XXX)"},
                   {"9670 kHz Test", "13", "24", "52", "31", "Nauen (DEU)"}};
  dir.Write("drmtransmittersites.txt", SitesListText(sites));
}

class SiteLookupTest : public ::testing::Test {
 protected:
  void Select(const std::string& frequency) {
    WriteLibrary(dir, frequency);
    h = std::make_unique<MainWindowHarness>(dir, ui);
    h->OpenAndSelect(0);
  }
  QString Text(const char* name) { return h->Text(name); }
  TempFolder dir;
  ScriptedUi ui;
  std::unique_ptr<MainWindowHarness> h;
};

TEST_F(SiteLookupTest, OneSiteShowsItsDistanceAndAzimuths) {
  Select("6095");  // two services of one site: listed once
  EXPECT_EQ(Text("Label60"), "Nauen (DEU)");
  auto* sites = h->Control<QListWidget>("List2");
  ASSERT_EQ(sites->count(), 1);
  EXPECT_EQ(h->Control<QGroupBox>("Frame7")->title(), "Transmitter Site");
  // Bern to Nauen.
  EXPECT_EQ(Text("Label92"), "753");
  EXPECT_EQ(Text("Label91"), "km");
  EXPECT_TRUE(Text("Label153").endsWith("  deg.")) << Text("Label153").toStdString();
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(SiteLookupTest, SeveralSitesAskTheUserToChoose) {
  Select("7440");
  EXPECT_EQ(Text("Label60"), "Multiple TX Sites");
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().text,
            "Please select one of the two TX Sites in the TX Sites box below");
  EXPECT_EQ(ui.messages.back().title, "  Multiple Sites");
  EXPECT_EQ(h->Control<QGroupBox>("Frame7")->title(), "Select Transmitter Site");
  auto* sites = h->Control<QListWidget>("List2");
  auto found = sites->findItems("Sydney (AUS)", Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1);
  // The choice is made by a real mouse click on the item's centre; after it the list keeps only
  // the chosen site.
  QTest::mouseClick(sites->viewport(), Qt::LeftButton, {},
                    sites->visualItemRect(found[0]).center());
  EXPECT_EQ(Text("Label60"), "Sydney (AUS)");
  EXPECT_EQ(sites->count(), 1);
  EXPECT_FALSE(Text("Label92").isEmpty());
  EXPECT_NE(Text("Label92"), "?");
  EXPECT_TRUE(Text("Label153").endsWith("  deg."));
}

TEST_F(SiteLookupTest, NoSiteOffersTheUpdateAndRemembersADecline) {
  // The scripted No declines the update offer, and the decline is remembered in the geo part's
  // DontAsk4Updates.
  ui.message_answers = {MsgAnswer::kNo};
  Select("9999");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].title, "TX Sites Problem");
  auto* sites = h->Control<QListWidget>("List2");
  ASSERT_EQ(sites->count(), 1);
  EXPECT_EQ(sites->item(0)->text(), "Site unknown");
  EXPECT_EQ(h->parts().geo.DontAsk4Updates, 1);
}

TEST_F(SiteLookupTest, ASiteWithoutCoordinatesDoesNotEndTheChoiceOfAnother) {
  Select("9670");
  auto* sites = h->Control<QListWidget>("List2");
  auto found = sites->findItems("Nauen (DEU)", Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1);
  QTest::mouseClick(sites->viewport(), Qt::LeftButton, {},
                    sites->visualItemRect(found[0]).center());
  EXPECT_EQ(Text("Label60"), "Nauen (DEU)");
  bool number = false;
  // The distance must parse as a number, not a placeholder, once the real record is picked past
  // the zero-coordinate one.
  EXPECT_GT(Text("Label92").toInt(&number), 700);  // Bern to Nauen
  EXPECT_TRUE(number);
  EXPECT_TRUE(Text("Label153").endsWith("  deg."));
}

TEST_F(SiteLookupTest, TheNextLogShowsItsDistanceAfterALogWithoutASite) {
  ui.message_answers = {MsgAnswer::kNo};
  Select("9999");  // no site: the distance goes
  // With no site the distance label is hidden, so its visibility later shows the second log
  // restored it.
  EXPECT_FALSE(h->Label("Label92")->isVisible());
  // Another log, on a frequency with one site.
  std::string headers = dir.Read("DreamLogHeaders.txt");
  std::string compress = dir.Read("compress.txt");
  for (std::string l : {std::string(">>>>"), std::string("Dream"), std::string("Version 2.1"),
                        std::string("Starttime (UTC)  2026-03-01 19:00:00"),
                        std::string("Frequency        6095 kHz"), std::string("MINUTE")}) {
    // A second header block and a second compress.txt section are appended, so ShowLogs lists two
    // logs.
    FieldListWriter(&headers).TextLine(l);
  }
  compress += "\"FREQ/MODE/QAM PL:ABH\",\"DATE\",\"TIME\"\r\n";
  for (int i = 0; i < 1200; ++i) AppendSampleRow(&compress, testing::SecondRow(i, "6095/A0010"));
  dir.Write("DreamLogHeaders.txt", headers);
  dir.Write("compress.txt", compress);
  h->ShowLogs();
  // Row 0 must select the 6095 log, as the Nauen label then confirms.
  h->Control<QListWidget>("List1")->setCurrentRow(0);
  EXPECT_EQ(Text("Label60"), "Nauen (DEU)");
  EXPECT_TRUE(h->Label("Label92")->isVisible());
  EXPECT_EQ(Text("Label92"), "753");
}

}  // namespace
}  // namespace kestrin
