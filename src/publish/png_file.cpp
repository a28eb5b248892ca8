/*
 * Converts a captured BMP to PNG through FreeImage and checks that a PNG reads back; each loaded
 * bitmap is unloaded before the function returns.
 */
#include "publish/png_file.h"

#include <FreeImage.h>

namespace kestrin {

PngOutcome ConvertBmpToPng(const std::filesystem::path& bmp, const std::filesystem::path& png) {
  FIBITMAP* image = FreeImage_Load(FIF_BMP, bmp.c_str(), 0);
  if (!image) return PngOutcome::kNoBitmap;
  const bool saved = FreeImage_Save(FIF_PNG, image, png.c_str(), PNG_DEFAULT) != 0;
  FreeImage_Unload(image);
  return saved ? PngOutcome::kSaved : PngOutcome::kNotWritten;
}

bool PngOpens(const std::filesystem::path& png) {
  // The type is taken from the file's signature, so a file named .png that holds no PNG fails
  // here.
  if (FreeImage_GetFileType(png.c_str(), 0) != FIF_PNG) return false;
  FIBITMAP* image = FreeImage_Load(FIF_PNG, png.c_str(), 0);
  if (!image) return false;
  FreeImage_Unload(image);
  return true;
}

}  // namespace kestrin
