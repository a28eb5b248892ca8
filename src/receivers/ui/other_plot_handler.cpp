/*
 * Plots a log that another receiver program wrote, read straight from its file, and copies the
 * result into the panel, the plot state and the time axis. Plot builds an OtherLogRequest from the
 * settings and plot options and hands it, with the canvas, to the current source's PlotOwnLog;
 * Apply then spreads the returned figures. The canvas image taken before drawing is restored
 * whenever nothing was plotted. Signals announce, in order, that sites were cleared, the log was
 * plotted and the panel changed.
 */
#include "receivers/ui/other_plot_handler.h"

#include <QApplication>
#include <QImage>

#include "base/file_util.h"
#include "base/ui_services.h"
#include "logs/import_state.h"
#include "logs/selection_state.h"
#include "plot/panel_state.h"
#include "plot/plot_background.h"
#include "plot/plot_state.h"
#include "plot/time_axis.h"
#include "plot/ui/image_canvas.h"
#include "plot/ui/plot_area.h"
#include "receivers/receiver_source.h"
#include "state/commands.h"
#include "state/settings_store.h"

namespace kestrin {

OtherPlotHandler::OtherPlotHandler(const AppContext& ctx, PlotState& plot, PanelState& panel,
                                   CommandStates& commands, const ImportState& import,
                                   const SelectionState& selection, const SourceChoice& sources,
                                   PlotArea* area, QObject* parent)
    : QObject(parent),
      ctx_(ctx),
      plot_(plot),
      panel_(panel),
      commands_(commands),
      import_(import),
      selection_(selection),
      sources_(sources),
      area_(area) {}

OtherLogRequest OtherPlotHandler::MakeRequest(std::string file_text) const {
  const Settings& s = ctx_.settings.Get();
  OtherLogRequest in;
  in.file_text = std::move(file_text);
  // With no selected_entry_ callback set, the request carries an empty entry.
  in.selected_entry = selected_entry_ ? selected_entry_() : std::string();
  in.listed_entries = selection_.listed_logs;
  in.snr_trace = plot_.snr_ticked;
  in.audio_trace = plot_.audio_ticked;
  in.ShowMax = plot_.ShowMax;
  in.ShowMin = plot_.ShowMin;
  in.plot_background = s.PlotBackground();
  in.audio_amplitude = s.AudioAmplitude();
  in.thick = plot_.thick;
  in.rough = plot_.rough;
  in.audio_width = plot_.audio.thin_width;
  in.audio_always_thin = s.AudioAlwaysThin();
  return in;
}

void OtherPlotHandler::Plot(bool prepare_background) {
  ImageCanvas& canvas = area_->canvas();
  // Taken before anything is drawn: a log that cannot be plotted leaves the last plot standing.
  const QImage before = canvas.image();
  const Settings& s = ctx_.settings.Get();
  // The background is prepared before the empty-file check, so even the empty field is drawn on a
  // freshly prepared background.
  if (prepare_background) {
    area_->PrepareBackground({s.PlotBackground(), s.AudioAmplitude(), s.DopplerLimit(), false});
  }
  if (import_.other_log_file.empty()) {
    // Nothing picked yet: the empty field is the plot.
    DrawOtherLogField(canvas, s.PlotBackground());
    area_->update();
    return;
  }
  const std::optional<std::string> text = ReadWholeFile(import_.other_log_file);
  // An unreadable file changes no command or panel state: the saved image is put back and only the
  // message is shown.
  if (!text) {
    canvas.Restore(before);
    area_->update();
    ctx_.ui.MessageBox("The log file could not be read:\r\n" + import_.other_log_file +
                           "\r\nThe plot shown stays as it was.",
                       " Log not found", MsgButtons::kOk, MsgIcon::kWarning);
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const OtherLogPlot r = sources_.Current().PlotOwnLog(MakeRequest(*text), canvas);
  // The wait cursor is restored before any message box, so the box does not appear under a busy
  // cursor.
  QApplication::restoreOverrideCursor();
  if (!r.plotted) canvas.Restore(before);
  area_->update();
  // A message can come with a successful plot too, such as a note that the log stopped early; it
  // is shown before the panel is filled.
  if (r.message) {
    ctx_.ui.MessageBox(r.message->text, r.message->title, MsgButtons::kOk, r.message->icon);
  }
  if (!r.plotted) return;

  // Add Text and the log list are enabled before the signals, the rest after; the audio width
  // commands follow r.audio_options_enabled.
  commands_.Enable({Command::kAddText, Command::kLogList});
  emit SitesCleared();
  Apply(r);
  emit Plotted();
  commands_.Enable({Command::kSummary, Command::kScreenshot, Command::kAddText});
  commands_.Enable({Command::kThick, Command::kThin, Command::kThinWidth}, r.audio_options_enabled);
}

void OtherPlotHandler::Apply(const OtherLogPlot& r) {
  PanelState& p = panel_;
  p.software = r.software;
  p.date = r.date;
  p.frequency = r.frequency;
  p.unit_follows_frequency = true;
  p.label = r.label;
  p.bitrate = r.bitrate;
  p.mode_bandwidth = r.mode_bandwidth;
  // These receivers log no constellation or protection: their rows are empty, not placeholders.
  p.qam.clear();
  p.protection.clear();
  // As a Dream log's selection does: the site lookup that follows the plot names the site
  // when it finds one.
  p.site = "No Record";
  p.audio_sframes = r.audio_sframes;
  p.fac_percent = r.fac;
  p.snr_max.value = r.snr_max;
  p.snr_min.value = r.snr_min;
  p.snr_avg.value = r.snr_avg;
  p.audio_percent = r.decoded_audio;
  p.audio_percent_tooltip = r.decoded_audio_tooltip;
  p.runtime = r.runtime_text;
  p.runtime_tooltip = r.runtime_tooltip;
  p.runtime_caption_tooltip = r.runtime_tooltip;
  // Labels 0 and 16 are the start and end of the runtime axis.
  p.start_time = r.axis_labels[0];
  p.end_time = r.axis_labels[16];

  PlotState& st = plot_;
  st.runtime_minutes = r.runtime_minutes;
  st.axis_start = r.axis_labels[0];
  st.axis_end = r.axis_labels[16];
  st.RxSoftware = r.rx_software;
  st.Version = r.rx_version;
  // Reset first so that extreme slots beyond the two SNR times do not keep values from an earlier
  // plot.
  st.extreme_times = {};
  st.extreme_times[0] = r.snr_max_time;
  st.extreme_times[1] = r.snr_min_time;

  // Sixteen equal steps of the runtime, where the labels of a long Dream log stand.
  TimeAxis axis;
  for (size_t k = 0; k <= 16; ++k) {
    TimeLabel& l = axis.labels[k];
    l.caption = r.axis_labels[k];
    l.tooltip = r.axis_tooltips[k];
    // Only the fifteen inner labels get fixed positions from kInnerTimeLabelLefts; the first and
    // last keep theirs, and label 17 is hidden.
    if (k >= 1 && k <= 15) {
      l.set_left = true;
      l.left = kInnerTimeLabelLefts[k - 1];
    }
  }
  axis.labels[17].visible = false;
  area_->ShowTimeAxis(axis);
  area_->ShowSnrScale(r.snr_axis_shifted);
  // The audio scale captions change only when the source supplies them; otherwise the previous
  // captions stay.
  if (r.audio_high) st.audio.full_scale_caption = *r.audio_high;
  if (r.audio_low) st.audio.half_scale_caption = *r.audio_low;
  area_->ShowAudioCaptions(st.audio);
  emit PanelChanged();
}

}  // namespace kestrin
