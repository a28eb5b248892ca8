/*
 * Builds the version texts from the three version constants; FindVersion joins AboutCaption and
 * VersionText, so a change to either also changes the text it returns.
 */
#include "base/version.h"

namespace kestrin {

std::string VersionText() {
  return std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
         std::to_string(kVersionRevision);
}

std::string MainWindowCaption() { return "  Kestrin " + VersionText(); }

std::string AboutCaption() {
  return "  About Kestrin Ver.  " + std::to_string(kVersionMajor) + "." +
         std::to_string(kVersionMinor) + "   " + "  (8th January 2021)  ";
}

std::string FindVersion() {
  std::string v = AboutCaption() + "Ver.: " + VersionText();
  // Drops the caption's leading blanks.
  size_t first = v.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : v.substr(first);
}

}  // namespace kestrin
