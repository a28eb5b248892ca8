/*
 * Draws the decoded-audio traces. The request's rows and settings, with this plot's date, start, x
 * step and runtime, go into an AudioInput for DrawAudio, which works on a copy of the request's
 * audio state kept in the result.
 */
#include "plot/passes/audio_pass.h"

namespace kestrin {

void AudioPass(PlotFrame& f) {
  const PlotRequest& in = f.request;
  PlotResult& r = f.result;
  if (!in.audio) return;
  AudioInput a;
  a.rows = &in.Rows();
  a.compare_rows = &in.CompareRows();
  a.compare_mode = in.compare_mode;
  a.bitrate_log = in.bitrate_log;
  a.main_date = r.date.empty() ? in.panel_date : r.date;
  a.main_start = r.start_hhmm;
  a.compare_date = in.compare_date;
  a.compare_start = in.compare_start;
  a.compare_button_enabled = in.compare_button_enabled;
  a.main_log_button_enabled = in.main_log_button_enabled;
  a.audio_amplitude = in.audio_amplitude;
  a.audio_always_thin = in.audio_always_thin;
  a.audio_trace = in.audio_trace;
  a.rough = in.rough;
  a.thick = in.thick;
  a.x_step = f.x_step;
  a.runtime_minutes = f.minutes;
  // Under the auto-plot timer the line count comes from the request, not from this plot's runtime
  // lines.
  a.runtime_lines = in.auto_plot_timer ? in.runtime_file_lines : r.runtime_lines.size();
  a.software_label = in.software_label;
  r.audio_state = *in.audio;
  r.audio = DrawAudio(f.canvas, a, *r.audio_state);
  f.canvas.SetPenWidth(1);
}

}  // namespace kestrin
