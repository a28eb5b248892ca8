// The folders of src/ stand on floors: a file includes from its own floor or below. The table
// and its few exceptions are DESIGN.md's; this test holds the code to them, so an include that
// climbs fails the build's tests instead of creeping in.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace kestrin {
namespace {

namespace fs = std::filesystem;

// Lowest first; folders on one floor may include each other.
const std::map<std::string, int> kFloors = {
    {"base", 0},    {"state", 1}, {"logs", 2},  {"schedule", 3}, {"plot", 4}, {"receivers", 5},
    {"publish", 6}, {"geo", 6},   {"stats", 6}, {"annotate", 6}, {"app", 7},  {"main.cpp", 8},
};

// Includes that climb on purpose, each from a handler (a ui/ file) and each said in DESIGN.md.
struct Exception {
  std::string from;  // folder/ui
  std::string to;    // folder
};
const std::vector<Exception> kExceptions = {
    {"logs/ui", "plot"},       // the selection writes the shared panel and reads the plot state
    {"logs/ui", "receivers"},  // the update and the list ask the chosen log source
    {"plot/ui", "receivers"},  // the plot asks the chosen log source for its passes
};

struct Include {
  std::string file, line, from, to;
};

// Every include of src/ that names another folder of src/.
std::vector<Include> FolderIncludes(const fs::path& src) {
  std::vector<Include> out;
  const std::regex include(R"re(^\s*#\s*include\s*"([a-z_]+)/)re");
  for (const auto& e : fs::recursive_directory_iterator(src)) {
    if (!e.is_regular_file()) continue;
    const fs::path rel = fs::relative(e.path(), src);
    const std::string ext = rel.extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    auto part = rel.begin();
    const std::string folder = rel.has_parent_path() ? part->string() : rel.string();
    std::string from = folder;
    if (rel.has_parent_path() && std::next(part) != rel.end() &&
        std::next(part)->string() == "ui") {
      from += "/ui";
    }
    std::ifstream in(e.path());
    std::string line;
    while (std::getline(in, line)) {
      std::smatch m;
      if (!std::regex_search(line, m, include) || m[1] == folder) continue;
      out.push_back({rel.string(), line, from, m[1]});
    }
  }
  return out;
}

TEST(IncludeFloors, NoIncludeClimbsButTheNamedExceptions) {
  const fs::path src(KESTRIN_SOURCE_DIR);
  const std::vector<Include> includes = FolderIncludes(src);
  ASSERT_GT(includes.size(), 100u);  // the tree was found
  std::set<std::pair<std::string, std::string>> used;
  for (const Include& i : includes) {
    const std::string folder = i.from.substr(0, i.from.find('/'));
    ASSERT_TRUE(kFloors.count(folder)) << i.file << ": a folder the table has no floor for";
    ASSERT_TRUE(kFloors.count(i.to)) << i.file << ": " << i.line;
    if (kFloors.at(i.to) <= kFloors.at(folder)) continue;
    bool allowed = false;
    for (const Exception& x : kExceptions) {
      if (x.from == i.from && x.to == i.to) {
        allowed = true;
        used.insert({x.from, x.to});
      }
    }
    EXPECT_TRUE(allowed) << i.file << " climbs from floor " << kFloors.at(folder) << " to " << i.to
                         << " (floor " << kFloors.at(i.to) << "): " << i.line;
  }
  // An exception nothing needs any more goes from the table and from DESIGN.md.
  for (const Exception& x : kExceptions) {
    EXPECT_TRUE(used.count({x.from, x.to})) << x.from << " -> " << x.to << " is no longer used";
  }
}

}  // namespace
}  // namespace kestrin
