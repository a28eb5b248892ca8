/*
 * Exercises the settings file from creation to the exit rewrite. EnsureSettingsFile writes a
 * 48-value default file only when none exists, and LoadSettings parses it into Settings, replacing
 * bad or missing values with fallbacks. RewriteSettingsPartial writes a 28-value file through the
 * scratch file kestrin.tmp, and RewriteSettingsAtExit writes 43 values, appending the ExitFigures
 * and correcting some values. SettingsStore keeps the working copy in memory apart from what the
 * file holds, calls its OnChanged callback on each load or set, and skips rewrites that would not
 * change the file.
 */
#include "state/settings.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/app_folder.h"
#include "base/field_list.h"
#include "base/file_util.h"
#include "state/settings_store.h"
#include "support/field_text.h"
#include "support/temp_folder.h"

namespace kestrin {
namespace {

// The top of -30 is negative on purpose: the exit rewrite must store it as 0.
ExitFigures Figures() { return ExitFigures{"About Kestrin Ver.: 1.0.0", "12/12/2026", 1500, -30}; }

TEST(Settings, NewFileHoldsFortyEightValuesAndReadsAsTheDefaults) {
  testing::TempFolder dir;
  AppFolder folder(dir.path());
  ASSERT_TRUE(EnsureSettingsFile(folder));
  std::string text = dir.Read("kestrin.ini");
  EXPECT_EQ(testing::FieldValues(text).size(), 48u);
  // The 29 characters are four CRLF-ended values, 13 + 5 + 5 + 6: the quoted unit name, two quoted
  // ones and a quoted 20.
  EXPECT_EQ(text.substr(0, 29), "\"kilometer\"\r\n\"1\"\r\n\"1\"\r\n\"20\"\r\n");
  // The CRLF on both sides makes each digit a whole value rather than part of a longer number.
  EXPECT_NE(text.find("\r\n0\r\n8\r\n1\r\n"), std::string::npos);  // 13 to 15 bare

  Settings s = LoadSettings(folder);
  EXPECT_FALSE(s.UsesMiles());
  EXPECT_EQ(s.LatitudeText(),
            "46\xC2\xB0"
            "57'N");
  EXPECT_EQ(s.LongitudeText(),
            "7\xC2\xB0"
            "26'E");
  // Degrees plus minutes over 60: 46 + 57 / 60 = 46.95.
  EXPECT_NEAR(s.LatitudeDegrees(), 46.95, 1e-9);
  EXPECT_EQ(s.PlotBackground(), 20);
  EXPECT_EQ(s.LogSource(), LogSource::kDream);
  EXPECT_EQ(s.SplashCounter(), 8);
  // A freshly created file holds 99 for both window positions, unlike a partial rewrite, which
  // leaves them out so they load as 0.
  EXPECT_EQ(s.MainWindowLeft(), 99);
  EXPECT_EQ(s.MainWindowTop(), 99);
  EXPECT_EQ(s.UpdateUrl().substr(0, 8), "https://");

  // Creating it again leaves a present file alone.
  dir.Write("kestrin.ini", "\"miles\"\r\n");
  // An existing file still counts as success, even one holding a single value.
  ASSERT_TRUE(EnsureSettingsFile(folder));
  EXPECT_EQ(dir.Read("kestrin.ini"), "\"miles\"\r\n");
}

TEST(Settings, PartialRewriteThenExitRewriteRestoresAllValues) {
  testing::TempFolder dir;
  AppFolder folder(dir.path());
  ASSERT_TRUE(EnsureSettingsFile(folder));
  Settings s = LoadSettings(folder);
  s.Set(Settings::kDistanceUnit, "miles", true);
  // Only the first 28 values are written, and the scratch file is gone once it has replaced the
  // settings file.
  ASSERT_TRUE(RewriteSettingsPartial(folder, s));
  EXPECT_EQ(testing::FieldValues(dir.Read("kestrin.ini")).size(), 28u);
  EXPECT_FALSE(std::filesystem::exists(dir / "kestrin.tmp"));

  Settings after = LoadSettings(folder);
  EXPECT_TRUE(after.UsesMiles());
  EXPECT_EQ(after.MainWindowLeft(), 0);  // absent until the exit rewrite
  EXPECT_EQ(after.MainWindowTop(), 0);

  // The exit rewrite works from the reloaded settings, so values 29 to 43 come from load fallbacks
  // and the exit figures.
  ASSERT_TRUE(RewriteSettingsAtExit(folder, after, Figures()));
  std::vector<std::string> v = testing::FieldValues(dir.Read("kestrin.ini"));
  ASSERT_EQ(v.size(), 43u);
  EXPECT_EQ(v[0], "miles");
  EXPECT_EQ(v[28], "1");
  EXPECT_EQ(v[36], "9");
  // The version and date values gain these fixed prefixes; the window left and top follow at
  // indices 39 and 40.
  EXPECT_EQ(v[37], "Version: About Kestrin Ver.: 1.0.0");
  EXPECT_EQ(v[38], "Last used on: 12/12/2026");
  EXPECT_EQ(v[39], "1500");
  EXPECT_EQ(v[40], "0");  // a negative Top is stored as 0
  EXPECT_EQ(v[41], "2000");
  EXPECT_EQ(v[42], "6000");
}

// Receiver variants 216 and 4 survive the exit rewrite while 44 becomes 0; amplitude 99 becomes 1
// while 2 survives. Positions are 1-based, hence the index position - 1 below.
TEST(Settings, ExitRewriteCorrections) {
  struct Case {
    int position;
    const char* old_value;
    const char* written;
  } cases[] = {
      {Settings::kReceiverVariant, "216", "216"}, {Settings::kReceiverVariant, "44", "0"},
      {Settings::kReceiverVariant, "4", "4"},     {Settings::kAudioAmplitude, "99", "1"},
      {Settings::kAudioAmplitude, "2", "2"},
  };
  for (const Case& c : cases) {
    testing::TempFolder dir;
    AppFolder folder(dir.path());
    // No EnsureSettingsFile here: the partial rewrite creates the file from the defaults on its
    // own.
    Settings s = Settings::Defaults();
    s.Set(c.position, c.old_value, false);
    ASSERT_TRUE(RewriteSettingsPartial(folder, s));
    ASSERT_TRUE(RewriteSettingsAtExit(folder, LoadSettings(folder), Figures()));
    EXPECT_EQ(testing::FieldValues(dir.Read("kestrin.ini"))[static_cast<size_t>(c.position - 1)],
              c.written)
        << c.position << " " << c.old_value;
  }
}

TEST(Settings, QuotedAndBareNumbersMeanTheSame) {
  testing::TempFolder dir;
  AppFolder folder(dir.path());
  // Commas separate values just as CRLF does, and a value reads the same quoted or bare.
  std::string text = "\"kilometer\",\"1\",1,\"255\"\r\n";
  dir.Write("kestrin.ini", text);
  Settings s = LoadSettings(folder);
  EXPECT_EQ(s.WarnOnExit(), 1);
  EXPECT_EQ(s.ScreenshotAlerts(), 1);
  EXPECT_EQ(s.PlotBackground(), 255);
  EXPECT_TRUE(s.Value(2).quoted);
  EXPECT_FALSE(s.Value(3).quoted);
}

TEST(Settings, BadFilesStartWithFallbacksAndAreRepairedAtExit) {
  // The length is given explicitly because the embedded zero bytes would otherwise end the string
  // early.
  const std::string binary("\x00\x01\xff\xfe\"\r\n\x7f,,,\x00\r\n", 14);
  const char* const bad_files[] = {"", "\"miles\"\r\n1\r\n", "garbage, more garbage\r\nabc\r\n"};
  std::vector<std::string> files(std::begin(bad_files), std::end(bad_files));
  files.push_back(binary);
  for (const std::string& bad : files) {
    testing::TempFolder dir;
    AppFolder folder(dir.path());
    dir.Write("kestrin.ini", bad);
    Settings s = LoadSettings(folder);
    // None of these inputs yields usable values, so each getter falls back: amplitude 1, automatic
    // Doppler on with limit 10, window left 0, the default latitude.
    EXPECT_EQ(s.AudioAmplitude(), 1);
    EXPECT_EQ(s.DopplerAuto(), 1);
    EXPECT_EQ(s.DopplerLimit(), 10);
    EXPECT_EQ(s.MainWindowLeft(), 0);
    EXPECT_EQ(s.LatitudeText(),
              "46\xC2\xB0"
              "57'N");
    // Rewriting from the fallbacks turns each damaged file into a complete 43-value file that
    // reloads with the default latitude and update URL.
    ASSERT_TRUE(RewriteSettingsAtExit(folder, s, Figures()));
    std::vector<std::string> v = testing::FieldValues(dir.Read("kestrin.ini"));
    ASSERT_EQ(v.size(), 43u);
    Settings again = LoadSettings(folder);
    EXPECT_EQ(again.Value(Settings::kRxLatDeg).text, "46");
    EXPECT_EQ(again.Value(Settings::kUpdateUrl).text, kDefaultUpdateUrl);
  }
}

TEST(Settings, LoadTimeFallbacks) {
  testing::TempFolder dir;
  AppFolder folder(dir.path());
  Settings s = Settings::Defaults();
  // A stored limit of 15 with the automatic limit off is not kept: loading turns automatic back on
  // and resets the limit with it.
  s.Set(Settings::kDopplerLimit, "15", false);
  s.Set(Settings::kDopplerAuto, "0", false);
  s.Set(Settings::kTimeZone, "-100", false);
  s.Set(Settings::kUpdateUrl, "http:", true);
  s.Set(Settings::kDistanceUnit, "Miles", true);
  ASSERT_TRUE(RewriteSettingsPartial(folder, s));
  Settings l = LoadSettings(folder);
  EXPECT_EQ(l.DopplerAuto(), 1);
  EXPECT_EQ(l.DopplerLimit(), 10);  // reset with the automatic limit
  EXPECT_EQ(l.TimeZone(), 0);       // longer than 3 characters
  EXPECT_EQ(l.UpdateUrl(), kDefaultUpdateUrl);
  EXPECT_FALSE(l.UsesMiles());                        // only "miles" means miles
  EXPECT_EQ(l.DistanceUnit(), DistanceUnit::kMiles);  // elsewhere: not "kilometer" means miles
}

// Numbers outside the known codes (7 and -1 for the log source, 44 for the variant) read as the
// Dream kinds.
TEST(Settings, MagicNumbersReadAsTheirKinds) {
  Settings s = Settings::Defaults();
  const std::pair<const char*, LogSource> sources[] = {
      {"0", LogSource::kDream},   {"1", LogSource::kSoDiRa}, {"2", LogSource::kDrmSoftwareRadio},
      {"3", LogSource::kDrmCalc}, {"7", LogSource::kDream},  {"-1", LogSource::kDream}};
  for (const auto& [text, source] : sources) {
    s.Set(Settings::kLogSource, text, false);
    EXPECT_EQ(s.LogSource(), source) << text;
  }
  const std::pair<const char*, ReceiverVariant> variants[] = {{"0", ReceiverVariant::kDream},
                                                              {"4", ReceiverVariant::kDr111},
                                                              {"216", ReceiverVariant::kGr216},
                                                              {"44", ReceiverVariant::kDream}};
  for (const auto& [text, variant] : variants) {
    s.Set(Settings::kReceiverVariant, text, false);
    EXPECT_EQ(s.ReceiverVariant(), variant) << text;
  }
}

TEST(SettingsStore, KeepsMemoryApartFromTheFileAndTellsOfChanges) {
  testing::TempFolder dir;
  AppFolder folder(dir.path());
  SettingsStore store(folder);
  int changes = 0;
  store.OnChanged([&] { ++changes; });
  // Load counts as one change even though it only creates and reads the file.
  store.Load();  // creates the file
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(testing::FieldValues(dir.Read("kestrin.ini")).size(), 48u);

  store.Set(Settings::kDistanceUnit, "miles", true);
  EXPECT_EQ(changes, 2);
  EXPECT_TRUE(store->UsesMiles());
  // OnDisk reflects only the last read or write of the file; Set changes the in-memory copy alone.
  EXPECT_FALSE(store.OnDisk().UsesMiles());  // not written yet
  ASSERT_TRUE(store.RewritePartial());
  EXPECT_TRUE(store.OnDisk().UsesMiles());

  // A rewrite of what the file already reads leaves the file alone (a plot keeps its Doppler
  // limit at every plot): the same file, not a new one renamed over it.
  const auto inode = [&] { return IdentityOf(dir / "kestrin.ini").inode; };
  const auto before = inode();
  ASSERT_TRUE(store.RewritePartial());
  EXPECT_EQ(inode(), before);
  store.Set(Settings::kDistanceUnit, "km", true);
  ASSERT_TRUE(store.RewritePartial());
  EXPECT_NE(inode(), before);
  EXPECT_FALSE(store.OnDisk().UsesMiles());
}

TEST(Settings, AFailedWriteLeavesTheOldFile) {
  testing::TempFolder dir;
  AppFolder folder(dir.path());
  ASSERT_TRUE(EnsureSettingsFile(folder));
  std::string before = dir.Read("kestrin.ini");
  // A folder where the scratch file should go makes the write fail.
  std::filesystem::create_directory(dir / "kestrin.tmp");
  Settings s = LoadSettings(folder);
  s.Set(Settings::kDistanceUnit, "miles", true);
  EXPECT_FALSE(RewriteSettingsPartial(folder, s));
  EXPECT_FALSE(RewriteSettingsAtExit(folder, s, Figures()));
  EXPECT_EQ(dir.Read("kestrin.ini"), before);
}

}  // namespace
}  // namespace kestrin
