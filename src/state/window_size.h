#pragma once
// view.txt: what the user made of the main window beyond the settings file's 43 values, kept
// when the program ends and taken back at the next start: its size (pixels at scale 1) and
// whether it was maximised, and whether the day-and-night strips are on. A missing or damaged
// line gives the first size, or the strips off, as at the first start.

#include <optional>
#include <string>
#include <string_view>

namespace kestrin {

struct WindowSize {
  int width = 0;
  int height = 0;
  bool maximised = false;
  bool operator==(const WindowSize&) const = default;
};

// Three values on one line: width, height, 1 for maximised (else 0).
std::string WindowSizeText(const WindowSize& size);
// None for anything else than three whole numbers with a size from the first size
// (`least_width` x `least_height`) to 16384 pixels and a flag of 0 or 1.
std::optional<WindowSize> ReadWindowSize(std::string_view line, int least_width, int least_height);

struct ViewSettings {
  std::optional<WindowSize> window;
  bool sun_strips = false;
};
// Two lines: the window's size, then 1 for the strips on (else 0).
std::string ViewSettingsText(const ViewSettings& view);
ViewSettings ReadViewSettings(std::string_view text, int least_width, int least_height);

}  // namespace kestrin
