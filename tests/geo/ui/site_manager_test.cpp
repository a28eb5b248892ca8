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

SitesList TwoSites() {
  SitesList list;
  list.date_stamp = "26-01-15";
  list.records.push_back({"7320 kHz BBC", "0", "-25", "51", "30", "Woofferton (GBR)"});
  list.records.push_back({"7330 kHz RRI", "26", "5", "44", "26", "Tiganesti (ROU)"});
  return list;
}

std::vector<std::string> Frequencies(const std::string& text) {
  std::vector<std::string> out;
  for (const SiteRecord& r : ParseSitesList(text).list.records) out.push_back(r.freq_service);
  return out;
}

class SiteManagerTest : public ::testing::Test {
 protected:
  void Start(const std::string& sites_text) {
    dir.Write("drmtransmittersites.txt", sites_text);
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
  EXPECT_EQ(m->Label11->text(), "2026-01-15");
  Add("7325", "DW", "Nauen (DEU)");
  Add("9641", "Test", "Somewhere (XYZ)");
  std::string text = dir.Read("drmtransmittersites.txt");
  EXPECT_EQ(Frequencies(text), (std::vector<std::string>{"7320 kHz BBC", "7325 kHz DW",
                                                         "7330 kHz RRI", "9641 kHz Test"}));
  EXPECT_EQ(ParseSitesList(text).list.date_stamp, "26-12-12");
  EXPECT_EQ(m->List1->count(), 4);
  EXPECT_EQ(ui.messages.back().title, "  Add Entry?");
  // A longitude the list cannot hold is refused, not written to be lost later.
  m->Text1->setText("Far");
  m->Text2->setText("Away");
  m->Text3->setText("5000");
  m->Text7->setText("200");
  std::string before = dir.Read("drmtransmittersites.txt");
  m->AddSiteClicked();
  EXPECT_EQ(dir.Read("drmtransmittersites.txt"), before);
}

TEST_F(SiteManagerTest, DeleteKeepsABackupAndRemovesTheRecord) {
  Start(SitesListText(TwoSites()));
  m->List1->setCurrentRow(0);
  m->List1Click();
  EXPECT_EQ(m->Text3->text(), "7320");
  EXPECT_EQ(m->Text8->text(), "25");
  EXPECT_EQ(m->Text9->text(), "W");
  m->DeleteSite();
  EXPECT_EQ(Frequencies(dir.Read("drmtransmittersites.txt")),
            (std::vector<std::string>{"7330 kHz RRI"}));
  EXPECT_EQ(Frequencies(dir.Read("drmtransmittersites.bak")).size(), 2u);
}

TEST_F(SiteManagerTest, TheWebListIsMergedOnlyWhenItIsWhole) {
  Start(SitesListText(TwoSites()));
  const std::string url = std::string(kDefaultUpdateUrl) + "/kestrin/drmtransmittersites.txt";
  SitesList web = TwoSites();
  web.date_stamp = "26-12-01";
  web.records.push_back({"26060 kHz DRM Test", "4", "-20", "51", "10", "Test Site (XYZ)"});
  for (std::string bad :
       {std::string("<html>Not found</html>"), SitesListText(web).substr(0, 150), std::string()}) {
    ui.web[url] = bad;
    std::string before = dir.Read("drmtransmittersites.txt");
    ui.messages.clear();
    m->WebUpdate();
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.back().text, "No connection to the Internet...");
    EXPECT_EQ(dir.Read("drmtransmittersites.txt"), before);
  }
  ui.web[url] = SitesListText(web);
  m->WebUpdate();
  std::string text = dir.Read("drmtransmittersites.txt");
  EXPECT_EQ(Frequencies(text).size(), 3u);
  EXPECT_EQ(Frequencies(text).back(), "26060 kHz DRM Test");
  EXPECT_EQ(ParseSitesList(text).list.date_stamp, "26-12-01");
  EXPECT_EQ(m->Command11->text(), "Updated");
  ASSERT_EQ(m->List2->count(), 3);
  EXPECT_EQ(m->List2->item(0)->text(), "1 Sites found");
}

