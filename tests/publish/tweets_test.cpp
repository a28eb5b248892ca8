/*
 * Exercises the text helpers behind publishing. LogTweet and ComposedTweetText turn log facts or
 * typed fields into tweet text. HashtagText cleans labels into hashtags. The forum and Twitter
 * address builders, together with IsWebAddress, decide what may be opened. The custom hashtag file
 * makes a round trip through CustomHashtagsRecord and ReadCustomHashtags. Every check compares
 * exact strings, so any change to spacing or separators in the helpers shows up here.
 */
#include "publish/tweets.h"

#include <gtest/gtest.h>

#include "base/web_address.h"

namespace kestrin {
namespace {

TEST(Tweets, TheLogTweetIsMadeOfThePanelsTexts) {
  LogTweetFacts f;
  f.label = "RRI & Radio Romania";
  f.date = "2026-03-01";
  f.frequency = "7440";
  f.axis_start = "18:00";
  f.runtime = "1 h 25 m";
  f.runtime_tooltip = "85 min.";
  f.snr_avg = "17.49";
  f.snr_max = "23.86";
  f.audio_percent = "97.60 %";
  f.bitrate = "18.56 kbps";
  f.mode_bandwidth = "A / 10 kHz";
  f.qam = "64  QAM";
  f.protection = "0 / 1";
  f.distance = "1234";
  f.distance_unit = "km";
  f.latitude =
      "46\xC2\xB0"
      "57'N";
  f.longitude =
      "7\xC2\xB0"
      "26'E";
  f.lat_hemi = "N";
  f.long_hemi = "E";
  f.software = "Dream";
  // Worked through: the tooltip "85 min." is used as it stands, and "1 h 25 m" shrinks to "1h25".
  // "17.49" is cut to "17.4" rather than rounded, while the maximum "23.86" stays whole. "97.60 %"
  // becomes "97.6%". The coordinates keep only degrees and hemisphere, giving "46N/7E".
  EXPECT_EQ(LogTweet(f),
            "#drmlog #RRIRadioRomania_DRM 2026-03-01 7440 kHz Start 1800 UTC 85 min. 1h25. "
            "17.4dBavgSNR, 23.86dBmax. 97.6% decoded audio. Bitrate 18.56 kbps Mode/BW: A / 10 "
            "kHz MSC:64  QAM Prot. Lvl 0 / 1 Dist to TX: 1234 km. RX loc: 46N/7E. Used #Dream");
  EXPECT_EQ(TweetWithQuality("T", "Good"), "T Good");
  // The quality "No Comment" adds nothing, not even the space.
  EXPECT_EQ(TweetWithQuality("T", "No Comment"), "T");
}

// A hashtag is letters, digits and "_": whatever else a label holds would end the tag early.
TEST(Tweets, HashtagsAreMadeOfLettersDigitsAndUnderscores) {
  const struct {
    const char* label;
    const char* tag;
  } cases[] = {
      {"BBCTest,DRM", "BBCTestDRM"},
      {"RRI & Radio Romania", "RRIRadioRomania"},
      {"Radio Caf\xC3\xA9", "RadioCaf\xC3\xA9"},
      {"K\xF6ln", "K\xC3\xB6ln"},  // Latin-1 from an old receiver
      {"All India Radio - GOS", "AllIndiaRadioGOS"},
      {"R.Kuwait 15\xC2\xB0 \xE2\x80\x9C"
       "Arabic\xE2\x80\x9D",
       "RKuwait15Arabic"},
      {"\xD0\xA0\xD0\xB0\xD0\xB4\xD0\xB8\xD0\xBE_1", "\xD0\xA0\xD0\xB0\xD0\xB4\xD0\xB8\xD0\xBE_1"},
      {"#hash#", "hash"},
  };
  // The Latin-1 byte in the fourth case comes out as its two-byte UTF-8 form. Multi-byte UTF-8
  // letters in the other cases are kept as they are.
  for (const auto& c : cases) EXPECT_EQ(HashtagText(c.label), c.tag) << c.label;
  LogTweetFacts f;
  f.label = "BBCTest,DRM";
  f.software = "DRM Software Radio";
  const std::string tweet = LogTweet(f);
  EXPECT_EQ(tweet.rfind("#drmlog #BBCTestDRM_DRM ", 0), 0u) << tweet;
  // 22 is the length of "Used #DRMSoftwareRadio": the software name is turned into a hashtag the
  // same way as the label.
  EXPECT_EQ(tweet.substr(tweet.size() - 22), "Used #DRMSoftwareRadio");
  ComposedTweet t;
  // Field 5 is the frequency, 6 the label and 7 the software. In the composed text "kHz" is joined
  // straight onto the label's hashtag with no space.
  t.fields = {"", "", "", "", "", "7440", "BBC Test,DRM", "SDR & wire", "", "", ""};
  EXPECT_NE(ComposedTweetText(t).find("7440kHz#BBCTestDRM_DRM #SDRwire "), std::string::npos);
}

TEST(Tweets, ForumAndTwitterAddresses) {
  // The frequency is the first token of the line, and values under four digits are padded with a
  // leading zero.
  EXPECT_EQ(ForumFrequency("855 kHz    2026-03-01   18:00"), "0855");
  EXPECT_EQ(ForumFrequency("15440 kHz  2026-03-01   18:00"), "15440");
  EXPECT_EQ(ForumFrequency("7440 kHz   2026-03-01   18:00"), "7440");
  EXPECT_EQ(ForumFrequency(""), "");
  // A start page of 1 gives the search page; 0 gives the index.
  EXPECT_EQ(ForumAddress(1), std::string(kForumSite) + "/forum/search.php");
  EXPECT_EQ(ForumAddress(0), std::string(kForumSite) + "/forum/index.php?s=");
  // The query is percent-encoded, so "#" becomes "%23".
  EXPECT_EQ(TwitterSearchAddress("#drmlog"), std::string(kTwitterSite) + "/#!/search?q=%23drmlog");
  // A hashtag of the user's own cannot add to the address or end its query.
  EXPECT_EQ(TwitterSearchAddress("#a b&c=d/#e"),
            std::string(kTwitterSite) + "/#!/search?q=%23a%20b%26c%3Dd%2F%23e");
}

TEST(Tweets, OnlyWebAddressesAreOpened) {
  const struct {
    const char* address;
    bool web;
  } cases[] = {{"https://twitter.com/listener", true},
               {"HTTP://Twitter.com", true},
               {"https://user@host.org:8080/x?y#z", true},
               {"Write preferred Twitter Address", false},
               {"file:///etc/passwd", false},
               {"/usr/bin/xterm", false},
               {"javascript:alert(1)", false},
               {"https://", false},
               {"https:///path", false},
               {"https://host name.org", false},
               {"https://host.org/\nrm", false},
               {"ftp://host.org", false},
               {"", false}};
  // Both checks agree on every case. Only http or https is accepted, matched in any letter case,
  // and only with a host that is neither empty nor holding a space or control character.
  for (const auto& c : cases) {
    EXPECT_EQ(IsWebAddress(c.address), c.web) << c.address;
    EXPECT_EQ(TwitterAddressUsable(c.address), c.web) << c.address;
  }
  EXPECT_FALSE(TwitterAddressUsable(kTwitterPlaceholder));
  // The record written for an address reads back unchanged, and an empty record reads as an empty
  // address.
  EXPECT_EQ(ReadTwitterAddress(TwitterAddressRecord("https://twitter.com/me")),
            "https://twitter.com/me");
  EXPECT_EQ(ReadTwitterAddress(""), "");
}

TEST(Tweets, CustomHashtagsFile) {
  // With no file, every caption defaults to "Free".
  CustomHashtags missing = ReadCustomHashtags("");
  for (const std::string& c : missing.captions) EXPECT_EQ(c, "Free");
  CustomHashtags t;
  t.captions = {"#BBCWorld", "Free", "#RRI", "Free", "Free", "#AIR"};
  t.publish_default = kPublishToForum;
  const std::string text = CustomHashtagsRecord(t);
  // Each caption is written quoted on its own CRLF line.
  EXPECT_EQ(text.substr(0, 23), "\"#BBCWorld\"\r\n\"Free\"\r\n\"#");
  // The last line holds the publish default, which for kPublishToForum is written as 4.
  EXPECT_EQ(text.substr(text.size() - 3), "4\r\n");
  const CustomHashtags back = ReadCustomHashtags(text);
  EXPECT_EQ(back.captions, t.captions);
  EXPECT_EQ(back.publish_default, kPublishToForum);
  // An empty first caption is a free button.
  EXPECT_EQ(ReadCustomHashtags("\"\"\r\n").captions[0], "Free");
  EXPECT_TRUE(HashtagAddable("#DRM"));
  EXPECT_TRUE(HashtagAddable("Free"));
  EXPECT_TRUE(HashtagAddable(""));
  // A caption can be added when it starts with "#", is "Free" or is empty. Bare text such as "DRM"
  // is refused.
  EXPECT_FALSE(HashtagAddable("DRM"));
}

TEST(Tweets, TheComposedTweetCountsAndReads) {
  // Letters empty the frequency and the time; the date takes "-", the SNR ".".
  EXPECT_FALSE(ComposeFieldKeeps(5, "744a"));
  EXPECT_TRUE(ComposeFieldKeeps(5, "7440"));
  EXPECT_FALSE(ComposeFieldKeeps(1, "18:"));
  EXPECT_TRUE(ComposeFieldKeeps(0, "2026-"));
  EXPECT_TRUE(ComposeFieldKeeps(8, "23."));
  EXPECT_TRUE(ComposeFieldKeeps(10, "anything at all!"));
  EXPECT_EQ(ComposeFieldMax(10), 64);

  int len = 0;
  EXPECT_EQ(ShortReceiverLocation("59\xC2\xB0"
                                  "25'N",
                                  "18\xC2\xB0"
                                  "04'E",
                                  &len),
            "59N/18E");
  // len is 2 when both coordinates have two-digit degrees, and becomes 3 once the longitude has
  // three.
  EXPECT_EQ(len, 2);
  ShortReceiverLocation("46N",
                        "123\xC2\xB0"
                        "4'W",
                        &len);
  EXPECT_EQ(len, 3);

  ComposedTweet t;
  t.fields = {"2026-03-01", "1800",  "1",    "25",   "59N/18E",     "7440",
              "RRI",        "Dream", "23.5", "97.6", "Fine evening"};
  t.quality = "Good";
  // Order of the composed text: date, time with "Z", hours "h" minutes "m", location, frequency
  // with "kHz" and the label tag, software tag, SNR, audio, "#drmlog", quality, comment.
  EXPECT_EQ(ComposedTweetText(t),
            "2026-03-01 1800Z 1h25m 59N/18E 7440kHz#RRI_DRM #Dream 23.5dBAvgSNR 97.6%audio "
            "#drmlog Good Fine evening");
  // n adds only the typed lengths and the quality "Good": 10+4+1+2+7+4+3+5+4+4+12+4 = 60.
  const int n = 10 + 4 + 1 + 2 + 7 + 4 + 3 + 5 + 4 + 4 + 12 + 4;
  // 239 - 2 - 60 = 177 characters left; the fixed decoration is not part of n.
  EXPECT_EQ(TweetCharactersLeft(t, 2), 239 - 2 - n);
  t.quality = "(No comment)";
  // "(No comment)" counts as no quality, so the four characters of "Good" are given back: 181.
  EXPECT_EQ(TweetCharactersLeft(t, 2), 239 - 2 - (n - 4));
  // A "°" is one character, not two.
  t.fields[10] = "\xC2\xB0";
  // The 12-character comment is replaced by one character: 239 - (60 - 4 - 12 + 1) = 194.
  EXPECT_EQ(TweetCharactersLeft(t, 0), 239 - (n - 4 - 12 + 1));
}

}  // namespace
}  // namespace kestrin
