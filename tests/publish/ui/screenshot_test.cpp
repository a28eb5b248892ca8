#include "publish/screenshot.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>
#include <filesystem>

#include "app/ui/main_window_parts.h"
#include "base/ui/controls.h"
#include "publish/png_file.h"
#include "publish/ui/screenshot_handler.h"
#include "state/settings_store.h"
#include "stats/ui/error_log.h"
#include "support/main_window_harness.h"
#include "support/scripted_ui.h"
#include "support/started_window.h"
#include "support/temp_folder.h"

namespace kestrin {
namespace {

namespace fs = std::filesystem;
using testing::MainWindowHarness;
using testing::ScriptedUi;
using testing::TempFolder;

class ScreenshotTest : public testing::StartedWindow {
 protected:
  void SetUp() override {
    Start([](const TempFolder& d) {
      testing::WriteErrorLogs(d);
    });  // 7440 kHz, 2026-03-01 from 18:00
    SetNickname("Nick");
  }
  void SetNickname(const std::string& nickname) {
    h->settings().Set(Settings::kNickname, nickname, true);
  }
  void Press() { h->Control<QPushButton>("Command16")->click(); }
  fs::path Png() {
    return dir / "screenshots" /
           ScreenshotName("7440", "2026-03-01", h->parts().plot.axis_start,
                          h->parts().plot.axis_end, "Nick");
  }
  std::vector<std::string> Titles() {
    std::vector<std::string> titles;
    for (const auto& m : ui.messages) titles.push_back(m.title);
    return titles;
  }
};

TEST_F(ScreenshotTest, ThePlotWindowIsSavedAsAPngWithItsComposedName) {
  EXPECT_EQ(Png().filename().string().substr(0, 17), "7440-260301-1800-");
  Press();
  ASSERT_TRUE(fs::exists(Png())) << Png();
  EXPECT_TRUE(PngOpens(Png()));
  QImage image(QString::fromStdString(Png().string()));
  EXPECT_EQ(image.width(), h->window().width());
  EXPECT_FALSE(fs::exists(dir / "screenshots" / "temp.bmp"));
  EXPECT_FALSE(fs::exists(dir / "screenshots" / "temp.png"));
  ASSERT_EQ(ui.sounds.size(), 1u);
  EXPECT_EQ(fs::path(ui.sounds[0]).filename(), "click.wav");
  // No site was found: the azimuth question, answered Yes, then the alert.
  ASSERT_EQ(Titles(), (std::vector<std::string>{"  Forgot Azimuth?", "Kestrin"}));
  EXPECT_NE(ui.messages[1].text.find(Png().string()), std::string::npos);

  // Cropped: the buttons on the right stay out of the picture.
  h->settings().SetNumber(Settings::kScreenshotMode, 0);
  ui.message_answers = {MsgAnswer::kYes};  // overwrite
  Press();
  EXPECT_EQ(QImage(QString::fromStdString(Png().string())).width(), ui::Px(13800));
}

TEST_F(ScreenshotTest, NoFileWithoutNicknameOrWhenTheUserSaysNo) {
  // An azimuth question answered No.
  ui.message_answers = {MsgAnswer::kNo};
  Press();
  EXPECT_FALSE(fs::exists(Png()));

  // The nickname never set: nothing written, even after the azimuth question's Yes.
  SetNickname(kUnsetNickname);
  ui.messages.clear();
  Press();
  EXPECT_EQ(Titles(), (std::vector<std::string>{"  Forgot Azimuth?", " NICKNAME NOT FOUND"}));
  EXPECT_FALSE(fs::exists(dir / "screenshots" /
                          ScreenshotName("7440", "2026-03-01", h->parts().plot.axis_start,
                                         h->parts().plot.axis_end, kUnsetNickname)));

  // The same screenshot again: No keeps the first file as it was.
  SetNickname("Nick");
  Press();
  ASSERT_TRUE(fs::exists(Png()));
  dir.Write(fs::relative(Png(), dir.path()).string(), "the first one");
  ui.messages.clear();
  ui.message_answers = {MsgAnswer::kNo};
  Press();
  EXPECT_EQ(Titles(), (std::vector<std::string>{"  Screen Shots"}));
  EXPECT_EQ(dir.Read(fs::relative(Png(), dir.path()).string()), "the first one");
  ui.message_answers = {MsgAnswer::kYes};
  Press();
  EXPECT_TRUE(PngOpens(Png()));
}

// Advice a Linux user can follow: the library's package, not a Windows DLL or folder.
void ExpectNoWindowsAdvice(const std::string& text) {
  for (const char* windows : {".dll", ".exe", "C:\\", "Windows 7", "desktop composition"}) {
    EXPECT_EQ(text.find(windows), std::string::npos) << text;
  }
}

TEST_F(ScreenshotTest, AFailedOrBlankPictureIsToldWithAdviceForThisSystem) {
  // FreeImage cannot write its PNG (a folder stands where it goes): the bitmap is kept.
  fs::create_directories(dir / "screenshots" / "temp.png");
  Press();
  ASSERT_EQ(Titles().back(), "  Screen Shots");
  const std::string no_png = ui.messages.back().text;
  EXPECT_NE(no_png.find("libfreeimage3"), std::string::npos) << no_png;
  EXPECT_NE(no_png.find("Screenshot saved as temp.bmp"), std::string::npos);
  ExpectNoWindowsAdvice(no_png);
  EXPECT_TRUE(fs::exists(dir / "screenshots" / "temp.bmp"));
  EXPECT_FALSE(fs::exists(Png()));
  fs::remove(dir / "screenshots" / "temp.png");

  // A window with nothing painted makes a blank picture.
  std::vector<QWidget*> hidden;
  for (QWidget* child : h->window().findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (child->isVisible()) {
      child->hide();
      hidden.push_back(child);
    }
  }
  ui.messages.clear();
  Press();
  for (QWidget* child : hidden) child->show();
  ASSERT_FALSE(ui.messages.empty());
  const std::string blank = ui.messages.back().text;
  EXPECT_EQ(blank.substr(0, 22), "The Screenshot failed!");
  EXPECT_NE(blank.find("make a new Screenshot"), std::string::npos);
  ExpectNoWindowsAdvice(blank);
}

TEST_F(ScreenshotTest, DreamIsDumpedOnlyAtTheDumpTimeOrWithTheAutoPlotsScreenshots) {
  MainWindowParts& p = h->parts();
  const fs::path dump =
      dir / "screenshots" /
      DreamDumpName("7440", "2026-03-01", "18:00", p.plot.last_mode, p.plot.axis_end);
  p.screenshots->DreamDump(false);  // a new mode, but the auto plot's screenshots are off
  EXPECT_EQ(ui.beeps, 0);
  EXPECT_FALSE(fs::exists(dump));

  p.screenshots->DreamDump(true);
  EXPECT_EQ(ui.beeps, 1);
  EXPECT_TRUE(PngOpens(dump)) << dump;
  EXPECT_FALSE(fs::exists(dir / "screenshots" / "temp.bmp"));
  EXPECT_TRUE(h->window().isVisible());  // back after stepping aside
  EXPECT_TRUE(ui.messages.empty());      // a dump runs unattended
}

}  // namespace
}  // namespace kestrin
