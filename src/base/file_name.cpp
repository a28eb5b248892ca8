#include "base/file_name.h"

#include <array>
#include <cctype>

namespace kestrin {

namespace {

bool Refused(unsigned char c) {
  if (c < 0x20 || c == 0x7F) return true;
  switch (c) {
    case '/':
    case '\\':
    case '<':
    case '>':
    case ':':
    case '"':
    case '|':
    case '?':
    case '*':
      return true;
    default:
      return false;
  }
}

// Windows opens a device for these names whatever follows the first dot.
bool IsDeviceName(std::string_view stem) {
  static const std::array<std::string_view, 22> kDevices = {
      "CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7",
      "COM8", "COM9", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9"};
  for (std::string_view d : kDevices) {
    if (stem.size() != d.size()) continue;
    bool same = true;
    for (size_t i = 0; i < d.size() && same; ++i) {
      same = std::toupper(static_cast<unsigned char>(stem[i])) == d[i];
    }
    if (same) return true;
  }
  return false;
}

// Cuts `name` to at most `max` bytes without splitting a UTF-8 character, keeping its
// extension (from the last dot) when that is short.
std::string CutToLength(const std::string& name, size_t max) {
  if (name.size() <= max) return name;
  size_t dot = name.rfind('.');
  std::string ext = dot != std::string::npos && name.size() - dot <= 16 ? name.substr(dot) : "";
  size_t keep = max - ext.size();
  // Back up over UTF-8 continuation bytes so the cut falls between characters.
  while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
  return name.substr(0, keep) + ext;
}

// The rules that hold for the whole name, once it has its length.
std::string Tidied(std::string out) {
  // No two dots in a row: neither "." nor ".." nor anything that reads as a way up.
  for (size_t i = 1; i < out.size(); ++i) {
    if (out[i] == '.' && out[i - 1] == '.') out[i] = '_';
  }
  if (out.empty() || out == ".") return "_";
  // Windows drops a trailing blank or dot, so the name it opens would be another.
  if (out.back() == ' ' || out.back() == '.') out.back() = '_';
  size_t dot = out.find('.');
  if (IsDeviceName(std::string_view(out).substr(0, dot))) out = "_" + out;
  return out;
}

// 240 bytes leave room for what is added to a name on the way to the disk (".new" of an
// atomic write, ".png").
constexpr size_t kMaxNameBytes = 240;

}  // namespace

std::string SafeFileName(std::string_view name) {
  std::string out(name);
  for (char& c : out) {
    if (Refused(static_cast<unsigned char>(c))) c = '_';
  }
  // Cut first, then tidy: a cut can join a dot to the extension's ("a..png") or end the
  // stem in one.
  out = Tidied(CutToLength(out, kMaxNameBytes));
  // The device name's "_" can be the one byte too many.
  if (out.size() > kMaxNameBytes) out = Tidied(CutToLength(out, kMaxNameBytes));
  return out;
}

}  // namespace kestrin
