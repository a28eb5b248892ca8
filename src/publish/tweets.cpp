/*
 * Assembles the public reception texts: the log tweet from the panel's labels, the tweet composed
 * field by field with its count of characters left, and the forum and Twitter addresses. The two
 * small files are read with FieldListReader and written with FieldListWriter in the same item
 * order. Text is handled as UTF-8 bytes; the helpers that count characters or take a last
 * character step over continuation bytes.
 */
#include "publish/tweets.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "base/field_list.h"
#include "base/utf8_text.h"
#include "base/web_address.h"

namespace kestrin {

namespace {

std::string WithoutBlanks(std::string_view s) {
  std::string out;
  for (char c : s) {
    if (c != ' ') out += c;
  }
  return out;
}

std::string_view DropLast(std::string_view s, size_t n) {
  return s.size() > n ? s.substr(0, s.size() - n) : std::string_view();
}

std::string_view TrimRight(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// The leading characters that sort before ":": a position's whole degrees.
std::string_view WholeDegrees(std::string_view position) {
  // Stops at the first byte from ':' up, which includes the first byte of a UTF-8 degree sign:
  // "46°57'N" gives "46".
  size_t n = 0;
  while (n < position.size() && static_cast<unsigned char>(position[n]) < ':') ++n;
  return position.substr(0, n);
}

// The last character of a text, a whole UTF-8 sequence when it is one.
std::string_view LastCharacter(std::string_view s) {
  if (s.empty()) return s;
  // Steps back over continuation bytes to the lead byte, so a trailing multibyte character is
  // returned whole.
  size_t i = s.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
  return s.substr(i);
}

// Characters as a reader counts them: UTF-8 sequences count once.
int Characters(std::string_view s) {
  // Each byte that is not a continuation byte (10xxxxxx) starts a character, so "°", two bytes,
  // counts as one.
  return static_cast<int>(std::count_if(
      s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

bool Digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Whether a character past ASCII may stand in a hashtag: letters of every script do, the
// punctuation and symbol blocks (the degree sign, dashes, quotes, arrows, CJK punctuation)
// do not.
bool HashtagLetter(std::uint32_t c) {
  // Code points below U+00C0 never pass here; ASCII is judged in HashtagText, so Latin-1 signs
  // such as U+00B0 are dropped while U+00E9 stays.
  if (c < 0xC0 || c == 0xD7 || c == 0xF7) return false;
  if (c >= 0x2000 && c <= 0x2BFF) return false;
  if (c >= 0x3000 && c <= 0x303F) return false;
  if (c >= 0xFE00 && c <= 0xFE6F) return false;
  if (c >= 0xFF00 && c <= 0xFF0F) return false;
  return true;
}

}  // namespace

std::string HashtagText(std::string_view text) {
  const std::string utf8 = AsUtf8(text);
  std::string out;
  // CodePointAt sets len to the byte length of the character at i, and the loop advances by it, so
  // each character is kept or dropped whole.
  for (size_t i = 0, len = 0; i < utf8.size(); i += len) {
    const std::uint32_t c = CodePointAt(utf8, i, &len);
    // Example: "R. Romania Int'l" gives "RRomaniaIntl".
    const bool ascii_kept = c < 0x80 && (std::isalnum(static_cast<int>(c)) || c == '_');
    if (ascii_kept || HashtagLetter(c)) out.append(utf8, i, len);
  }
  return out;
}

std::string LogTweet(const LogTweetFacts& f) {
  // A hashtag ends at the first character that is no letter, digit or "_": a label's blanks,
  // "&", commas and dots would cut the station's tag short.
  const std::string label = HashtagText(f.label);
  std::string start = f.axis_start;
  start.erase(std::remove(start.begin(), start.end(), ':'), start.end());
  // Runtime "1 h 25 m" loses its last two characters and its blanks, giving "1h25"; audio "97.60
  // %" loses three, giving "97.6"; only the first four characters of the average SNR are used.
  std::string t = "#drmlog #" + label + "_DRM " + f.date + " " + f.frequency + " kHz Start " +
                  start + " UTC " + f.runtime_tooltip + " " +
                  WithoutBlanks(DropLast(f.runtime, 2)) + ". " + f.snr_avg.substr(0, 4) +
                  "dBavgSNR, " + f.snr_max + "dBmax. " + std::string(DropLast(f.audio_percent, 3)) +
                  "% decoded audio. Bitrate " + f.bitrate + " Mode/BW: " + f.mode_bandwidth +
                  " MSC:" + f.qam + " Prot. Lvl " + f.protection + " Dist to TX: " + f.distance +
                  " " + f.distance_unit + ". RX loc: ";
  // Latitude and longitude contribute only their whole degrees, followed by the hemisphere letters
  // from the settings rather than those in the labels.
  t += WholeDegrees(f.latitude);
  t += f.lat_hemi + "/";
  t += WholeDegrees(f.longitude);
  t += f.long_hemi + ". Used #" + HashtagText(f.software);
  return t;
}

std::string TweetWithQuality(const std::string& tweet, std::string_view quality) {
  if (quality.empty() || quality == "No Comment") return tweet;
  return tweet + " " + std::string(quality);
}

std::string ForumFrequency(std::string_view entry) {
  const std::string_view five = entry.substr(0, 5);
  // "855 kHz" gives "855 k", whose fifth character is 'k', so the result is "0" + "855" = "0855";
  // "6095 kHz" gives "6095".
  if (five.size() == 5 && five[4] == 'k') return "0" + std::string(TrimRight(five.substr(0, 4)));
  return std::string(TrimRight(five));
}

std::string ForumAddress(int forum_start_page) {
  return std::string(kForumSite) +
         (forum_start_page == 1 ? "/forum/search.php" : "/forum/index.php?s=");
}

std::string TwitterSearchAddress(std::string_view hashtag) {
  // One leading '#' is dropped because the query puts it back, encoded as %23.
  if (!hashtag.empty() && hashtag.front() == '#') hashtag.remove_prefix(1);
  return std::string(kTwitterSite) + "/#!/search?q=%23" + PercentEncode(hashtag);
}

std::string ReadTwitterAddress(std::string_view file_text) {
  FieldListReader r(file_text);
  std::string_view v;
  return r.Next(&v) ? std::string(v) : std::string();
}

std::string TwitterAddressRecord(std::string_view address) {
  std::string out;
  FieldListWriter(&out).TextLine(address);
  return out;
}

bool TwitterAddressUsable(std::string_view address) {
  return !address.empty() && address != kTwitterPlaceholder && IsWebAddress(address);
}

CustomHashtags ReadCustomHashtags(std::string_view file_text) {
  CustomHashtags tags;
  FieldListReader r(file_text);
  std::string_view line;
  // Up to six lines are read, each line's first field becoming a caption; captions past the file's
  // last line keep "Free".
  for (size_t k = 0; k < tags.captions.size() && r.NextLine(&line); ++k) {
    std::string_view v;
    FieldListReader(line).Next(&v);
    tags.captions[k] = std::string(v);
  }
  if (tags.captions[0].empty()) tags.captions[0] = "Free";
  long long n = 0;
  // The line after the captions sets publish_default when it parses as an integer; otherwise the
  // value stays 0, which means Twitter.
  if (r.NextLine(&line) && ParseInteger(line, &n)) tags.publish_default = static_cast<int>(n);
  return tags;
}

std::string CustomHashtagsRecord(const CustomHashtags& tags) {
  std::string out;
  FieldListWriter w(&out);
  for (const std::string& c : tags.captions) w.TextLine(c);
  w.Integer(tags.publish_default);
  w.EndRecord();
  return out;
}

bool HashtagAddable(std::string_view text) {
  return text.empty() || text.front() == '#' || text.front() == 'F';
}

bool ComposeFieldKeeps(int field, std::string_view text) {
  if (text.empty()) return true;
  const char last = text.back();
  switch (field) {
    case 0:
      return Digit(last) || last == '-';
    case 1:
    case 2:
    case 3:
    case 5:
      return Digit(last);
    case 8:
    case 9:
      return Digit(last) || last == '.';
    default:
      return true;
  }
}

int ComposeFieldMax(int field) {
  static const int kMax[11] = {10, 4, 2, 2, 8, 5, 16, 16, 4, 4, 64};
  return field >= 0 && field < 11 ? kMax[field] : 0;
}

int TweetCharactersLeft(const ComposedTweet& tweet, int len_coords) {
  int n = 0;
  for (const std::string& f : tweet.fields) n += Characters(f);
  // "(No comment)" is left out, matching ComposedTweetText, which writes nothing for it.
  if (tweet.quality != "(No comment)") n += Characters(tweet.quality);
  // Example: fields holding 120 characters, a quality word of 9 and len_coords 2 leave 239 - 2 -
  // 129 = 108.
  return 239 - len_coords - n;
}

std::string ComposedTweetText(const ComposedTweet& t) {
  const auto& f = t.fields;
  const std::string quality = t.quality == "(No comment)" ? std::string() : t.quality;
  return f[0] + " " + f[1] + "Z " + f[2] + "h" + f[3] + "m " + f[4] + " " + f[5] + "kHz#" +
         HashtagText(f[6]) + "_DRM #" + HashtagText(f[7]) + " " + f[8] + "dBAvgSNR " + f[9] +
         "%audio #drmlog " + quality + " " + f[10];
}

std::string ShortReceiverLocation(std::string_view latitude, std::string_view longitude,
                                  int* len_coords) {
  // Takes up to three leading digits of the longitude: "18°04'E" gives "18" and len_coords 2;
  // "123°..." gives 3.
  size_t digits = 0;
  while (digits < longitude.size() && digits < 3 && Digit(longitude[digits])) ++digits;
  if (len_coords) *len_coords = static_cast<int>(digits);
  return std::string(latitude.substr(0, 2)) + std::string(LastCharacter(latitude)) + "/" +
         std::string(longitude.substr(0, digits)) + std::string(LastCharacter(longitude));
}

}  // namespace kestrin
