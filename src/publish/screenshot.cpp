/*
 * Builds the file names for plot screenshots and Dream screen dumps from the panel's date, time
 * labels, frequency, mode and nickname, passing each whole name through SafeFileName before ".png"
 * is added. It also lists the azimuth questions to ask before a screenshot.
 */
#include "publish/screenshot.h"

#include "base/file_name.h"

namespace kestrin {

namespace {

// Characters `from` (1-based) of `text`, as many as there are.
std::string Mid(const std::string& text, size_t from, size_t count) {
  // A start past the end gives "" instead of throwing, so a short or empty date yields short parts
  // rather than failing.
  return from - 1 < text.size() ? text.substr(from - 1, count) : std::string();
}

std::string Yymmdd(const std::string& date) {
  // "2015-11-05" gives "15" + "11" + "05" = "151105".
  return Mid(date, 3, 2) + Mid(date, 6, 2) + Mid(date, 9, 2);
}

// hh:mm as hhmm: its first and last two characters.
std::string Hhmm(const std::string& time) {
  // "14:00" gives "14" + "00"; a time shorter than two characters gives itself.
  return time.substr(0, 2) + (time.size() >= 2 ? time.substr(time.size() - 2) : std::string());
}

}  // namespace

std::string ScreenshotName(const std::string& frequency, const std::string& date,
                           const std::string& first_time, const std::string& last_time,
                           const std::string& nickname) {
  // Each part is the user's or the log's text: none of it may leave the folder.
  return SafeFileName(frequency + "-" + Yymmdd(date) + "-" + Hhmm(first_time) + "-" +
                      Hhmm(last_time) + "-" + nickname) +
         ".png";
}

std::string DreamDumpName(const std::string& frequency, const std::string& date,
                          const std::string& log_start, const std::string& mode,
                          const std::string& last_time) {
  const std::string m = mode.empty() ? std::string("XXXXX") : mode.substr(0, 5);
  return SafeFileName("DreamDump " + frequency + " kHz " + Yymmdd(date) + " from " +
                      Hhmm(log_start) + "- " + m + " at " + Hhmm(last_time)) +
         ".png";
}

std::vector<ScreenshotQuestion> AzimuthQuestions(const ScreenshotCheckInput& in) {
  const ScreenshotQuestion forgot{"Do you really want to save this Screen Shot without Azimuth?",
                                  "  Forgot Azimuth?"};
  // A log without a site gets only this question, even when the source is SoDiRa.
  if (in.first_site == "Site unknown" || in.first_site == "No Record") return {forgot};
  std::vector<ScreenshotQuestion> asked;
  // For SoDiRa with azimuth "?" both questions are asked, the SoDiRa one first.
  if (in.sodira && in.azimuth == "?") {
    asked.push_back(
        {"Your SoDiRa File Name lacks either Frequency, Site or Azimuth.\r\nDo you "
         "want to save this Screenshot anyway?",
         "  Frequncy or Azimuth Error"});
  }
  if (in.azimuth == "?") asked.push_back(forgot);
  return asked;
}

}  // namespace kestrin
