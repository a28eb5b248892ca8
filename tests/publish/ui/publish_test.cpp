#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "app/ui/main_window.h"
#include "publish/tweets.h"
#include "publish/ui/publish_handler.h"
#include "publish/ui/publish_windows.h"
#include "publish/ui/tweet_handler.h"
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

class PublishTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::WriteErrorLogs(dir);
    h = std::make_unique<MainWindowHarness>(dir, ui);
    h->OpenAndSelect(0, false);
    ui.messages.clear();
  }
  PublishHandler& publish() { return *h->parts().publish; }
  TweetHandler& tweets() { return *h->parts().tweets; }
  void Publish() { h->Control<QPushButton>("Command22")->click(); }
  void SetAddress(const std::string& address) {
    dir.Write("twitteraddress.txt", TwitterAddressRecord(address));
  }
  bool Asked(const std::string& title) {
    for (const auto& m : ui.messages) {
      if (m.title == title) return true;
    }
    return false;
  }

  TempFolder dir;
  ScriptedUi ui;
  std::unique_ptr<MainWindowHarness> h;
};

TEST_F(PublishTest, TheForumWayPutsTheFrequencyOnTheClipboardAndOpensTheForum) {
  Publish();  // "DRM Forum and Twitter": the choice
  PublishWindow* w = publish().window();
  ASSERT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), "  Publish Logs and Summaries");
  w->forum->click();
  ASSERT_FALSE(ui.clipboard.empty());
  EXPECT_EQ(ui.clipboard.back(), "7440");
  ASSERT_EQ(ui.opened.size(), 1u);
  EXPECT_EQ(ui.opened[0], ForumAddress(0));
  EXPECT_FALSE(w->isVisible());
  // "DRM Forum only" goes straight there, to the search page when the settings ask for it.
  h->settings().SetNumber(Settings::kPublishTarget, 1);
  h->settings().SetNumber(Settings::kForumStartPage, 1);
  Publish();
  EXPECT_EQ(ui.opened.back(), ForumAddress(1));
  EXPECT_FALSE(w->isVisible());
}

TEST_F(PublishTest, AnAddressThatIsNoWebPageOpensNothing) {
  // The placeholder, a file and a program: each takes the way to set an address up.
  for (const char* address : {kTwitterPlaceholder, "file:///etc/passwd", "/usr/bin/xterm"}) {
    SetAddress(address);
    ui.message_answers.push_back(MsgAnswer::kNo);
    tweets().TweetToWeb();
    EXPECT_EQ(ui.messages.back().text,
              "You must enter a valid Twitter address.\r\n  Do you want to create one?")
        << address;
    EXPECT_TRUE(ui.opened.empty()) << address;
  }
  // Yes opens the address window on top; an address typed there that is no web page is refused
  // and the file keeps what it had.
  ui.message_answers.push_back(MsgAnswer::kYes);
  tweets().TweetToWeb();
  TwitterAddressWindow* a = tweets().address_window();
  ASSERT_TRUE(a->isVisible());
  EXPECT_TRUE(ui.on_top["TwitterAddress"]);
  a->Text1->setText("file:///home/x/.ssh/id_rsa");
  a->save->click();
  EXPECT_EQ(ReadTwitterAddress(dir.Read("twitteraddress.txt")), "/usr/bin/xterm");
  a->Text1->setText("https://twitter.com/listener");
  a->save->click();
  EXPECT_FALSE(ui.on_top["TwitterAddress"]);
  EXPECT_EQ(ReadTwitterAddress(dir.Read("twitteraddress.txt")), "https://twitter.com/listener");
  a->quit->click();
  EXPECT_FALSE(a->isVisible());

  // Alerts off (the default): the page opens without a question; alerts on: asked first.
  const size_t asked = ui.messages.size();
  tweets().TweetToWeb();
  EXPECT_EQ(ui.messages.size(), asked);
  ASSERT_EQ(ui.opened.size(), 1u);
  EXPECT_EQ(ui.opened[0], "https://twitter.com/listener");
  h->settings().SetNumber(Settings::kTwitterAlertsOff, 0);
  ui.message_answers.push_back(MsgAnswer::kNo);
  tweets().TweetToWeb();
  EXPECT_EQ(ui.messages.back().title, "  Save Screen for Twitter?");
  EXPECT_EQ(ui.opened.size(), 1u);
}

TEST_F(PublishTest, UploadingALogMakesTheSummaryPictureAndTheLogTweet) {
  SetAddress("https://twitter.com/listener");
  Publish();
  publish().window()->upload->click();
  EXPECT_TRUE(Asked("  Create Summary"));
  LogTweetWindow* t = tweets().log_tweet();
  ASSERT_TRUE(t->isVisible());
  const QString text = t->Text1->toPlainText();
  EXPECT_TRUE(text.startsWith("#drmlog #RRI_DRM 2026-03-01 7440 kHz Start 1800 UTC"))
      << text.toStdString();
  EXPECT_TRUE(text.endsWith("Used #Dream")) << text.toStdString();
  EXPECT_EQ(t->Label3->text().toInt(), text.toUcs4().size());
  // A quality word follows the tweet; Reset takes it away.
  t->quality[1]->click();
  EXPECT_TRUE(t->Text1->toPlainText().endsWith("Dream Good"));
  t->reset->click();
  EXPECT_EQ(t->Text1->toPlainText(), text);
  // Tweet: the text on the clipboard, the page opened, the windows gone.
  t->quality[0]->click();
  t->tweet->click();
  EXPECT_EQ(ui.clipboard.back(), (text + " Excellent").toStdString());
  EXPECT_EQ(ui.opened.back(), "https://twitter.com/listener");
  EXPECT_FALSE(t->isVisible());
}

