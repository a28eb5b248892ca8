/*
 * Runs the registered passes in stage order over one shared frame, after seeding the result from
 * the request.
 */
#include "plot/plot_pipeline.h"

namespace kestrin {

const std::vector<SampleRow> PlotRequest::kNoRows;

// Passes added at the same stage run in the order they were added, since the multimap inserts each
// at the end of its key's range.
void PlotPipeline::Add(PlotStage stage, PlotPass pass) { passes_.emplace(stage, std::move(pass)); }

PlotResult PlotPipeline::Run(PlotCanvas& canvas, const PlotRequest& request) const {
  PlotResult result;
  auto grey = static_cast<std::uint8_t>(request.plot_background);
  PlotFrame frame{canvas, request, result, Rgb{grey, grey, grey}};
  result.SnrTimeMarker = request.SnrTimeMarker;
  result.main_figures = !request.compare_mode;
  result.MainDopplerMax = request.MainDopplerMax;
  for (const auto& [stage, pass] : passes_) {
    // Without rows there is nothing to draw: the window says so.
    if (stage >= PlotStage::kField && request.Rows().empty()) break;
    pass(frame);
  }
  return result;
}

}  // namespace kestrin
