#pragma once
// A position as its six boxes hold it: latitude degrees, minutes and N/S, longitude degrees,
// minutes and E/W.

#include <string>

namespace kestrin {

enum class PositionField { kLatDeg, kLatMin, kLatHemi, kLonDeg, kLonMin, kLonHemi };

struct PositionTexts {
  std::string lat_deg, lat_min, lat_hemi;
  std::string lon_deg, lon_min, lon_hemi;

  bool operator==(const PositionTexts&) const = default;
};

}  // namespace kestrin