TEST_F(PublishTest, TheComposedTweetCountsDownAndPreviewsTheText) {
  Publish();
  publish().window()->compose->click();
  ComposeTweetWindow* c = tweets().compose();
  ASSERT_TRUE(c->isVisible());
  EXPECT_FALSE(publish().window()->isVisible());
  const int start = c->Label14->text().toInt();
  EXPECT_FALSE(c->tweet->isEnabled());
  EXPECT_FALSE(c->clear->isEnabled());
  // A letter typed into the frequency empties it.
  QTest::keyClicks(c->fields[5], "74a");
  EXPECT_TRUE(c->fields[5]->text().isEmpty());
  const char* const typed[10] = {"2026-03-01", "1800", "1",     "05",   nullptr,
                                 "7440",       "RRI",  "Dream", "23.5", "97.6"};
  for (int k = 0; k < 10; ++k) {
    if (typed[k]) QTest::keyClicks(c->fields[static_cast<size_t>(k)], typed[k]);
  }
  EXPECT_TRUE(c->tweet->isEnabled());
  EXPECT_TRUE(c->clear->isEnabled());
  EXPECT_LT(c->Label14->text().toInt(), start);
  const QString fitted = c->Label23->text();
  EXPECT_TRUE(fitted.startsWith("2026-03-01 1800Z 1h05m ")) << fitted.toStdString();
  // Every field at its longest: the fields' limits keep the tweet within 280 characters.
  for (size_t k : {6u, 7u}) c->fields[k]->setText(QString(40, 'W'));
  c->fields[10]->setText(QString(300, 'x'));
  c->List1->setCurrentRow(0);
  EXPECT_EQ(c->fields[10]->text().size(), 64);
  EXPECT_GE(c->Label14->text().toInt(), 0);
  EXPECT_TRUE(c->Label23->text().endsWith("#drmlog Excellent " + QString(64, 'x')));
  EXPECT_TRUE(c->tweet->isEnabled());
  c->tweet->click();
  EXPECT_EQ(QString::fromStdString(ui.clipboard.back()), c->Label23->text());
  // Close asks while the form holds entries; Cancel keeps it.
  ui.message_answers.push_back(MsgAnswer::kCancel);
  c->close_button->click();
  EXPECT_EQ(ui.messages.back().title, "  Close Form?");
  EXPECT_TRUE(c->isVisible());
  ui.message_answers.push_back(MsgAnswer::kOk);
  c->clear->click();
  EXPECT_EQ(ui.messages.back().title, "  Clear all?");
  EXPECT_TRUE(c->fields[0]->text().isEmpty());
  EXPECT_EQ(c->Label14->text().toInt(), start);
  c->close_button->click();
  EXPECT_FALSE(c->isVisible());
}

TEST_F(PublishTest, OwnHashtagsAreKeptAndSearchedFor) {
  Publish();
  PublishWindow* w = publish().window();
  // A free button opens the hashtag window at its row.
  w->free_tags[2]->click();
  HashtagsWindow* tags = publish().hashtags();
  ASSERT_TRUE(tags->isVisible());
  tags->tags[2]->setText("RRI");
  EXPECT_FALSE(tags->add[2]->isEnabled());
  tags->tags[2]->setText("#R&R i");
  tags->add[2]->click();
  EXPECT_EQ(w->free_tags[2]->text(), "#R&&R i");
  EXPECT_EQ(ReadCustomHashtags(dir.Read("customtweet.txt")).captions[2], "#R&R i");
  tags->done->click();
  // The button searches for its hashtag, percent-encoded into the address, after asking.
  ui.message_answers.push_back(MsgAnswer::kCancel);
  w->free_tags[2]->click();
  EXPECT_EQ(ui.messages.back().text, "Search for \"#R&R i\" in Twitter?");
  EXPECT_TRUE(ui.opened.empty());
  w->free_tags[2]->click();
  ASSERT_EQ(ui.opened.size(), 1u);
  EXPECT_EQ(ui.opened[0], std::string(kTwitterSite) + "/#!/search?q=%23R%26R%20i");
  // The forum option is kept for the next time.
  w->to_forum->click();
  EXPECT_EQ(ReadCustomHashtags(dir.Read("customtweet.txt")).publish_default, kPublishToForum);
  w->close_button->click();
  Publish();
  EXPECT_TRUE(w->to_forum->isChecked());
  EXPECT_TRUE(w->forum->isDefault());
}

}  // namespace
}  // namespace kestrin