TEST_F(SiteManagerTest, AFileWithUnreadableEntriesIsShownButNeverShrunk) {
  std::string text = SitesListText(TwoSites()) + "\"\"\r\n\"9999 kHz Broken\"\r\n\"x\"\r\n";
  Start(text);
  EXPECT_EQ(m->List1->count(), 2);
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_NE(ui.messages[0].text.find("could not read"), std::string::npos);
  Add("7325", "DW", "Nauen (DEU)");
  EXPECT_EQ(dir.Read("drmtransmittersites.txt"), text);
}

TEST_F(SiteManagerTest, ASelectedSiteShowsDistanceAndAzimuths) {
  Start(SitesListText(TwoSites()));
  dir.Write("DreamLogHeaders.txt",
            "\">>>>\"\r\n\"Dream\"\r\n\"v 1\"\r\n\"Starttime (UTC)  2026-03-01 "
            "18:00:00\"\r\n\"Frequency        7330 kHz\"\r\n\"MINUTE\"\r\n");
  h->ShowLogs();  // the distance shows once logs are listed
  m->List1->setCurrentRow(1);
  m->List1Click();
  EXPECT_EQ(m->Text2->text(), "Tiganesti (ROU)");
  EXPECT_TRUE(m->Label17->text().startsWith("Distance:  "));
  EXPECT_TRUE(m->Label17->text().endsWith(" km"));
  EXPECT_TRUE(m->Label24->text().endsWith("   deg."));
  EXPECT_FALSE(std::filesystem::exists(dir / "siteman_az.txt"));
}

TEST_F(SiteManagerTest, SearchListsTheFrequenciesTyped) {
  Start(SitesListText(TwoSites()));
  m->Text10->setText("73");
  m->SearchChanged();
  EXPECT_EQ(m->sites_show()->list->count(), 2);
  EXPECT_EQ(m->Label20->text(), " 2 Sites");
  m->Text10->setText("73x");
  m->SearchChanged();  // a letter empties the field
  EXPECT_EQ(m->Text10->text(), "");
  EXPECT_EQ(m->sites_show()->list->count(), 0);
  EXPECT_EQ(m->Label20->text(), "0 Sites");
}

// The web update end to end: the program's own download from a server on the loopback address.
class AnsweringUi : public QtUiServices {
 public:
  MsgAnswer MessageBox(const std::string& text, const std::string&, MsgButtons buttons,
                       MsgIcon) override {
    texts.push_back(text);
    return buttons == MsgButtons::kYesNo ? MsgAnswer::kYes : MsgAnswer::kOk;
  }
  InstanceLock AcquireInstanceLock(const std::string&) override { return InstanceLock::kAcquired; }
  std::vector<std::string> texts;
};

TEST(SiteManagerWeb, MergesFromALoopbackServerAndRefusesAMalformedList) {
  TempFolder dir;
  dir.Write("drmtransmittersites.txt", SitesListText(TwoSites()));
  SitesList web = TwoSites();
  web.date_stamp = "26-12-01";
  web.records.push_back({"26060 kHz DRM Test", "4", "-20", "51", "10", "Test Site (XYZ)"});
  QByteArray body = QByteArray::fromStdString(SitesListText(web));
  for (QByteArray served : {QByteArray("<html>gone</html>"), body}) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
      QTcpSocket* s = server.nextPendingConnection();
      QObject::connect(s, &QTcpSocket::readyRead, s, [s, served] {
        s->readAll();
        s->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(served.size()) +
                 "\r\nConnection: close\r\n\r\n" + served);
        s->disconnectFromHost();
      });
    });
    AnsweringUi ui;
    ui.SetDownloadTimeout(3000);
    MainWindowHarness w(dir, ui);
    ASSERT_TRUE(w.window().Load());
    w.settings().Set(Settings::kUpdateUrl,
                     "http://127.0.0.1:" + std::to_string(server.serverPort()), true);
    std::string before = dir.Read("drmtransmittersites.txt");
    w.parts().site_manager->WebUpdate();
    std::string after = dir.Read("drmtransmittersites.txt");
    if (served == body) {
      EXPECT_EQ(Frequencies(after).size(), 3u);
    } else {
      EXPECT_EQ(after, before);
      EXPECT_NE(std::find(ui.texts.begin(), ui.texts.end(), "No connection to the Internet..."),
                ui.texts.end());
    }
    w.parts().app.close_confirmed = true;
  }
}

}  // namespace
}  // namespace kestrin
