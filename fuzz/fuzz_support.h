#pragma once
// What the fuzz targets share: a canvas that holds every drawing call to finite coordinates
// and sane pens, and a scratch folder of this process for the readers that take files.

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "plot/plot_canvas.h"

namespace kestrin::fuzz {

// Stops the run where a property does not hold: libFuzzer keeps the input.
inline void Check(bool holds) {
  if (!holds) __builtin_trap();
}

// A plot drawn from any file draws at finite places with pens of a width the program uses.
class CheckingCanvas : public PlotCanvas {
 public:
  int calls = 0;
  void DrawSegment(double x1, double y1, double x2, double y2, Rgb) override {
    Place(x1, y1);
    Place(x2, y2);
  }
  void DrawLineTo(double x, double y, Rgb) override { Place(x, y); }
  void DrawDot(double x, double y, Rgb) override { Place(x, y); }
  void SetPenWidth(int pixels) override { Check(pixels >= 0 && pixels <= 16); }
  void SetPenStyle(PenStyle) override {}
  Rgb FaceColour() const override { return {240, 240, 240}; }

 private:
  void Place(double x, double y) {
    Check(std::isfinite(x) && std::isfinite(y));
    ++calls;
  }
};

// A folder of this process under the system's temporary folder, emptied for each input; the
// folder around it must hold nothing else afterwards.
class ScratchFolder {
 public:
  // In memory where the system has such a folder: the readers flush what they write, and a
  // flush to a disk at every input would leave a few hundred runs a second.
  ScratchFolder()
      : around_((std::filesystem::is_directory("/dev/shm")
                     ? std::filesystem::path("/dev/shm")
                     : std::filesystem::temp_directory_path()) /
                ("kestrin-fuzz-" + std::to_string(::getpid()))),
        path_(around_ / "app") {}
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(around_, ec);
  }
  // The folder, empty.
  const std::filesystem::path& Fresh() {
    std::filesystem::remove_all(around_);
    std::filesystem::create_directories(path_);
    return path_;
  }
  const std::filesystem::path& path() const { return path_; }
  // The folder around it, where a receiver's files lie.
  const std::filesystem::path& around() const { return around_; }
  // Nothing was written beside the folder but `beside` (a receiver's file put there).
  bool AloneInItsParent(const std::filesystem::path& beside = {}) const {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(around_, ec)) {
      if (e.path() != path_ && e.path() != beside) return false;
    }
    return !ec;
  }

 private:
  std::filesystem::path around_, path_;
};

// The input cut in two at a place its first byte chooses: a reader that takes two files
// gets both from one input.
inline std::pair<std::string_view, std::string_view> TwoParts(const std::uint8_t* data,
                                                              std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  if (text.empty()) return {text, text};
  const std::size_t cut = 1 + static_cast<std::size_t>(data[0]) * (size - 1) / 256;
  return {text.substr(1, cut - 1), text.substr(cut)};
}

}  // namespace kestrin::fuzz
