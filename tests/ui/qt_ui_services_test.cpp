/*
 * Checks the Qt implementation of UiServices against the real system: text conversion between
 * program bytes and Qt strings, starting an external program, and the per-folder instance lock.
 */
#include "app/ui/qt_ui_services.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <filesystem>

#include "support/temp_folder.h"

namespace kestrin {
namespace {

TEST(QtUiServices, DisplayTextReadsUtf8AndFallsBackToWindows1252) {
  // The same text in two byte encodings must display identically, and ProgramText turns a Qt
  // string back into UTF-8 bytes.
  EXPECT_EQ(DisplayText("52\xC2\xB0"
                        "31'N"),
            QString::fromUtf8("52°31'N"));
  EXPECT_EQ(DisplayText("52\xB0"
                        "31'N"),
            QString::fromUtf8("52°31'N"));
  EXPECT_EQ(DisplayText("Radio \x93X\x94"), QString::fromUtf8("Radio “X”"));
  EXPECT_EQ(ProgramText(QString::fromUtf8("Zürich")), "Z\xC3\xBCrich");
}

TEST(QtUiServices, StartsAProgramInItsFolderWithoutAShell) {
  testing::TempFolder dir;
  QtUiServices ui;
  std::string cwd = QDir::currentPath().toStdString();
  // A shell would expand the star; without one the file is named literally.
  ASSERT_TRUE(ui.StartProgram("touch", {"made*by;start"}, dir.path().string() + "/"));
  QElapsedTimer t;
  t.start();
  // The file may appear only after StartProgram returns, so the test polls for up to five seconds
  // while processing Qt events.
  while (!std::filesystem::exists(dir / "made*by;start") && t.elapsed() < 5000) {
    QCoreApplication::processEvents();
  }
  EXPECT_TRUE(std::filesystem::exists(dir / "made*by;start"));
  // Starting a program in a folder must not change this process's working directory.
  EXPECT_EQ(QDir::currentPath().toStdString(), cwd);
  EXPECT_FALSE(ui.StartProgram("/nonexistent/program", {}, dir.path().string()));
}

TEST(QtUiServices, OneInstanceLockPerFolder) {
  testing::TempFolder dir;
  std::string lock = (dir / "kestrin.lock").string();
  QtUiServices first, second;
  EXPECT_EQ(first.AcquireInstanceLock(lock), InstanceLock::kAcquired);
  // A second QtUiServices in the same process is refused the same lock file, and a path in a
  // missing folder reports the folder as unwritable.
  EXPECT_EQ(second.AcquireInstanceLock(lock), InstanceLock::kAnotherCopyRuns);
  EXPECT_EQ(second.AcquireInstanceLock((dir / "no/such/folder/kestrin.lock").string()),
            InstanceLock::kFolderNotWritable);
}

}  // namespace
}  // namespace kestrin
