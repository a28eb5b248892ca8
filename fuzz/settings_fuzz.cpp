// kestrin.ini as the program reads it, the values it derives, and the exit rewrite made from
// what it read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "state/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  kestrin::Settings s = kestrin::ParseSettingsText(text);
  s.LatitudeText();
  s.LongitudeText();
  s.LatitudeDegrees();
  s.LongitudeDegrees();
  s.PlotBackground();
  s.AudioAmplitude();
  s.TimeZone();
  s.DopplerLimit();
  s.DopplerAuto();
  s.UpdateUrl();
  s.LogSource();
  s.ReceiverVariant();
  s.DistanceUnit();
  s.MainWindowLeft();
  s.SitesWindowTop();
  kestrin::ExitSettingsText(s, kestrin::Settings::Defaults(), {"v", "d", 1, 2});
  return 0;
}
