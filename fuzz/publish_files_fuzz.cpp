// The publishing windows' files: profiles.txt (every item kept by a rewrite, also those the
// lists do not show), twitteraddress.txt and customtweet.txt, each read and written back.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "publish/profiles.h"
#include "publish/tweets.h"

using kestrin::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  const kestrin::ProfilesFile profiles = kestrin::ReadProfilesFile(text);
  const std::vector<std::string> shown = profiles.Shown();
  Check(shown.size() <= 100 && shown.size() <= profiles.items.size());
  for (const std::string& s : shown) Check(s.size() <= 95);
  // A rewrite keeps every item, and reads back as itself.
  const std::string rewritten = kestrin::ProfilesFileText(profiles);
  const kestrin::ProfilesFile again = kestrin::ReadProfilesFile(rewritten);
  Check(again.items.size() == profiles.items.size());
  Check(kestrin::ProfilesFileText(again) == rewritten);
  if (!shown.empty()) {
    kestrin::ProfilesFile chosen = profiles;
    chosen.ChooseFirst(shown.size() - 1);
    Check(chosen.items.empty() || chosen.items.front() == profiles.items[shown.size() - 1]);
  }
  kestrin::CutText(text, size % 97);

  const std::string address = kestrin::ReadTwitterAddress(text);
  Check(kestrin::ReadTwitterAddress(kestrin::TwitterAddressRecord(address)) == address ||
        address.find_first_of("\"\r\n") != std::string::npos);
  kestrin::TwitterAddressUsable(address);

  const kestrin::CustomHashtags tags = kestrin::ReadCustomHashtags(text);
  const std::string record = kestrin::CustomHashtagsRecord(tags);
  Check(kestrin::CustomHashtagsRecord(kestrin::ReadCustomHashtags(record)) == record);
  for (const std::string& caption : tags.captions) kestrin::HashtagAddable(caption);
  kestrin::HashtagText(text);
  kestrin::ForumFrequency(text);
  return 0;
}
