#pragma once
// "Su&mmary" (Command15) and its window: the plotted main log's figures gathered, saved as a
// text file in summaryfiles/, and captured as a picture for a tweet.

#include <QObject>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/app_context.h"

namespace kestrin {

class CommandStates;
class ReceiverSource;
class SourceChoice;
class ReducedSummaryWindow;
class SummaryWindow;
struct PanelState;
struct PlotState;
struct StatsState;

class SummaryHandler : public QObject {
  Q_OBJECT
 public:
  SummaryHandler(const AppContext& ctx, StatsState& state, const PanelState& panel,
                 const PlotState& plot, CommandStates& commands, const SourceChoice& sources,
                 QWidget* main_window, QObject* parent);

  // Command15.
  void Summary();
  // "&Save": the summary file.
  void Save();
  // What the summary file of the plotted main log would hold, its figures gathered as Command15
  // gathers them but without a window or a question; none for a log of a kind with no summary.
  std::optional<std::string> SummaryText();
  // "OK" of "Make Tweet:": the window captured as a PNG in Tweets/.
  void MakeTweet();
  // "&Close".
  void CloseWindow();
  // "&Save" and "&Close" of the SoDiRa and DRM Software Radio windows.
  void SaveReduced(const ReducedSummaryWindow* window);
  void CloseReduced(ReducedSummaryWindow* window);
  // "Refresh Summary during Auto Plot" ticked or unticked.
  void RefreshToggled(bool ticked);
  // After a plot of the main log: the times it recorded for the six extremes.
  void ShowPlotTimes();
  void Hide();

  // The day-and-night lines (empty while the strips are off): after the summary's own lines
  // in the window and the file.
  void SetDayNightLines(std::function<std::vector<std::string>()> lines) {
    day_night_lines_ = std::move(lines);
  }

  SummaryWindow* window() const { return window_; }
  ReducedSummaryWindow* sodira_window() const { return sodira_window_; }
  ReducedSummaryWindow* drm_software_radio_window() const { return swr_window_; }

 signals:
  // The bit-error analysis, quietly: the summary's error counts.
  void BitErrorsRequested();
  void BitErrorWindowHideRequested();
  // Make Tweet ends with the log tweet, whatever became of the picture.
  void TweetWindowRequested();

 private:
  std::vector<std::string> DayNightLines() const {
    return day_night_lines_ ? day_night_lines_() : std::vector<std::string>{};
  }

  // The figures that follow a growing log, from the plot of `source`'s log.
  void CollectGrowing(const ReceiverSource& source);

  std::function<std::vector<std::string>()> day_night_lines_;
  AppContext ctx_;
  StatsState& state_;
  const PanelState& panel_;
  const PlotState& plot_;
  CommandStates& commands_;
  const SourceChoice& sources_;
  QWidget* main_window_;
  // The summary file written (scratch file and rename); the user is told where, or why not.
  void WriteSummaryFile(const std::string& name, const std::string& text);

  SummaryWindow* window_;
  ReducedSummaryWindow* sodira_window_;
  ReducedSummaryWindow* swr_window_;
  bool placed_ = false;  // centred on the main window when first shown
};

}  // namespace kestrin
