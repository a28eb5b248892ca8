/*
 * Records every drawing call of a PlotCanvas as a CanvasCall, stamped with the pen width and style
 * in force at that moment. Tests can then check what a plot drew and in what order, mostly through
 * Calls, which filters by kind and colour.
 */
#pragma once
// A canvas that records the calls, for tests.

#include <vector>

#include "plot/plot_canvas.h"

namespace kestrin {

// For a dot both ends are the dot itself. For a pen change the coordinates are zero and the colour
// is default-constructed.
struct CanvasCall {
  enum Kind { kSegment, kLineTo, kDot, kPenWidth, kPenStyle } kind;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Rgb colour;
  int width = 0;
  PenStyle style = PenStyle::kSolid;
};

class RecordingCanvas : public PlotCanvas {
 public:
  std::vector<CanvasCall> calls;
  Rgb face{240, 240, 240};

  void DrawSegment(double x1, double y1, double x2, double y2, Rgb c) override {
    calls.push_back({CanvasCall::kSegment, x1, y1, x2, y2, c, width_, style_});
    cx_ = x2;
    cy_ = y2;
  }
  void DrawLineTo(double x, double y, Rgb c) override {
    // A line-to starts where the last segment, line or dot ended, so every recorded call carries
    // both ends. Before any drawing call that start is 0,0.
    calls.push_back({CanvasCall::kLineTo, cx_, cy_, x, y, c, width_, style_});
    cx_ = x;
    cy_ = y;
  }
  void DrawDot(double x, double y, Rgb c) override {
    calls.push_back({CanvasCall::kDot, x, y, x, y, c, width_, style_});
    cx_ = x;
    cy_ = y;
  }
  void SetPenWidth(int w) override {
    width_ = w;
    calls.push_back({CanvasCall::kPenWidth, 0, 0, 0, 0, {}, w, style_});
  }
  void SetPenStyle(PenStyle s) override {
    style_ = s;
    calls.push_back({CanvasCall::kPenStyle, 0, 0, 0, 0, {}, width_, s});
  }
  Rgb FaceColour() const override { return face; }

  // The calls of one kind in one colour, in their order.
  std::vector<CanvasCall> Calls(CanvasCall::Kind kind, Rgb colour) const {
    std::vector<CanvasCall> out;
    for (const CanvasCall& call : calls) {
      if (call.kind == kind && call.colour == colour) out.push_back(call);
    }
    return out;
  }

 private:
  double cx_ = 0, cy_ = 0;
  int width_ = 1;
  PenStyle style_ = PenStyle::kSolid;
};

}  // namespace kestrin
