#pragma once
// The listener's saved locations (MyLocations.txt), the location shown on the main window
// (location.txt), Maidenhead locators, and the receiver position's text form read back into
// decimal degrees.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrin {

struct Location {
  std::string name;
  std::string lat_deg, lat_min, lat_hemi;  // "59", "21", "N"
  std::string lon_deg, lon_min, lon_hemi;  // "017", "57", "E"
  bool operator==(const Location&) const = default;
};

// MyLocations.txt: seven quoted items a location, one a line. Every whole record is read (an
// item may be empty); each keeps the bytes the file has for it, so that a rewrite gives back
// what it did not change as it was. Items after the last whole record (a record cut off) are
// kept as they are and stay last.
struct LocationsFile {
  std::vector<Location> locations;
  std::vector<std::string> records;  // each location's bytes, as read or as written anew
  std::string tail;

  // Adds a location at the end, before the tail.
  void Add(const Location& location);
  // Removes every location of that name; how many there were.
  size_t Remove(const std::string& name);
};
LocationsFile ReadLocationsFile(std::string_view text);
std::string LocationsFileText(const LocationsFile& file);
// The bytes of one location as the file holds it.
std::string LocationRecord(const Location& location);

std::vector<Location> ReadLocations(std::string_view text);
std::string LocationsText(const std::vector<Location>& locations);

// A location from the window's fields: single-digit numbers get a leading "0".
Location MakeLocation(const std::string& name, const std::string& lat_deg,
                      const std::string& lat_min, const std::string& lat_hemi,
                      const std::string& lon_deg, const std::string& lon_min,
                      const std::string& lon_hemi);

// A six-character Maidenhead locator ("JO89xi") to the centre of its sub-square, as the
// window's fields show it. Nothing unless it has six characters: field letters A to R, two
// digits, sub-square letters A to X (either case).
struct MaidenheadPosition {
  std::string locator;  // normalised: "JO89xi"
  std::string lat_deg, lat_min, lat_hemi;
  std::string lon_deg, lon_min, lon_hemi;
  double latitude = 0, longitude = 0;  // signed decimal degrees
};
std::optional<MaidenheadPosition> FromMaidenhead(std::string_view locator);

// The receiver position's text form ("46°57'N", "118°04'W", "5°3'N") in signed decimal degrees.
double LatitudeFromText(std::string_view text);
double LongitudeFromText(std::string_view text);

}  // namespace kestrin
