/*
 * Checks RunFileRewriter, which replaces a file's content through writes made in pieces and
 * reports on Close whether all of it reached the disk. The cases cover new content shorter, longer
 * and empty against the old, a file that did not exist, and a write that fails midway, after which
 * the file must be empty rather than a mix of old and new bytes.
 */
#include "base/run_file_rewriter.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <string>

#include "base/file_util.h"
#include "support/temp_folder.h"

namespace kestrin {
namespace {

TEST(RunFileRewriter, TheNewContentReplacesTheOldWhateverTheLengths) {
  testing::TempFolder dir;
  const auto path = dir.path() / "drmplot.txt";
  struct Case {
    std::string before, after;
  };
  const Case cases[] = {
      {"a long day of rows\r\nand more rows\r\n", "short\r\n"},
      {"short\r\n", "a long day of rows\r\nand more rows\r\n"},
      {"rows\r\n", ""},
  };
  // Each case writes its two halves; shorter new content must not leave old bytes at the end.
  for (const Case& c : cases) {
    ASSERT_TRUE(WriteFileAtomic(path, c.before));
    RunFileRewriter out(path);
    out.Write(c.after.substr(0, c.after.size() / 2));
    out.Write(c.after.substr(c.after.size() / 2));
    EXPECT_TRUE(out.Close());
    EXPECT_EQ(*ReadWholeFile(path), c.after);
  }
  RunFileRewriter missing(dir.path() / "new.txt");
  missing.Write("rows\r\n");
  EXPECT_TRUE(missing.Close());
  EXPECT_EQ(*ReadWholeFile(dir.path() / "new.txt"), "rows\r\n");
}

TEST(RunFileRewriter, AFailedWriteLeavesTheFileEmptyNotHalfOldHalfNew) {
  testing::TempFolder dir;
  const auto path = dir.path() / "drmplot.txt";
  ASSERT_TRUE(WriteFileAtomic(path, std::string(100, 'o')));
  // A size limit for files makes the write beyond 60 bytes fail, as a full disk would.
  rlimit old_limit{};
  // The old limit is kept so it can be put back before the file is read.
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  // SIGXFSZ is ignored so going over the limit makes the write fail instead of ending the test
  // process.
  auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old_limit;
  // 60 bytes: the first 40-byte write fits, the second would reach 80 and fails.
  small.rlim_cur = 60;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  RunFileRewriter out(path);
  out.Write(std::string(40, 'n'));
  out.Write(std::string(40, 'n'));
  // ok() is already false after the failed write, before Close.
  EXPECT_FALSE(out.ok());
  EXPECT_FALSE(out.Close());
  ::setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_EQ(*ReadWholeFile(path), "");
}

}  // namespace
}  // namespace kestrin
