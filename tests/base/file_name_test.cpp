#include "base/file_name.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

TEST(SafeFileName, SafeNamesStayAndTheRestBecomesOneNameInItsFolder) {
  struct Case {
    std::string in, out;
  };
  const Case cases[] = {
      {"Test_7330kHz_2023-01-05_1405UTC_DRM.txt", "Test_7330kHz_2023-01-05_1405UTC_DRM.txt"},
      {"R\xC3\xA1"
       "dio Ni\xC3\xB1o 5 - Stereo.txt",
       "R\xC3\xA1"
       "dio Ni\xC3\xB1o 5 - Stereo.txt"},
      {"R\xE1"
       "dio.txt",
       "R\xE1"
       "dio.txt"},  // Latin-1 bytes are a name like any other
      {"AC/DC_7330kHz.txt", "AC_DC_7330kHz.txt"},
      {"../../etc/passwd", ".__.__etc_passwd"},
      {"..", "._"},
      {".", "_"},
      {"", "_"},
      {"a\\b:c*d?e\"f<g>h|i", "a_b_c_d_e_f_g_h_i"},
      {"tab\there\nnew\x7F", "tab_here_new_"},
      {"label.", "label_"},
      {"label ", "label_"},
      {"CON", "_CON"},
      {"con.txt", "_con.txt"},
      {"CONTACT.txt", "CONTACT.txt"},
      {"a...b", "a._.b"},
  };
  for (const Case& c : cases) EXPECT_EQ(SafeFileName(c.in), c.out) << c.in;

  // A long name is cut to 240 bytes between characters (room for ".new" or ".png" on the
  // way to the disk), keeping its extension.
  std::string longest;
  for (int i = 0; i < 200; ++i) longest += "\xC3\xA9";  // 400 bytes of "é"
  std::string cut = SafeFileName(longest + "_DRM.txt");
  EXPECT_LE(cut.size(), 240u);
  EXPECT_EQ(cut.substr(cut.size() - 4), ".txt");
  EXPECT_EQ(cut.substr(0, cut.size() - 4).find_first_not_of("\xC3\xA9"), std::string::npos);
  EXPECT_EQ(cut.size() % 2, 0u);  // no half character before the extension

  // Names a cut changes keep every promise: no two dots in a row, no trailing dot or blank,
  // no device name, at most 240 bytes, and the same name when made safe again.
  const std::string cut_cases[] = {
      std::string(235, 'a') + "." + std::string(60, 'b') + ".png",  // a dot meets ".png"
      std::string(235, 'a') + " " + std::string(60, 'b') + ".png",
      std::string(239, 'a') + "." + std::string(60, 'b'),  // a stem ending in "."
      "CON." + std::string(300, 'x'),                      // the device's "_" too
      "con." + std::string(236, 'x'),
      std::string(500, '.'),
  };
  for (const std::string& name : cut_cases) {
    const std::string safe = SafeFileName(name);
    EXPECT_LE(safe.size(), 240u) << name;
    EXPECT_EQ(safe.find(".."), std::string::npos) << safe;
    EXPECT_NE(safe.back(), '.') << safe;
    EXPECT_NE(safe.back(), ' ') << safe;
    EXPECT_NE(safe.substr(0, 4), "CON.") << safe;
    EXPECT_NE(safe.substr(0, 4), "con.") << safe;
    EXPECT_EQ(SafeFileName(safe), safe) << name;
  }
}

}  // namespace
}  // namespace kestrin
