#pragma once
// Add Text (Command19) and the comment window frmAddComments: the comments typed, placed on the
// plot with their marker lines, placed again after every plot of the same log (a pass at the
// annotations stage), and erased. SoDiRa plots get the window of comments without times.

#include <QImage>
#include <QObject>
#include <memory>
#include <vector>

#include "annotate/text_comments.h"
#include "base/app_context.h"

namespace kestrin {

class CommandStates;
class CommentLabels;
class PlotArea;
class SoDiRaCommentsHandler;
class SourceChoice;
class TextCommentsWindow;
struct PanelState;
struct PlotFrame;
struct PlotState;

class CommentsHandler : public QObject {
  Q_OBJECT
 public:
  CommentsHandler(const AppContext& ctx, const PlotState& plot, const PanelState& panel,
                  CommandStates& commands, const SourceChoice& sources, PlotArea* area,
                  QWidget* window_parent, QObject* parent);
  ~CommentsHandler() override;

  const CommentsState& state() const { return state_; }
  TextCommentsWindow* window() const { return window_; }
  CommentLabels& labels() const { return *labels_; }
  SoDiRaCommentsHandler* sodira() const { return sodira_; }

  // Add Text: the log list waits; SoDiRa logs get their own window, the others this one.
  void AddText();
  // `startAddComments`: the window filled from the comments, then Refresh unless auto plot runs.
  void Load();
  // Places every comment on the plot as it stands.
  void Refresh();
  // The annotations pass: the comments placed again on a plot just drawn.
  void PlaceOnPlot(PlotFrame& frame);
  // Another receiver's log was plotted by its own steps: the comments go back on it.
  void OtherLogPlotted();

 signals:
  // Whether there are comments the Close question asks about.
  void CommentsPresent(bool present);
  // The main plot drawn again (the erase buttons and "Rfrsh old").
  void PlotRequested();
  // Clear All also clears the S-meter values.
  void SMeterValuesClearRequested();

 private:
  CommentPlotInfo CurrentPlot() const;
  // Places the comments for a plot on `canvas`; `erase`: the last marker lines go first, else
  // the field was just drawn afresh and has none.
  void Place(const CommentPlotInfo& info, PlotCanvas& canvas, bool erase);
  void DrawMarkers(PlotCanvas& canvas, const std::vector<double>& xs);
  // The marker lines drawn last taken away, the plot under them as it was.
  void EraseMarkers();
  void ShowInWindow();
  void EnableButtons();
  void TimeEdited(int k, const QString& text);
  void TextEdited(int k, const QString& text);
  void FreeEdited(const QString& text);
  void EraseRow(int k);
  void ClearAll();
  void ResetPositions();
  void CloseWindow();
  void TellPresence();

  AppContext ctx_;
  const PlotState& plot_;
  const PanelState& panel_;
  CommandStates& commands_;
  const SourceChoice& sources_;
  PlotArea* area_;
  TextCommentsWindow* window_;
  std::unique_ptr<CommentLabels> labels_;
  CommentsState state_;
  SoDiRaCommentsHandler* sodira_;
  // The field as it was before the first marker line went on it, and where the lines stand:
  // erasing puts those columns back, so traces crossing a line are kept whole.
  QImage unmarked_;
  std::vector<double> drawn_markers_;
  std::string span_start_, span_end_;  // the time span of the plot the comments stand on
  bool showing_ = false;               // the window's controls are being filled, not typed in
};

}  // namespace kestrin
