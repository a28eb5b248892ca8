// The "Sun" switch: off at first start, the strips drawn on the plot when on, with their key,
// and taken away when off; the distance label tells the day in words.
#include "geo/sun_strips.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>

#include "plot/ui/image_canvas.h"
#include "plot/ui/plot_area.h"
#include "stats/ui/error_log.h"
#include "support/main_window_harness.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"

namespace kestrin {
namespace {

using testing::MainWindowHarness;
using testing::ScriptedUi;
using testing::TempFolder;

QColor StripColour(MainWindowHarness& h, int strip) {
  const ImageCanvas& canvas = h.parts().plot_area->canvas();
  return canvas.ColourAt(6800, kSunStripY[strip]);
}

bool IsSunColour(const QColor& c) {
  for (Rgb s : {colours::kSunDay, colours::kSunTwilight, colours::kSunNight}) {
    if (c == QColor(s.r, s.g, s.b)) return true;
  }
  return false;
}

TEST(SunStrips, TheSwitchDrawsTheStripsWithTheirKeyAndTakesThemAway) {
  TempFolder dir;
  testing::WriteErrorLogs(dir);  // 18:00 to 19:04
  ScriptedUi ui;
  MainWindowHarness h(dir, ui);
  h.OpenAndSelect(0, false);
  QCheckBox* sun = h.window().findChild<QCheckBox*>("CheckSun");
  ASSERT_NE(sun, nullptr);
  QLabel* key = h.parts().plot_area->findChild<QLabel*>("LabelSunKey");
  ASSERT_NE(key, nullptr);
  EXPECT_FALSE(sun->isChecked());  // off at first start: the plot as it always was
  EXPECT_FALSE(IsSunColour(StripColour(h, 2)));
  EXPECT_FALSE(key->isVisible());

  sun->click();
  EXPECT_TRUE(IsSunColour(StripColour(h, 2)));
  EXPECT_TRUE(key->isVisible());
  // The listener's day in words beside the distance.
  EXPECT_NE(h.Control<QLabel>("Label92")->toolTip().indexOf("Sun at RX:"), -1);

  sun->click();
  EXPECT_FALSE(IsSunColour(StripColour(h, 2)));
  EXPECT_FALSE(key->isVisible());
  EXPECT_TRUE(h.Control<QLabel>("Label92")->toolTip().isEmpty());
}

}  // namespace
}  // namespace kestrin
