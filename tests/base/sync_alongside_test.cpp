#include "base/sync_alongside.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "base/file_util.h"
#include "support/temp_folder.h"

namespace kestrin {
namespace {

TEST(SyncAlongside, FlushesWhileTheWriterGoesOnAndRemembersAFlushThatFailed) {
  testing::TempFolder dir;
  const auto path = dir.path() / "large.txt";
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  {
    SyncAlongside sync(f);
    const std::string block(1 << 16, 'x');
    for (int k = 0; k < 64; ++k) {
      ASSERT_EQ(std::fwrite(block.data(), 1, block.size(), f), block.size());
      ASSERT_EQ(std::fflush(f), 0);
      sync.Take();  // many asks while one flush runs: they are covered, none is lost
    }
    EXPECT_TRUE(sync.Finish());
    EXPECT_TRUE(sync.Finish());  // finishing twice (as the destructor does) is harmless
  }
  std::fclose(f);
  EXPECT_EQ(ReadWholeFile(path)->size(), 64u << 16);

  // A pipe cannot be flushed to a disk: the failure stands at the end.
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  std::FILE* pipe_end = ::fdopen(ends[1], "wb");
  ASSERT_NE(pipe_end, nullptr);
  {
    SyncAlongside sync(pipe_end);
    sync.Take();
    EXPECT_FALSE(sync.Finish());
  }
  std::fclose(pipe_end);
  ::close(ends[0]);
}

}  // namespace
}  // namespace kestrin
