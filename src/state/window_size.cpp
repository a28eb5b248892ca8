/*
 * Writes and reads view.txt's lines through FieldListWriter and FieldListReader. The size line
 * holds three integers and is rejected whole unless every one parses and lies in its range. The
 * view text adds a second line with the strips flag, where anything but exactly 1 reads as off, so
 * a damaged or missing line costs only its own value.
 */
#include "state/window_size.h"

#include "base/field_list.h"

namespace kestrin {

namespace {

constexpr long long kLargest = 16384;

}  // namespace

std::string WindowSizeText(const WindowSize& size) {
  std::string out;
  FieldListWriter w(&out);
  w.Integer(size.width);
  w.Integer(size.height);
  w.Integer(size.maximised ? 1 : 0);
  w.EndRecord();
  return out;
}

std::optional<WindowSize> ReadWindowSize(std::string_view line, int least_width, int least_height) {
  FieldListReader r(line);
  long long v[3] = {};
  std::string_view value;
  for (long long& n : v) {
    if (!r.Next(&value) || !ParseInteger(value, &n)) return std::nullopt;
  }
  // A fourth value makes the whole line invalid rather than being ignored.
  if (r.Next(&value)) return std::nullopt;  // more than the three
  if (v[0] < least_width || v[0] > kLargest || v[1] < least_height || v[1] > kLargest ||
      (v[2] != 0 && v[2] != 1)) {
    return std::nullopt;
  }
  return WindowSize{static_cast<int>(v[0]), static_cast<int>(v[1]), v[2] == 1};
}

std::string ViewSettingsText(const ViewSettings& view) {
  // Without a size, an empty first line keeps the strips flag on the second line; that empty line
  // reads back as no size.
  std::string out = view.window ? WindowSizeText(*view.window) : std::string("\r\n");
  FieldListWriter w(&out);
  w.Integer(view.sun_strips ? 1 : 0);
  w.EndRecord();
  return out;
}

ViewSettings ReadViewSettings(std::string_view text, int least_width, int least_height) {
  ViewSettings view;
  FieldListReader lines(text);
  std::string_view line;
  if (lines.NextLine(&line)) view.window = ReadWindowSize(line, least_width, least_height);
  long long on = 0;
  if (lines.NextLine(&line) && ParseInteger(line, &on) && on == 1) view.sun_strips = true;
  return view;
}

}  // namespace kestrin
