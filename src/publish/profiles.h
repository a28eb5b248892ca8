#pragma once
// profiles.txt: one receiver and antenna profile a line, a quoted text each, the one in use
// first. The lists show the first 100 profiles, each cut to 95 characters; a rewrite keeps
// every item of the file, also those the lists do not show, so nothing written by hand is lost.

#include <string>
#include <string_view>
#include <vector>

namespace kestrin {

inline constexpr size_t kMaxProfiles = 100;
inline constexpr size_t kMaxProfileLength = 95;
inline constexpr size_t kMaxNicknameLength = 10;

struct ProfilesFile {
  std::vector<std::string> items;  // every item of the file, as written

  // What the lists show: the first 100 items, each cut to 95 characters.
  std::vector<std::string> Shown() const;
  // The profile at a place of the shown list (the whole item).
  const std::string& At(size_t shown_index) const { return items.at(shown_index); }

  // A profile chosen: it first, then every other non-empty profile in order, without copies
  // of it.
  void ChooseFirst(size_t shown_index);
  // "&Same": every entry equal to `former` goes, and `edited` (when not empty) is added last.
  void Replace(const std::string& former, const std::string& edited);
  // "&Remove": the entry at that place of the list goes.
  void Remove(size_t shown_index);
  void Add(const std::string& profile) { items.push_back(profile); }
};

ProfilesFile ReadProfilesFile(std::string_view text);
std::string ProfilesFileText(const ProfilesFile& file);

// "1 Entry", "0 Entries", "7 Entries".
std::string ProfileCountText(size_t count);

// A text cut to at most `max` bytes without splitting a UTF-8 character.
std::string CutText(std::string_view text, size_t max);

}  // namespace kestrin
