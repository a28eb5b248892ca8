#include "base/app_folder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <system_error>

#include "support/temp_folder.h"

namespace kestrin {
namespace {

TEST(AppFolder, TheLampsLookAtTheStartOfALibraryOfAnySize) {
  testing::TempFolder dir;
  AppFolder folder(dir.path());
  dir.Write("compress.txt", "\"FREQ/MODE/QAM PL:ABH\",\"DATE\"\r\n");
  // A library far larger than memory (a sparse file): only its start is read.
  std::error_code ec;
  std::filesystem::resize_file(dir / "compress.txt", std::uintmax_t{1} << 40, ec);
  if (ec) GTEST_SKIP() << "no sparse files here";
  EXPECT_TRUE(FileHasFirstValue(folder, "compress.txt"));
  dir.Write("DreamLogHeaders.txt", "\r\n\">>>>\"\r\n");
  EXPECT_FALSE(FileHasFirstValue(folder, "DreamLogHeaders.txt"));
  EXPECT_FALSE(FileHasFirstValue(folder, "missing.txt"));
}

}  // namespace
}  // namespace kestrin
