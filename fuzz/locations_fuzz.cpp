// The listener's locations file, Maidenhead locators and the position texts.
#include <cstddef>
#include <cstdint>
#include <string>

#include "geo/locations.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  auto locations = kestrin::ReadLocations(text);
  kestrin::ReadLocations(kestrin::LocationsText(locations));
  kestrin::FromMaidenhead(text);
  kestrin::LatitudeFromText(text);
  kestrin::LongitudeFromText(text);
  return 0;
}
