#pragma once
// The application's font. The window is laid out in twips for an 8-point sans-serif face;
// Liberation Sans has the metrics it was designed with.

namespace kestrin {

void ApplyApplicationFont();

}  // namespace kestrin
