#pragma once
// Reception reports made public: the log tweet composed from the plotted log's panel, the
// tweet the user composes field by field, the Twitter and forum addresses they are opened at,
// and the two small files the publishing windows keep (twitteraddress.txt, customtweet.txt).
// Kestrin never talks to either web site: it puts the text on the clipboard and opens a page in
// the user's browser.

#include <array>
#include <string>
#include <string_view>

namespace kestrin {

inline constexpr char kTwitterSite[] = "https://twitter.com";
inline constexpr char kForumSite[] = "https://www.drmrx.org";
// What twitteraddress.txt holds until the user sets an address.
inline constexpr char kTwitterPlaceholder[] = "Write preferred Twitter Address";
inline constexpr int kTweetMax = 280;

// The panel's texts a log tweet is made of, as the main window shows them.
struct LogTweetFacts {
  std::string label;       // Label59
  std::string date;        // Label7, YYYY-MM-DD
  std::string frequency;   // Label3
  std::string axis_start;  // Label6(0), hh:mm
  std::string runtime;     // Label113, "1 h 25 m"
  std::string runtime_tooltip;
  std::string snr_avg;         // Label104
  std::string snr_max;         // Label10
  std::string audio_percent;   // Label46, "97.60 %"
  std::string bitrate;         // Label67
  std::string mode_bandwidth;  // Label72
  std::string qam;             // Label86
  std::string protection;      // Label132
  std::string distance;        // Label92
  std::string distance_unit;   // Label91
  std::string latitude;        // Label76, "46°57'N"
  std::string longitude;       // Label78
  std::string lat_hemi;        // the settings' RxLatHemi
  std::string long_hemi;       // RxLongHemi
  std::string software;        // the log's receiver program (RxSoftware)
};

// The text of a hashtag: the letters (of any script), digits and "_" of `text`, in UTF-8.
std::string HashtagText(std::string_view text);

// "#drmlog #RRI_DRM 2026-03-01 7440 kHz Start 1800 UTC ..." as the log tweet window shows it.
std::string LogTweet(const LogTweetFacts& facts);
// The tweet with a quality word (" Excellent"); "" or "No Comment" adds nothing.
std::string TweetWithQuality(const std::string& tweet, std::string_view quality);

// The frequency the forum search is started with: the first five characters of a log-list
// entry without trailing blanks, "0" before a three-digit one ("855 kHz" gives "0855").
std::string ForumFrequency(std::string_view list_entry);
// The forum's search page (start page 1) or its index.
std::string ForumAddress(int forum_start_page);
// Twitter's search for a hashtag ("#drmlog"); the tag is percent-encoded into the query.
std::string TwitterSearchAddress(std::string_view hashtag);

// twitteraddress.txt: its first item; "" when the file holds none.
std::string ReadTwitterAddress(std::string_view file_text);
std::string TwitterAddressRecord(std::string_view address);
// Whether the address can be opened: set (not the placeholder) and a web address.
bool TwitterAddressUsable(std::string_view address);

// customtweet.txt: the six free hashtag buttons' captions and which "Go" Enter presses.
struct CustomHashtags {
  std::array<std::string, 6> captions{"Free", "Free", "Free", "Free", "Free", "Free"};
  int publish_default = 0;  // 4: the forum; anything else: Twitter
};
inline constexpr int kPublishToForum = 4;
inline constexpr int kPublishToTwitter = 20;
CustomHashtags ReadCustomHashtags(std::string_view file_text);
std::string CustomHashtagsRecord(const CustomHashtags& tags);
// A hashtag row's "Add" takes its text: a "#" tag, "Free", or nothing.
bool HashtagAddable(std::string_view text);

// The compose-a-tweet form: Text1 to Text11 and the quality word.
struct ComposedTweet {
  std::array<std::string, 11> fields;
  std::string quality;  // "(No comment)" counts as none
};
// Field k (0-based) as typed keeps its text when its last character is one it allows; the
// form empties it otherwise.
bool ComposeFieldKeeps(int field, std::string_view text);
int ComposeFieldMax(int field);
// Characters left: 239 less the receiver longitude's digits less what the fields hold.
int TweetCharactersLeft(const ComposedTweet& tweet, int len_coords);
std::string ComposedTweetText(const ComposedTweet& tweet);
// "59N/18E" from the panel's "59°25'N" and "18°04'E"; `len_coords` the longitude's leading
// digits (at most 3).
std::string ShortReceiverLocation(std::string_view latitude, std::string_view longitude,
                                  int* len_coords);

}  // namespace kestrin
