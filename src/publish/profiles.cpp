/*
 * Reads profiles.txt as a field list into items and writes it back the same way. Shown() cuts and
 * limits only a copy for display, while the edits work on every item, so a rewrite keeps what was
 * read plus the edits.
 */
#include "publish/profiles.h"

#include "base/field_list.h"

namespace kestrin {

std::string CutText(std::string_view text, size_t max) {
  if (text.size() <= max) return std::string(text);
  // Steps back over UTF-8 continuation bytes (10xxxxxx) so the cut lands before a lead byte: "aé"
  // (3 bytes) cut to 2 stops at 1, giving "a".
  size_t keep = max;
  while (keep > 0 && (static_cast<unsigned char>(text[keep]) & 0xC0) == 0x80) --keep;
  return std::string(text.substr(0, keep));
}

ProfilesFile ReadProfilesFile(std::string_view text) {
  ProfilesFile f;
  FieldListReader r(text);
  std::string_view v;
  while (r.Next(&v)) f.items.emplace_back(v);
  return f;
}

std::string ProfilesFileText(const ProfilesFile& file) {
  std::string out;
  FieldListWriter w(&out);
  for (const std::string& p : file.items) w.TextLine(p);
  return out;
}

std::vector<std::string> ProfilesFile::Shown() const {
  std::vector<std::string> shown;
  for (size_t i = 0; i < items.size() && i < kMaxProfiles; ++i) {
    shown.push_back(CutText(items[i], kMaxProfileLength));
  }
  return shown;
}

void ProfilesFile::ChooseFirst(size_t shown_index) {
  // at() throws std::out_of_range past the end; the copy stays valid while items is rebuilt.
  const std::string chosen = items.at(shown_index);
  std::vector<std::string> out = {chosen};
  for (const std::string& p : items) {
    if (!p.empty() && p != chosen) out.push_back(p);
  }
  items = std::move(out);
}

void ProfilesFile::Replace(const std::string& former, const std::string& edited) {
  std::vector<std::string> out;
  for (const std::string& p : items) {
    if (p != former) out.push_back(p);
  }
  if (!edited.empty()) out.push_back(edited);
  items = std::move(out);
}

// A place past the end is ignored.
void ProfilesFile::Remove(size_t shown_index) {
  if (shown_index < items.size())
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(shown_index));
}

std::string ProfileCountText(size_t count) {
  return count == 1 ? "1 Entry" : std::to_string(count) + " Entries";
}

}  // namespace kestrin
