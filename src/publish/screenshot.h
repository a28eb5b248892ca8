#pragma once
// Screenshots of the plot window and dumps of Dream's screen: their file names, and the
// questions asked before a screenshot is taken.

#include <string>
#include <vector>

namespace kestrin {

// "6095-151105-1400-1430-Nick.png": the frequency, the date (YYYY-MM-DD) as yymmdd, the first
// and last time labels of the axis (hh:mm) as hhmm, and the nickname; the name before ".png"
// made safe as a file name.
std::string ScreenshotName(const std::string& frequency, const std::string& date,
                           const std::string& first_time, const std::string& last_time,
                           const std::string& nickname);

// "DreamDump 6095 kHz 151105 from 1400- A0010 at 1430.png": the log's start and the axis's last
// time as hhmm, the first five characters of the last mode ("XXXXX" without one).
std::string DreamDumpName(const std::string& frequency, const std::string& date,
                          const std::string& log_start, const std::string& mode,
                          const std::string& last_time);

// A question before a screenshot.
struct ScreenshotQuestion {
  std::string text;
  std::string title;
};
struct ScreenshotCheckInput {
  std::string first_site;  // the first entry of the site list, "" when it is empty
  std::string azimuth;     // the panel's azimuth text
  bool sodira = false;     // the log source is SoDiRa
};
// The azimuth questions to ask, in their order; the first answered No ends the screenshot. A
// log without a site is asked about that alone.
std::vector<ScreenshotQuestion> AzimuthQuestions(const ScreenshotCheckInput& in);

// The nickname the settings keep before the user sets one.
inline constexpr char kUnsetNickname[] = "Nickname";

// A PNG smaller than this came out blank.
inline constexpr long long kBlankPngBytes = 10000;

}  // namespace kestrin
