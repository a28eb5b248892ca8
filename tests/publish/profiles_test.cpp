/*
 * Checks how a profiles list orders, de-duplicates, replaces and removes entries, and that reading
 * and writing the file keeps every entry while the shown list is capped.
 */
#include "publish/profiles.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

ProfilesFile Five() {
  ProfilesFile f;
  f.items = {"one", "two", "three", "four", "five"};
  return f;
}

TEST(Profiles, TheChosenMovesToTheTopAndCopiesGo) {
  ProfilesFile f = Five();
  // Index 2, "three", goes to the front; the rest keep their order.
  f.ChooseFirst(2);
  EXPECT_EQ(f.items, (std::vector<std::string>{"three", "one", "two", "four", "five"}));
  ProfilesFile twice;
  twice.items = {"a", "b", "", "a"};
  // Choosing the second "a" also drops the empty entry and the earlier copy, leaving two items.
  twice.ChooseFirst(3);
  EXPECT_EQ(twice.items, (std::vector<std::string>{"a", "b"}));
}

TEST(Profiles, SameReplacesEveryCopyOnceAndRemoveTakesOne) {
  ProfilesFile f;
  f.items = {"x", "old", "y", "old"};
  // Both copies of "old" go and a single "new" is appended at the end; replacing with an empty
  // string only removes.
  f.Replace("old", "new");
  EXPECT_EQ(f.items, (std::vector<std::string>{"x", "y", "new"}));
  f.Replace("x", "");
  EXPECT_EQ(f.items, (std::vector<std::string>{"y", "new"}));
  f.Remove(0);
  EXPECT_EQ(f.items, std::vector<std::string>{"new"});
  EXPECT_EQ(ProfileCountText(1), "1 Entry");
  EXPECT_EQ(ProfileCountText(0), "0 Entries");
  EXPECT_EQ(ProfileCountText(12), "12 Entries");
}

TEST(Profiles, TheListShowsAHundredButARewriteLosesNothing) {
  std::string text;
  // 500 numbered profiles, one of 200 characters and one of raw bytes make 502 entries, more than
  // the shown cap.
  for (int i = 0; i < 500; ++i) text += "\"profile " + std::to_string(i) + "\"\r\n";
  text += "\"" + std::string(200, 'w') + "\"\r\n";
  text += "\"bin\x01\xFF\xFE\"\r\n";
  ProfilesFile f = ReadProfilesFile(text);
  ASSERT_EQ(f.Shown().size(), kMaxProfiles);
  EXPECT_EQ(f.items.size(), 502u);
  EXPECT_EQ(ProfilesFileText(f), text);  // read and written back unchanged
  // Choosing entry 99 reorders the full list, not only the shown part, so nothing past the cap is
  // lost.
  f.ChooseFirst(99);
  EXPECT_EQ(f.items.size(), 502u);
  EXPECT_EQ(f.items[0], "profile 99");
  EXPECT_EQ(f.items[501], "bin\x01\xFF\xFE");

  // A long profile shows cut to 95 characters, between characters.
  ProfilesFile wide;
  std::string accents;
  for (int i = 0; i < 60; ++i) accents += "\xC3\xA9";
  wide.items = {accents};
  // 60 two-byte pairs make 120 bytes; a cut at 95 bytes would split a pair, so the shown text
  // stops at 94.
  EXPECT_EQ(wide.Shown()[0].size(), 94u);
  // A quote typed into a profile cannot split the file.
  ProfilesFile quoted;
  quoted.Add("my \"best\" antenna");
  EXPECT_EQ(ReadProfilesFile(ProfilesFileText(quoted)).items.size(), 1u);
}

}  // namespace
}  // namespace kestrin
