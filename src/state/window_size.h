#pragma once
// window.txt: the main window's size (pixels at scale 1) and whether it was maximised, kept
// beside the settings file when the program ends and taken back at the next start. The
// settings file's 43 values have no place for them; a missing or damaged window.txt gives the
// window's first size.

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
std::optional<WindowSize> ReadWindowSize(std::string_view text, int least_width, int least_height);

}  // namespace kestrin
