#pragma once
// A captured picture saved as a PNG the way every capture of the program is: through temp.bmp
// and FreeImage, into a scratch PNG beside the target, which then replaces the target.

#include <QImage>
#include <filesystem>
#include <string>

namespace kestrin {

struct PictureSaved {
  enum Outcome { kSaved, kNoBitmap, kNoPng, kNotPutInPlace } outcome = kSaved;
  std::string reason;  // what the system said when the PNG could not be put in place
  explicit operator bool() const { return outcome == kSaved; }
};

// temp.bmp and temp.png are written in the PNG's folder. A PNG of that name is replaced only
// once the new one is whole. When FreeImage gives no PNG, temp.bmp stays as the only copy of the
// picture; otherwise it is removed.
PictureSaved SavePictureAsPng(const QImage& picture, const std::filesystem::path& png);

// What the user is told when a picture was not saved: where it could not be written, or that
// the image library made no PNG and temp.bmp holds the picture.
std::string PictureNotSavedText(const PictureSaved& saved, const std::filesystem::path& png);

}  // namespace kestrin
