/*
 * Exercises the SiteManager window that edits drmtransmittersites.txt. The fixture writes a sites
 * list, fixes the scripted clock, loads the main window and opens the manager; Add fills the entry
 * boxes and then calls AddSiteClicked. Frequencies parses a list text back into records, so the
 * tests compare files by record order. The tests cover ordered insertion with a date stamp taken
 * from the clock, and deletion with its backup, including the refusal when the backup fails. They
 * also cover refused and merged web updates, unreadable entries carried through edits, the
 * distance and azimuth display, the frequency search, and a real download from a loopback server.
 */
#include "geo/ui/site_manager.h"

#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>

#include "app/ui/qt_ui_services.h"
#include "geo/sites_list.h"
#include "support/main_window_harness.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"

namespace kestrin {
namespace {

using testing::MainWindowHarness;
using testing::ScriptedUi;
using testing::TempFolder;

// Two readable records in frequency order, with a date stamp older than the clock set in Start.
SitesList TwoSites() {
  SitesList list;
  list.date_stamp = "26-01-15";
  // A zero longitude degree with negative minutes stores a position just west of zero; List1Click
  // shows it as 25 and W.
  list.records.push_back({"7320 kHz BBC", "0", "-25", "51", "30", "Woofferton (GBR)"});
  list.records.push_back({"7330 kHz RRI", "26", "5", "44", "26", "Tiganesti (ROU)"});
  return list;
}

// The records of a list text, "?" for an entry kept unread.
std::vector<std::string> Frequencies(const std::string& text) {
  std::vector<std::string> out;
  for (const SiteRecord& r : ParseSitesList(text).list.records) {
    // Readable is false for an entry the parser kept but could not read; it shows as "?" so its
    // place in the list can still be checked.
    out.push_back(r.Readable() ? r.freq_service : "?");
  }
  return out;
}

class SiteManagerTest : public ::testing::Test {
 protected:
  void Start(const std::string& sites_text) {
    dir.Write("drmtransmittersites.txt", sites_text);
    // The list's date stamp after an edit is taken from this fixed clock.
    ui.now = {2026, 12, 12, 21, 0, 0};
    h = std::make_unique<MainWindowHarness>(dir, ui);
    ASSERT_TRUE(h->window().Load());
    m = h->parts().site_manager;
    m->Open();
  }
  void Add(const char* freq, const char* service, const char* site) {
    m->Text1->setText(service);
    m->Text2->setText(site);
    m->Text3->setText(freq);
    // Text4 and Text7 get fixed degrees so every added site has coordinates; only frequency,
    // service and site vary.
    m->Text4->setText("52");
    m->Text7->setText("13");
    m->AddSiteClicked();
  }
  TempFolder dir;
  ScriptedUi ui;
  std::unique_ptr<MainWindowHarness> h;
  SiteManager* m = nullptr;
};

TEST_F(SiteManagerTest, AddedSitesTakeTheirNumericPlaceAndNoneIsDropped) {
  Start(SitesListText(TwoSites()));
  EXPECT_EQ(m->List1->count(), 2);
  // Label11 shows the list's two-digit-year stamp expanded to a full year.
  EXPECT_EQ(m->Label11->text(), "2026-01-15");
  Add("7325", "DW", "Nauen (DEU)");
  Add("9641", "Test", "Somewhere (XYZ)");
  std::string text = dir.Read("drmtransmittersites.txt");
  EXPECT_EQ(Frequencies(text), (std::vector<std::string>{"7320 kHz BBC", "7325 kHz DW",
                                                         "7330 kHz RRI", "9641 kHz Test"}));
  // After the adds, the stamp is the scripted clock's date.
  EXPECT_EQ(ParseSitesList(text).list.date_stamp, "26-12-12");
  EXPECT_EQ(m->List1->count(), 4);
  EXPECT_EQ(ui.messages.back().title, "  Add Entry?");
  // Longitudes up to 359 degrees are what the fields let through (after their warning): the
  // list keeps such a site through the next edits and sorts.
  m->Text1->setText("Far");
  m->Text2->setText("Away");
  m->Text3->setText("5000");
  m->Text7->setText("300");
  // Sorting must place 5000 kHz first by number, not by text, and a later Add's rewrite must keep
  // the 300-degree longitude.
  m->AddSiteClicked();
  Add("7335", "Late", "Somewhere (XYZ)");
  text = dir.Read("drmtransmittersites.txt");
  EXPECT_EQ(Frequencies(text),
            (std::vector<std::string>{"5000 kHz Far", "7320 kHz BBC", "7325 kHz DW", "7330 kHz RRI",
                                      "7335 kHz Late", "9641 kHz Test"}));
  EXPECT_EQ(ParseSitesList(text).list.records[0].lon_deg, "300");
  // No problems on the reparse means the file written after both edits is fully readable.
  EXPECT_TRUE(ParseSitesList(text).problems.empty());
}

TEST_F(SiteManagerTest, DeleteKeepsABackupAndRemovesTheRecord) {
  Start(SitesListText(TwoSites()));
  m->List1->setCurrentRow(0);
  // List1Click loads the selected record into the edit boxes, and DeleteSite then removes that
  // record.
  m->List1Click();
  EXPECT_EQ(m->Text3->text(), "7320");
  EXPECT_EQ(m->Text8->text(), "25");
  EXPECT_EQ(m->Text9->text(), "W");
  m->DeleteSite();
  EXPECT_EQ(Frequencies(dir.Read("drmtransmittersites.txt")),
            (std::vector<std::string>{"7330 kHz RRI"}));
  // The backup holds the list as it was before the deletion, both records.
  EXPECT_EQ(Frequencies(dir.Read("drmtransmittersites.bak")).size(), 2u);
}

// Without its backup a deletion could not be undone: it is told and nothing is deleted.
TEST_F(SiteManagerTest, DeleteWithoutABackupIsToldAndDeletesNothing) {
  Start(SitesListText(TwoSites()));
  const std::string before = dir.Read("drmtransmittersites.txt");
  // A folder at the backup's .new name makes the backup fail; DeleteSite must then leave the list
  // file and List1 as they were.
  std::filesystem::create_directories(dir / "drmtransmittersites.bak.new");
  m->List1->setCurrentRow(0);
  m->List1Click();
  ui.messages.clear();
  ui.message_answers = {MsgAnswer::kOk};
  m->DeleteSite();
  // The failure report is the second of two messages.
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[1].text.rfind("The TX Sites list could not be backed up as", 0), 0u);
  EXPECT_EQ(dir.Read("drmtransmittersites.txt"), before);
  EXPECT_EQ(m->List1->count(), 2);
}

TEST_F(SiteManagerTest, TheWebUpdateSaysWhatCameBackAndMergesWhatPasses) {
  Start(SitesListText(TwoSites()));
  const std::string url = std::string(kDefaultUpdateUrl) + "/kestrin/drmtransmittersites.txt";
  SitesList web = TwoSites();
  web.date_stamp = "26-12-01";
  web.records.push_back({"26060 kHz DRM Test", "4", "-20", "51", "10", "Test Site (XYZ)"});
  // In each case the fake web is set to answer the update URL; an empty served text registers no
  // body, and status 0 registers no status.
  struct Refusal {
    std::string served;  // "" with no answer at all
    int status;          // an error the server answers with
    const char* message_part;
  };
  for (const Refusal& r : std::vector<Refusal>{
           {"", 0, "No connection to the Internet..."},
           {"", 404, "answered 404"},
           {"<html>Not found</html>", 0, "is a web page, not a sites list"},
           {"\"\"\r\n", 0, "does not begin with the date stamp"},
           {std::string(kMaxDownloadedSitesListBytes + 1, 'x'), 0, "more than a TX Sites list"}}) {
    // Both maps are cleared each round so that one case's answer does not carry into the next.
    ui.web.erase(url);
    ui.web_status.erase(url);
    if (!r.served.empty()) ui.web[url] = r.served;
    if (r.status) ui.web_status[url] = r.status;
    std::string before = dir.Read("drmtransmittersites.txt");
    ui.messages.clear();
    m->WebUpdate();
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_NE(ui.messages.back().text.find(r.message_part), std::string::npos)
        << ui.messages.back().text;
    // Every refusal leaves the local file exactly as it was.
    EXPECT_EQ(dir.Read("drmtransmittersites.txt"), before);
  }
  // A list with one record that does not pass: the others are merged, the skip is told.
  ui.web[url] = SitesListText(web) + "\"\"\r\n\"26070 kHz Broken\"\r\n\"x\"\r\n";
  ui.messages.clear();
  m->WebUpdate();
  std::string text = dir.Read("drmtransmittersites.txt");
  // Three records: the two local ones and the web's new one, with the shared records not doubled.
  EXPECT_EQ(Frequencies(text).size(), 3u);
  EXPECT_EQ(Frequencies(text).back(), "26060 kHz DRM Test");
  // The merged file takes the web list's stamp.
  EXPECT_EQ(ParseSitesList(text).list.date_stamp, "26-12-01");
  EXPECT_EQ(m->Command11->text(), "Updated");
  ASSERT_EQ(m->List2->count(), 3);
  EXPECT_EQ(m->List2->item(0)->text(), "1 Sites found");
  bool told = false;
  for (const auto& msg : ui.messages) {
    told |= msg.text == "1 record of the web's list could not be read and was skipped.";
  }
  EXPECT_TRUE(told);
}

TEST_F(SiteManagerTest, UnreadableEntriesAreToldOnceAndKeptThroughEveryEdit) {
  // An entry the parser cannot read; its raw text must survive every rewrite unchanged.
  const std::string broken = "\"9999 kHz Broken\"\r\n\"x\"";
  std::string text = SitesListText(TwoSites()) + "\"\"\r\n" + broken + "\r\n";
  Start(text);
  EXPECT_EQ(m->List1->count(), 2);
  ASSERT_EQ(ui.messages.size(), 1u);
  // Opening reports the unreadable entry once, and the count at the end checks that later edits do
  // not report it again.
  EXPECT_NE(ui.messages[0].text.find("could not read 1 entry"), std::string::npos);
  // Add, Sort, Delete and the web merge all go on; the entry stays, last.
  Add("7325", "DW", "Nauen (DEU)");
  text = dir.Read("drmtransmittersites.txt");
  EXPECT_EQ(Frequencies(text),
            (std::vector<std::string>{"7320 kHz BBC", "7325 kHz DW", "7330 kHz RRI", "?"}));
  EXPECT_NE(text.find(broken), std::string::npos);
  m->List1->setCurrentRow(0);
  m->List1Click();
  m->DeleteSite();
  text = dir.Read("drmtransmittersites.txt");
  EXPECT_EQ(Frequencies(text), (std::vector<std::string>{"7325 kHz DW", "7330 kHz RRI", "?"}));
  EXPECT_NE(text.find(broken), std::string::npos);
  size_t told = 0;
  for (const auto& msg : ui.messages) told += msg.text.find("could not read") != std::string::npos;
  EXPECT_EQ(told, 1u);
}

TEST_F(SiteManagerTest, ASelectedSiteShowsDistanceAndAzimuths) {
  Start(SitesListText(TwoSites()));
  dir.Write("DreamLogHeaders.txt",
            "\">>>>\"\r\n\"Dream\"\r\n\"v 1\"\r\n\"Starttime (UTC)  2026-03-01 "
            "18:00:00\"\r\n\"Frequency        7330 kHz\"\r\n\"MINUTE\"\r\n");
  h->ShowLogs();  // the distance shows once logs are listed
  // Row 1 is the 7330 site, the frequency of the log written above.
  m->List1->setCurrentRow(1);
  m->List1Click();
  EXPECT_EQ(m->Text2->text(), "Tiganesti (ROU)");
  EXPECT_TRUE(m->Label17->text().startsWith("Distance:  "));
  EXPECT_TRUE(m->Label17->text().endsWith(" km"));
  EXPECT_TRUE(m->Label24->text().endsWith("   deg."));
  // After a site is shown, no siteman_az.txt is left behind.
  EXPECT_FALSE(std::filesystem::exists(dir / "siteman_az.txt"));

  // The hand-over cannot be written and an older one lies there: the azimuths are still this
  // site's.
  const QString azimuths = m->Label24->text();
  m->List1->setCurrentRow(0);
  m->List1Click();
  const QString other = m->Label24->text();
  ASSERT_NE(other, azimuths);
  dir.Write("siteman_az.txt", "1\r\n2\r\n3\r\n4\r\n");
  // A stale siteman_az.txt plus a folder blocking its .new name: the display must not fall back to
  // the stale numbers.
  std::filesystem::create_directories(dir / "siteman_az.txt.new");
  m->List1->setCurrentRow(1);
  m->List1Click();
  EXPECT_EQ(m->Label24->text(), azimuths);
  // The stale file is removed as well.
  EXPECT_FALSE(std::filesystem::exists(dir / "siteman_az.txt"));
}

TEST_F(SiteManagerTest, SearchListsTheFrequenciesTyped) {
  Start(SitesListText(TwoSites()));
  m->Text10->setText("73");
  // Both listed frequencies begin with 73, so both match.
  m->SearchChanged();
  EXPECT_EQ(m->sites_show()->list->count(), 2);
  EXPECT_EQ(m->Label20->text(), " 2 Sites");
  m->Text10->setText("73x");
  m->SearchChanged();  // a letter empties the field
  EXPECT_EQ(m->Text10->text(), "");
  EXPECT_EQ(m->sites_show()->list->count(), 0);
  // The count label has a leading space for a nonzero count but none for zero.
  EXPECT_EQ(m->Label20->text(), "0 Sites");
}

// The web update end to end: the program's own download from a server on the loopback address.
class AnsweringUi : public QtUiServices {
 public:
  // Answers Yes to every yes/no question and Ok otherwise, and keeps each text for the assertions.
  MsgAnswer MessageBox(const std::string& text, const std::string&, MsgButtons buttons,
                       MsgIcon) override {
    texts.push_back(text);
    return buttons == MsgButtons::kYesNo ? MsgAnswer::kYes : MsgAnswer::kOk;
  }
  // Always grants the instance lock, so each round's harness can load.
  InstanceLock AcquireInstanceLock(const std::string&) override { return InstanceLock::kAcquired; }
  std::vector<std::string> texts;
};

TEST(SiteManagerWeb, MergesFromALoopbackServerAndRefusesAWebPage) {
  TempFolder dir;
  dir.Write("drmtransmittersites.txt", SitesListText(TwoSites()));
  SitesList web = TwoSites();
  web.date_stamp = "26-12-01";
  web.records.push_back({"26060 kHz DRM Test", "4", "-20", "51", "10", "Test Site (XYZ)"});
  QByteArray body = QByteArray::fromStdString(SitesListText(web));
  // The web page is served first and the real list second, each from a fresh server on a port the
  // system picks.
  for (QByteArray served : {QByteArray("<html>gone</html>"), body}) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
      QTcpSocket* s = server.nextPendingConnection();
      // The handler answers any request bytes with a fixed 200 response and then closes; the
      // request itself is not checked.
      QObject::connect(s, &QTcpSocket::readyRead, s, [s, served] {
        s->readAll();
        s->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(served.size()) +
                 "\r\nConnection: close\r\n\r\n" + served);
        s->disconnectFromHost();
      });
    });
    AnsweringUi ui;
    // A short timeout keeps a failed connection from stalling the test.
    ui.SetDownloadTimeout(3000);
    MainWindowHarness w(dir, ui);
    ASSERT_TRUE(w.window().Load());
    // Pointing the update URL at the loopback port routes WebUpdate's download to this server.
    w.settings().Set(Settings::kUpdateUrl,
                     "http://127.0.0.1:" + std::to_string(server.serverPort()), true);
    std::string before = dir.Read("drmtransmittersites.txt");
    w.parts().site_manager->WebUpdate();
    std::string after = dir.Read("drmtransmittersites.txt");
    if (served == body) {
      EXPECT_EQ(Frequencies(after).size(), 3u);
    } else {
      EXPECT_EQ(after, before);
      bool told = false;
      for (const std::string& t : ui.texts) told |= t.find("is a web page") != std::string::npos;
      EXPECT_TRUE(told);
    }
    w.parts().app.close_confirmed = true;
  }
}

}  // namespace
}  // namespace kestrin
