#pragma once
// The decoding error analysis as the user meets it: the bit-error window from the panel's
// "FAC  CRC:", the audio-error window from "Decoded Audio:", the modes' labels over the plot
// from "DRM Modes used" and an entry's meaning from a click in its list.

#include <QObject>
#include <QWidget>
#include <string>
#include <vector>

#include "base/app_context.h"
#include "stats/error_analysis.h"

namespace kestrin {

class AudioErrorWindow;
class BitErrorWindow;
class ModeDetailsWindow;
class SampleFiles;
class SourceChoice;
struct PanelState;
struct PlotState;
struct StatsState;

class ErrorAnalysisHandler : public QObject {
  Q_OBJECT
 public:
  ErrorAnalysisHandler(const AppContext& ctx, StatsState& state, const PlotState& plot,
                       PanelState& panel, SampleFiles& samples, const SourceChoice& sources,
                       QWidget* main_window, QObject* parent);

  // The click of "FAC  CRC:" or its value. `quiet`: the lists and shares are made again but
  // the window is neither shown nor raised (the summary's and the selection's run).
  void BitErrorAnalysis(bool quiet = false);
  // The click of "Decoded Audio:" or its value.
  void AudioErrorAnalysis();
  // The click of "DRM Modes used": where each mode began, over the plot (two modes or more).
  void ShowModeLabels(const std::string& zoom_start);
  // After a plot: labels that stand follow the modes of what is now plotted.
  void FollowPlot(const std::string& zoom_start);
  // A click on an entry of the modes list.
  void ShowModeDetails(const std::string& entry);
  // A new log is selected: its windows and the marker's caption go.
  void NewLog();
  void HideBitErrorWindow();

  BitErrorWindow* bit_error_window() const { return bit_window_; }
  AudioErrorWindow* audio_error_window() const { return audio_window_; }
  ModeDetailsWindow* mode_details_window() const { return details_window_; }

 signals:
  // Every bit-error analysis ends with the panel's figures saved, also one that found nothing
  // to analyse.
  void Analysed();
  // The labels to stand over the plot; none hides them.
  void ModeLabelsPlaced(const std::vector<ModeLabel>& labels);
  // A time of the FAC list chosen: the next plot marks it.
  void FacMarkerChosen(const std::string& time);
  void PanelChanged();

 private:
  // A plotted log the analyses can read: auto plot runs, or a log is plotted and the panel
  // shows it (not the second log's figures).
  bool CanAnalyse();
  const std::vector<SampleRow>& MainRows();
  void FacTimeChosen(const std::string& time);

  AppContext ctx_;
  StatsState& state_;
  const PlotState& plot_;
  PanelState& panel_;
  SampleFiles& samples_;
  const SourceChoice& sources_;
  BitErrorWindow* bit_window_;
  AudioErrorWindow* audio_window_;
  ModeDetailsWindow* details_window_;
};

}  // namespace kestrin
