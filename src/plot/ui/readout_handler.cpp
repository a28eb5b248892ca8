/*
 * Turns pointer events on the plot field into a text readout and into zoom commands. The
 * constructor wires the area's hover, leave, drag and double-click signals to the four handlers.
 * Each handler first checks HasRows, and otherwise clears the readout or does nothing. The readout
 * is built from the main rows, plus the compare rows shifted by their start offset in compare
 * mode, plus any line the SetMoreText callback returns for the row under the pointer. Drags and
 * double-clicks are passed on to the ZoomHandler.
 */
#include "plot/ui/readout_handler.h"

#include "logs/sample_files.h"
#include "logs/selection_state.h"
#include "plot/compare.h"
#include "plot/plot_readout.h"
#include "plot/plot_state.h"
#include "plot/ui/plot_area.h"
#include "plot/ui/zoom_handler.h"
#include "receivers/receiver_source.h"
#include "state/commands.h"

namespace kestrin {

ReadoutHandler::ReadoutHandler(PlotArea* area, SampleFiles& samples, const PlotState& plot,
                               const SelectionState& selection, const SourceChoice& sources,
                               const CommandStates& commands, ZoomHandler* zoom, QObject* parent)
    : QObject(parent),
      area_(area),
      samples_(samples),
      plot_(plot),
      selection_(selection),
      sources_(sources),
      commands_(commands),
      zoom_(zoom) {
  connect(area, &PlotArea::PointerOverField, this, &ReadoutHandler::PointerOver);
  connect(area, &PlotArea::PointerLeftField, this, &ReadoutHandler::PointerLeft);
  connect(area, &PlotArea::FieldDragged, this, &ReadoutHandler::Dragged);
  connect(area, &PlotArea::FieldDoubleClicked, this, &ReadoutHandler::RestoreAsked);
}

bool ReadoutHandler::HasRows() const {
  // A plot of the sample files' rows is on the field (not another receiver's, not while one
  // is being drawn).
  return sources_.Current().UsesLibrary() && plot_.runtime_minutes.has_value() && !plot_.plotting;
}

void ReadoutHandler::PointerOver(double x) {
  // Leaving through PointerLeft clears any readout still showing from an earlier plot.
  if (!HasRows()) return PointerLeft();
  const std::vector<SampleRow>* main = samples_.Rows(SampleFile::kMain);
  if (!main || main->empty()) return PointerLeft();
  const std::vector<SampleRow>* compare = nullptr;
  double x0 = 0;
  // A compare file that is missing or empty is dropped, so x0 stays 0 and the readout shows the
  // main log alone.
  if (selection_.compare_mode) {
    compare = samples_.Rows(SampleFile::kCompare);
    if (compare && !compare->empty()) {
      x0 = CompareOffset(main->front().SampleTime, compare->front().SampleTime,
                         plot_.runtime_minutes.value_or(1));
    } else {
      compare = nullptr;
    }
  }
  std::string text = ReadoutText(*main, compare, x0, x);
  if (more_) {
    if (const auto k = MainRowAt(main->size(), x)) {
      const std::string more = more_((*main)[*k]);
      if (!more.empty()) text += "\n" + more;
    }
  }
  area_->ShowReadout(x, QString::fromStdString(text));
}

void ReadoutHandler::PointerLeft() { area_->ShowReadout(0, QString()); }

void ReadoutHandler::Dragged(double x1, double x2) {
  if (!HasRows()) return;
  const std::vector<SampleRow>* main = samples_.Rows(SampleFile::kMain);
  if (!main) return;
  // A drag from which ZoomSpanOfDrag makes no span does nothing, and ZoomTo can still refuse one
  // it does make.
  if (std::optional<ZoomSpan> span = ZoomSpanOfDrag(*main, x1, x2)) {
    zoom_->ZoomTo(span->start, span->stop);
  }
}

void ReadoutHandler::RestoreAsked() {
  // Restore runs only while its command is enabled.
  if (commands_.Enabled(Command::kRestore)) zoom_->Restore();
}

}  // namespace kestrin
