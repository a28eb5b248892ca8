#pragma once
// Pictures saved as PNG: a captured bitmap converted through FreeImage, as the screenshots,
// the summary's capture and the tweets are.

#include <filesystem>

namespace kestrin {

enum class PngOutcome {
  kSaved,
  kNoBitmap,    // the bitmap could not be read
  kNotWritten,  // the PNG could not be written
};

// Converts the bitmap `bmp` to the PNG file `png` (replacing one that is there).
PngOutcome ConvertBmpToPng(const std::filesystem::path& bmp, const std::filesystem::path& png);

// Whether `png` is a PNG file that can be read back.
bool PngOpens(const std::filesystem::path& png);

}  // namespace kestrin
