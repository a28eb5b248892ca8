#include "publish/ui/png_picture.h"

#include <system_error>

#include "base/file_util.h"
#include "publish/png_file.h"

namespace kestrin {

namespace fs = std::filesystem;

PictureSaved SavePictureAsPng(const QImage& picture, const fs::path& png) {
  const fs::path folder = png.parent_path();
  std::error_code ec;
  fs::create_directories(folder, ec);
  const fs::path bmp = folder / "temp.bmp";
  const fs::path scratch = folder / "temp.png";
  if (picture.isNull() || !picture.save(QString::fromStdString(bmp.string()), "BMP")) {
    return {PictureSaved::kNoBitmap, {}};
  }
  if (ConvertBmpToPng(bmp, scratch) != PngOutcome::kSaved || !PngOpens(scratch)) {
    RemoveFileIfPresent(scratch);
    return {PictureSaved::kNoPng, {}};  // the bitmap stays, the only copy of the picture
  }
  // The PNG of that name, if there is one, is replaced only now that the new one is whole.
  fs::rename(scratch, png, ec);
  if (ec) {
    RemoveFileIfPresent(scratch);
    return {PictureSaved::kNotPutInPlace, ec.message()};
  }
  RemoveFileIfPresent(bmp);
  return {PictureSaved::kSaved, {}};
}

std::string PictureNotSavedText(const PictureSaved& saved, const fs::path& png) {
  switch (saved.outcome) {
    case PictureSaved::kSaved:
      return {};
    case PictureSaved::kNoBitmap:
      return "The Screenshot could not be written in\r\n" + png.parent_path().string();
    case PictureSaved::kNoPng:
      // FreeImage is linked in, so when it gives no PNG it is there but failed (a damaged or
      // partial install of its package, or a full disk).
      return "The FreeImage library (Debian package libfreeimage3) could not make the PNG \r\n"
             "Screenshot saved as temp.bmp";
    case PictureSaved::kNotPutInPlace:
      return "The Screenshot could not be saved as\r\n" + png.string() + "\r\n" + saved.reason;
  }
  return {};
}

}  // namespace kestrin
