// Test main of the UI tests: Qt on its offscreen platform, unless a test run asks for X11.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "app/ui/app_font.h"

int main(int argc, char** argv) {
  // Test discovery runs this binary too, so the platform is set before anything else.
  if (!std::getenv("KESTRIN_TEST_X11")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  kestrin::ApplyApplicationFont();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
