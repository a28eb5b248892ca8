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

}  // namespace kestrin
