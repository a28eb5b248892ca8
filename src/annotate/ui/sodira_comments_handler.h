#pragma once
// The comment window of SoDiRa plots (frmAddSoDiRaComments): seven comments without times,
// placed one at a time with the scroll bars on the comment labels the timed comments use.

#include <QObject>

#include "annotate/sodira_comments.h"
#include "base/app_context.h"

namespace kestrin {

class CommandStates;
class CommentLabels;
class PlotArea;
class SoDiRaCommentsWindow;
struct PanelState;

class SoDiRaCommentsHandler : public QObject {
  Q_OBJECT
 public:
  // `shared`: the timed comments' state, for the vertical-lines flag and the position offsets
  // that Reset 0 clears as well.
  SoDiRaCommentsHandler(const AppContext& ctx, const PanelState& panel, CommandStates& commands,
                        CommentsState& shared, CommentLabels& labels, PlotArea* area,
                        QWidget* window_parent, QObject* parent);

  const SoDiRaComments& comments() const { return comments_; }
  SoDiRaCommentsWindow* window() const { return window_; }

  // `startAddSoDiRaComments`, then the window shown.
  void Open();
  // The selected row placed on the plot.
  void Refresh();
  // A SoDiRa log was plotted: its comments go back on it; another log's plot hides them.
  void ShowOnPlot();

 signals:
  // Whether comments stand that the Close question asks about.
  void Changed();

 private:
  void ShowInWindow();
  void Show();
  bool OnOwnerPlot() const;
  void SelectRow(int k);
  void Edited(int k, const QString& text);
  void EraseRow(int k);
  void ClearAll();
  void ResetPositions();
  void CloseWindow();

  AppContext ctx_;
  const PanelState& panel_;
  CommandStates& commands_;
  CommentsState& shared_;
  CommentLabels& labels_;
  PlotArea* area_;
  SoDiRaCommentsWindow* window_;
  SoDiRaComments comments_;
  bool showing_ = false;  // the window's controls are being filled, not used
};

}  // namespace kestrin
