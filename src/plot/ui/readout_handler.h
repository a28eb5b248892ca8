#pragma once
// The plot under the pointer: the readout of the rows at the pointer (main log and compare
// log), a drag across the field that zooms as the typed times do, and a double-click or Escape
// that restores as "&Restore". Only for the logs of the library and saved logs (the rows of
// the sample files); the other receivers' plots have no rows here.

#include <QObject>
#include <functional>
#include <string>

#include "logs/sample_row.h"

namespace kestrin {

class CommandStates;
class PlotArea;
class SampleFiles;
class SourceChoice;
class ZoomHandler;
struct PlotState;
struct SelectionState;

class ReadoutHandler : public QObject {
  Q_OBJECT
 public:
  ReadoutHandler(PlotArea* area, SampleFiles& samples, const PlotState& plot,
                 const SelectionState& selection, const SourceChoice& sources,
                 const CommandStates& commands, ZoomHandler* zoom, QObject* parent);

  // A line more under the main log's for the row at the pointer ("" for none): another
  // subsystem's word on that row (the sun along the path).
  void SetMoreText(std::function<std::string(const SampleRow&)> more) { more_ = std::move(more); }

  void PointerOver(double x);
  void PointerLeft();
  void Dragged(double x1, double x2);
  // A double-click on the field or Escape: "&Restore", when it can be pressed.
  void RestoreAsked();

 private:
  bool HasRows() const;

  PlotArea* area_;
  SampleFiles& samples_;
  const PlotState& plot_;
  const SelectionState& selection_;
  const SourceChoice& sources_;
  const CommandStates& commands_;
  ZoomHandler* zoom_;
  std::function<std::string(const SampleRow&)> more_;
};

}  // namespace kestrin
