/*
 * PlotHandler turns option changes and plot requests into drawings on the PlotArea canvas, with
 * figures written back into PlotState, PanelState and the settings. Ticks, shapes, widths and
 * markers change the shared state and call ReplotWithNotice or PlotAgain, which reach Plot and
 * then DrawPlot. DrawPlot builds a pipeline from the current source's passes plus the added
 * overlays. It readies the main and compare rows (zoom cut, header) and runs the pipeline on a
 * PlotRequest gathered from state, panel, selection and settings. Apply then copies the result
 * into state, panel, legend and commands in a fixed order. A source that does not use the library
 * is never drawn here: OtherLogPlotRequested hands its plot over instead.
 */
#include "plot/ui/plot_handler.h"

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "base/app_folder.h"
#include "base/field_list.h"
#include "base/file_util.h"
#include "base/ui/display_text.h"
#include "base/ui_services.h"
#include "logs/log_list.h"
#include "logs/log_record.h"
#include "logs/sample_files.h"
#include "logs/saved_log.h"
#include "logs/selection_state.h"
#include "plot/log_header.h"
#include "plot/panel_state.h"
#include "plot/plot_background.h"
#include "plot/plot_state.h"
#include "plot/ui/image_canvas.h"
#include "plot/ui/plot_area.h"
#include "plot/zoom.h"
#include "receivers/receiver_source.h"
#include "state/commands.h"
#include "state/settings_store.h"

namespace kestrin {

namespace fn = file_names;

PlotHandler::PlotHandler(const AppContext& ctx, PlotState& state, PanelState& panel,
                         SampleFiles& samples, CommandStates& commands,
                         const SelectionState& selection, const SourceChoice& sources,
                         PlotArea* area, TraceOptions* traces, QObject* parent)
    : QObject(parent),
      ctx_(ctx),
      state_(state),
      panel_(panel),
      samples_(samples),
      commands_(commands),
      selection_(selection),
      sources_(sources),
      area_(area),
      traces_(traces) {
  connect(traces_, &TraceOptions::TraceTicked, this, &PlotHandler::TraceTicked);
  connect(area_, &PlotArea::SizeChanged, this, &PlotHandler::Resized);
  connect(traces_, &TraceOptions::ShapeChosen, this, &PlotHandler::ShapeChosen);
  // A width choice only stores the thickness and replots with the notice; the other trace options
  // go through their own slots.
  connect(traces_, &TraceOptions::WidthChosen, this, [this](bool thick) {
    state_.thick = thick;
    ReplotWithNotice();
  });
  connect(traces_, &TraceOptions::ThinWidthClicked, this, &PlotHandler::ThinWidthClicked);
}

PlotHandler::~PlotHandler() = default;

// Overlay passes are kept in the order added and are appended after the source's own passes in
// every pipeline.
void PlotHandler::AddPass(PlotStage stage, PlotPass pass) {
  overlays_.emplace_back(stage, std::move(pass));
}

PlotPipeline PlotHandler::MakePipeline() const {
  // Made for each plot: the source may have changed since the last one.
  PlotPipeline pipeline;
  sources_.Current().AddPlotPasses(pipeline);
  // A source that adds no passes yields an empty pipeline, which DrawPlot takes as nothing to
  // plot; the overlays are then not added, so they never plot alone.
  if (pipeline.empty()) return pipeline;
  for (const auto& [stage, pass] : overlays_) pipeline.Add(stage, pass);
  return pipeline;
}

void PlotHandler::PrepareBackground() {
  const Settings& s = ctx_.settings.Get();
  // The last figure tells the background whether the current source uses the library.
  area_->PrepareBackground(
      {s.PlotBackground(), s.AudioAmplitude(), s.DopplerLimit(), sources_.Current().UsesLibrary()});
}

// After a size change the canvas is empty. The background is redrawn, a non-library source is
// asked to plot, and a library source is replotted only once runtime_minutes is non-zero, as
// TakeSavedInfo and ApplyTimes set it.
void PlotHandler::Resized() {
  PrepareBackground();
  if (!sources_.Current().UsesLibrary()) {
    emit OtherLogPlotRequested(true);
  } else if (state_.runtime_minutes) {
    Plot();
  }
}

void PlotHandler::CleanUp() {
  kestrin::CleanUp(area_->canvas(), ctx_.settings->PlotBackground(),
                   ctx_.settings->AudioAmplitude());
  area_->update();
}

void PlotHandler::DrawAudioZeroLine() {
  AudioZeroLine(area_->canvas(), ctx_.settings->AudioAmplitude());
  area_->update();
}

void PlotHandler::RedrawForSettings() {
  PrepareBackground();
  area_->SetAudioAmplitudeLabels(ctx_.settings->AudioAmplitude());
  DrawAudioZeroLine();
  const std::vector<SampleRow>* rows = samples_.Rows(SampleFile::kMain);
  if (rows && !rows->empty()) ReplotWithNotice();
}

// Stored as 1 or 0 in the audio state, which MakeRequest copies whole into each request.
void PlotHandler::SetBothAudio(bool both) { state_.audio.PlotBothAudio = both ? 1 : 0; }

void PlotHandler::StopAutoPlot() {
  state_.auto_plot_running = false;
  SetAutoPlotTimer(false);
}

void PlotHandler::TakeSavedInfo(const SavedLogInfo& info) {
  // atoi yields 0 for text that is not a number: "90" gives 90, "" gives 0, and a 0 keeps Resized
  // from replotting.
  state_.runtime_minutes = std::atoi(info.runtime_minutes.c_str());
  state_.audio.Relative = info.relative;
  ShowNickname(info.receiver_info);
}

// The time goes to the pipeline through MakeRequest; ApplyFigures later replaces it with the
// result's SnrTimeMarker.
void PlotHandler::MarkFacError(const std::string& time) {
  state_.SnrTimeMarker = time;
  Plot();
}

void PlotHandler::ShowNickname(const std::string& text) {
  // The raw text is kept in state; only the shown copy passes through DisplayText.
  state_.nickname_banner = text;
  area_->ShowNickname(DisplayText(text));
}

void PlotHandler::SetAutoPlotTimer(bool on) { state_.auto_plot_timer = on; }

void PlotHandler::NewLog() {
  // A new log: the xHE-AAC figures start over, and the audio pen goes back to thick.
  state_.audio.ResetForSelection(ctx_.settings->AudioAlwaysThin());
  traces_->ShowWidths(state_.audio);
  // The receiver information is read from the file: the profiles may have changed it.
  ShowNickname(ctx_.settings.OnDisk().ReceiverInfo());
  // Print plot is enabled here only for a white field (255); other backgrounds leave the command
  // as it was.
  if (ctx_.settings->PlotBackground() == 255) commands_.Enable(Command::kPrintPlot);
}

void PlotHandler::ShowChosenLog(const std::string& entry, bool compare_mode) {
  // A chosen log puts the left scale back to 45 to 15. A main choice also hides the legend lines,
  // and only a compare plot shows them again.
  area_->ShowSnrScale(false);
  CompareLegend& legend = state_.legend;
  if (compare_mode) {
    legend.compare_line = LegendText(entry, true);
  } else {
    legend.main_line = LegendText(entry, false);
    legend.lines_shown = false;
  }
  area_->ShowLegend(legend);
}

void PlotHandler::ShowLegend() { area_->ShowLegend(state_.legend); }

void PlotHandler::TickDelayAndDoppler() {
  // Both the ticks and the Plot flags are set, since MakeRequest draws delay and Doppler only when
  // both are true.
  state_.delay_ticked = state_.doppler_ticked = true;
  state_.PlotDelay = state_.PlottDoppler = true;
  traces_->ShowTicked(true, true);
}

void PlotHandler::TraceTicked(Trace trace, bool ticked) {
  switch (trace) {
    case Trace::kSnr:
      state_.snr_ticked = ticked;
      break;
    case Trace::kDelay:
      state_.delay_ticked = ticked;
      break;
    case Trace::kDoppler:
      state_.doppler_ticked = ticked;
      break;
    case Trace::kAudio:
      state_.audio_ticked = ticked;
      break;
  }
  // Keeping the Plot flags equal to the ticks makes the tick decide alone. The modes list is
  // cleared here and refilled by the next plot.
  state_.PlotDelay = state_.delay_ticked;
  state_.PlottDoppler = state_.doppler_ticked;
  panel_.modes.clear();
  emit PanelChanged();
  ReplotWithNotice();
}

void PlotHandler::ShapeChosen(bool rough) {
  state_.rough = rough;
  // A rough shape sets PlotAbsolute, which makes DrawPlot draw the audio trace twice; the
  // thin-width command is offered only for the smooth shape.
  state_.PlotAbsolute = rough;
  commands_.Enable(Command::kThinWidth, !rough);
  AudioState& a = state_.audio;
  // Going smooth lifts a thin width of 1 to 2 unless comparing or AudioAlwaysThin is non-zero. For
  // example, width 1, compare off and setting 0 give 2, and the width labels are refreshed.
  if (!rough && a.thin_width == 1 && !selection_.compare_mode &&
      ctx_.settings->AudioAlwaysThin() == 0) {
    a.thin_width = 2;
    traces_->ShowWidths(a);
  }
  ReplotWithNotice();
}

void PlotHandler::ReplotWithNotice() {
  // The notice is shown before the plot and hidden after it. The audio zero line is drawn after
  // PlotAgain returns, over what the plot drew.
  area_->ShowNotice("Loading file . . . ");
  PlotAgain();
  AudioZeroLine(area_->canvas(), ctx_.settings->AudioAmplitude());
  area_->update();
  area_->HideNotices();
}

void PlotHandler::PlotAgain() {
  if (sources_.Current().UsesLibrary()) {
    Plot();
  } else {
    // False here, where Resized and DrawPlot pass true.
    emit OtherLogPlotRequested(false);
  }
}

void PlotHandler::ThinWidthClicked() {
  AudioState& a = state_.audio;
  // A thin width of 0 offers no thin choice, so nothing changes and nothing is replotted.
  if (a.thin_width == 0) return;
  if (ctx_.settings->AudioAlwaysThin() == 0) {
    // With AudioAlwaysThin at 0 the width toggles: 1 goes to 2, 2 goes to 1, and any other
    // non-zero value goes to 2. With the setting on, the widths stay but the plot is still
    // redrawn.
    if (a.thin_width != 2) {
      a.thin_width = 2;
      a.PlotxHEthinFirst = 2;
    } else {
      a.thin_width = 1;
    }
    // Only the step to 2 sets SomeOneClickedThick; going back to 1 leaves the flag as it was.
    if (a.thin_width == 2) a.SomeOneClickedThick = 1;
    traces_->ShowWidths(a);
  }
  PlotAgain();
}

void PlotHandler::MarkerClicked(PanelMarker marker, bool on) {
  // With no listed logs there is nothing to mark, and the panel is left unchanged.
  if (selection_.listed_logs == 0) return;
  // The minimum is marked only where there is one.
  double minimum = 0;
  // Turning the minimum marker on needs the panel's SNR minimum to parse as a number above 0:
  // "0.00" or "" returns without a change. Turning any marker off always passes.
  if (on && marker == PanelMarker::kMin &&
      (!ParseNumber(panel_.snr_min.value, &minimum) || minimum <= 0)) {
    return;
  }
  switch (marker) {
    case PanelMarker::kMax:
      // The state takes 1 or 0 for the pipeline's request, and the panel takes the bool for its
      // display.
      state_.ShowMax = on ? 1 : 0;
      panel_.max_marker = on;
      break;
    case PanelMarker::kMin:
      state_.ShowMin = on ? 1 : 0;
      panel_.min_marker = on;
      break;
    case PanelMarker::kAverage:
      state_.ShowAvg = on ? 1 : 0;
      panel_.avg_marker = on;
      break;
  }
  emit PanelChanged();
  // The wait cursor covers only the replot and is restored once PlotAgain returns.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  PlotAgain();
  QApplication::restoreOverrideCursor();
}

// Nothing is replotted here: the next plot reads the cleared flags.
void PlotHandler::ClearMarkers() {
  state_.ShowMax = state_.ShowMin = state_.ShowAvg = 0;
  panel_.max_marker = panel_.min_marker = panel_.avg_marker = false;
  emit PanelChanged();
}

PlotRequest PlotHandler::MakeRequest(const std::vector<SampleRow>& rows,
                                     const std::vector<SampleRow>* compare_rows) const {
  const Settings& s = ctx_.settings.Get();
  PlotRequest in;
  // The request points at the caller's rows, so they must outlive the pipeline run. The whole
  // unzoomed main log goes along only when comparing.
  in.rows = &rows;
  in.compare_rows = compare_rows;
  if (compare_rows) in.whole_main_rows = samples_.Rows(SampleFile::kMainCopy);
  in.compare_mode = selection_.compare_mode;
  in.panel_shows_main = panel_.shows == PanelShows::kMainLog;
  in.snr_trace = state_.snr_ticked;
  // Delay and Doppler are drawn only when the tick and the matching Plot flag are both set.
  in.delay_trace = state_.delay_ticked && state_.PlotDelay;
  in.doppler_trace = state_.doppler_ticked && state_.PlottDoppler;
  in.ShowMax = state_.ShowMax;
  in.ShowMin = state_.ShowMin;
  in.ShowAvg = state_.ShowAvg;
  in.SnrTimeMarker = state_.SnrTimeMarker;
  in.ModesCount = state_.ModesCount;
  in.plot_background = s.PlotBackground();
  in.audio_amplitude = s.AudioAmplitude();
  in.doppler_ticks = sources_.Current().UsesLibrary();
  in.DopplerAuto = s.DopplerAuto();
  in.doppler_limit = s.DopplerLimit();
  in.MainDopplerMax = state_.MainDopplerMax;
  in.Version = state_.Version;
  in.log_start = panel_.start_time;
  in.log_end = panel_.end_time;
  in.log_span_minutes = panel_.span_minutes;
  in.row_minutes = state_.row_minutes;
  in.auto_plot_timer = state_.auto_plot_timer;
  in.main_log_button_enabled = commands_.Enabled(Command::kMainLog);
  in.compare_button_enabled = commands_.Enabled(Command::kCompareLog);
  in.audio = state_.audio;
  in.audio_trace = state_.audio_ticked;
  in.rough = state_.rough;
  in.thick = state_.thick;
  in.audio_always_thin = s.AudioAlwaysThin();
  // The bitrate log is read whole for every request; a missing file gives "".
  in.bitrate_log = ReadWholeFile(ctx_.folder.Path(fn::kBitrateLog)).value_or("");
  in.panel_date = panel_.date;
  in.compare_date = selection_.CompLogDat;
  in.compare_start = selection_.BeginCompareLog;
  in.compare_end = selection_.EndCompareLog;
  in.dont_warn = state_.DontWarn;
  in.no_audio_compare = state_.NoAudioCompare;
  in.software_label = panel_.software;
  // The runtime file is counted only under the auto-plot timer, which ApplyTimes never lets
  // rewrite it. "a\nb\n" counts 2, and a last line without '\n' is not counted.
  if (state_.auto_plot_timer) {
    auto runtime = ReadWholeFile(ctx_.folder.Path(fn::kRuntime)).value_or("");
    in.runtime_file_lines = static_cast<size_t>(std::count(runtime.begin(), runtime.end(), '\n'));
  }
  return in;
}

void PlotHandler::Plot() {
  DrawPlot();
  // A refused comparison is told once the plot is done, so that what follows it may plot again.
  if (compare_refusal_) {
    // The message is copied and the member reset before the signal, so a handler that plots again
    // starts with no refusal pending.
    const std::string message = *compare_refusal_;
    compare_refusal_.reset();
    emit CompareRefused(message);
  }
}

void PlotHandler::DrawPlot() {
  // Plot presses itself only through its own steps; it never runs inside itself.
  if (state_.plotting) return;
  // The Done guard clears plotting on every return, the early ones included.
  state_.plotting = true;
  struct Done {
    PlotState& st;
    ~Done() { st.plotting = false; }
  } done{state_};

  if (!sources_.Current().UsesLibrary()) {
    emit OtherLogPlotRequested(true);
    return;
  }
  const PlotPipeline pipeline = MakePipeline();
  // An empty pipeline leaves only the background drawn.
  if (pipeline.empty()) {
    PrepareBackground();
    return;
  }
  // Both are enabled before the run; ApplyScaleAndModes disables them again when a log holds
  // several modes.
  panel_.msc_rows_enabled = true;
  panel_.start_marks_enabled = true;

  // While both zoom times are filled, every plot draws the span, cut afresh from the whole log.
  if (!state_.zoom_start.empty() && !state_.zoom_stop.empty()) {
    // Without the whole copy (kMainCopy), the main rows stay as they are.
    if (const std::vector<SampleRow>* whole = samples_.Rows(SampleFile::kMainCopy)) {
      samples_.ReplaceMain(ZoomRows(*whole, state_.zoom_start, state_.zoom_stop));
    }
  }
  const std::vector<SampleRow>* rows = samples_.Rows(SampleFile::kMain);
  // Null means no main file at all; a file with no rows runs the pipeline and is told about after
  // it.
  if (!rows) {
    ctx_.ui.MessageBox("File not found", " FILE NOT FOUND", MsgButtons::kOk, MsgIcon::kQuestion);
    PrepareBackground();
    emit PanelChanged();
    return;
  }
  const std::vector<SampleRow>* compare_rows = nullptr;
  if (selection_.compare_mode) {
    // The compare rows may be null; MakeRequest then adds no whole main rows either.
    compare_rows = samples_.Rows(SampleFile::kCompare);
  } else {
    samples_.EmptyCompare();  // in main mode nothing is compared
  }
  // The header lookup also tells the receiver's version, which decides whether rows after a
  // zero delay count (Dream 1.13, 1.14).
  if (!rows->empty()) {
    LogHeaderInput header;
    // The record is looked up only when AllLogs > 0, with the list position DennaLogg turned into
    // a log number.
    if (selection_.AllLogs > 0) {
      header.record = ReadLogRecord(
          ctx_.folder, LogNumberForListPosition(selection_.DennaLogg, selection_.AllLogs));
    }
    // Without a record, RxSoftware and Version keep the values of the last log that had one.
    if (header.record) {
      state_.RxSoftware = header.record->RxSoftware;
      state_.Version = header.record->Version;
    }
    header.first_row = rows->front();
    header.compare_mode = selection_.compare_mode;
    header.compare_log_enabled = commands_.Enabled(Command::kCompareLog);
    header.zoomed = !state_.zoom_start.empty() && !state_.zoom_stop.empty();
    header.latitude_text = ctx_.settings->LatitudeText();
    header.longitude_text = ctx_.settings->LongitudeText();
    ShowLogHeader(&panel_, header);
  }
  panel_.modes.clear();
  // The dead counts start at zero for each run; ApplyFigures sets them from a result that has
  // rows.
  state_.DeadSyncCount = state_.DeadFacCount = state_.DeadMscCount = 0;

  // The pipeline draws straight onto the canvas; Apply copies the figures it returns.
  PlotResult r = pipeline.Run(area_->canvas(), MakeRequest(*rows, compare_rows));
  Apply(r);
  area_->update();
  // The rough audio trace is drawn twice, the second time over a cleared strip above the field.
  if (state_.PlotAbsolute && !state_.auto_plot_running && r.rows > 0) {
    // The first pass finds DoItAgain below 2. It sets it to 2, wipes the strip at y 1200 from x
    // 400 to 13300 with a 30-wide pen in the face colour, clears plotting by hand so the guard
    // lets the nested call through, and plots again. The nested pass finds 2, resets it to 0 and
    // goes on, so the signals below come only after the second pass.
    if (state_.DoItAgain >= 2) {
      state_.DoItAgain = 0;
    } else {
      state_.DoItAgain = 2;
      ImageCanvas& c = area_->canvas();
      c.SetPenWidth(30);
      c.DrawSegment(400, 1200, 13300, 1200, c.FaceColour());
      c.SetPenWidth(1);
      state_.plotting = false;
      DrawPlot();
      return;
    }
  }
  // Plotted and DreamDumpRequested follow the last pass only; a log of no rows gets one of the
  // messages below instead.
  if (r.rows > 0) emit Plotted(r.main_figures);
  if (r.dump_dream_label) emit DreamDumpRequested();
  if (r.rows == 0) {
    // The log has no rows: there is nothing to plot, and the program goes on.
    if (!selection_.loaded_file.empty()) {
      // A saved log of no rows: the library is not what is missing.
      ctx_.ui.MessageBox("The saved log\r\n" + selection_.loaded_file +
                             "\r\nholds no rows: there is nothing in it to plot.",
                         " Found no Data", MsgButtons::kOk, MsgIcon::kInformation);
    } else if (selection_.AllLogs > 0) {
      ctx_.ui.MessageBox(
          "This log has no rows in the long log (DreamLogLong.csv): its header was written, "
          "but no row of it.",
          " Found no Data", MsgButtons::kOk, MsgIcon::kInformation);
    } else {
      ctx_.ui.MessageBox(
          "Are you running the Kestrin for the first time?\r\nUpdate the Headers (DreamLog.txt) "
          "and Log Data (DreamLongLog.csv)",
          " Found no Data", MsgButtons::kOk, MsgIcon::kQuestion);
    }
  }
}

void PlotHandler::Apply(const PlotResult& r) {
  // The scale and modes are applied for every result; the rest only when rows were plotted.
  // ApplyCompare reads the end time that ApplyTimes has just set.
  ApplyScaleAndModes(r);
  if (r.rows > 0) {
    ApplyTimes(r);
    ApplyFigures(r);
    ApplyAudio(r);
    ApplyCompare(r);
    FinishPlot(r);
    // A saved log's label and site come from its file name.
    if (!state_.auto_plot_running) {
      // Taken after FinishPlot, so a saved log's label replaces its "label" placeholder.
      if (!selection_.loaded_label.empty()) panel_.label = selection_.loaded_label;
      if (!selection_.loaded_site.empty()) panel_.site = selection_.loaded_site;
    }
  }
  emit PanelChanged();
}

void PlotHandler::ApplyScaleAndModes(const PlotResult& r) {
  if (r.doppler_limit) {
    // The automatic limit is the set-up dialog's choice made for the user: kept like one.
    ctx_.settings.SetNumber(Settings::kDopplerLimit, *r.doppler_limit);
    // The limit is written to disk, and the Doppler labels move to it.
    ctx_.settings.RewritePartial();
    area_->PlaceDopplerLabels(*r.doppler_limit);
  }
  state_.MainDopplerMax = r.MainDopplerMax;
  // Appended to the list DrawPlot cleared before the run.
  panel_.modes.insert(panel_.modes.end(), r.modes.begin(), r.modes.end());
  state_.ModesCount = r.ModesCount;
  state_.last_mode = r.last_mode;
  state_.several_modes = r.several_modes;
  panel_.start_marks_shown = r.several_modes;
  // The constellation and protection of the log the modes were read from.
  std::string& qam = selection_.compare_mode ? panel_.compare.qam : panel_.qam;
  std::string& protection = selection_.compare_mode ? panel_.compare.protection : panel_.protection;
  if (r.qam) qam = *r.qam;
  if (r.protection) protection = *r.protection;
  // With several modes the MSC rows show the first one's: they are greyed as "(Start)".
  const bool start_only = r.modes.size() > 1;
  panel_.msc_rows_enabled = !start_only;
  panel_.start_marks_enabled = !start_only;
  // Disabled on every plot; FinishPlot enables them again when rows were plotted and the auto-plot
  // timer is off.
  commands_.Disable({Command::kGetSite, Command::kLoadLog});
  // A saved log's bitrate comes from its file name.
  const std::string& saved_bitrate = selection_.loaded_bitrate;
  // An empty name or the text "no use74" leaves the bitrate as the plot set it.
  if (!saved_bitrate.empty() && saved_bitrate != "no use74") panel_.bitrate = saved_bitrate;
}

void PlotHandler::ApplyTimes(const PlotResult& r) {
  PlotState& st = state_;
  panel_.frequency = r.frequency;
  if (!r.date.empty()) panel_.date = r.date;
  if (r.start_label) panel_.start_time = *r.start_label;
  // The span and the midnight flag change only together with an end label.
  if (r.end_label) {
    panel_.end_time = *r.end_label;
    panel_.span_minutes = r.span_minutes;
    st.ThruMidNite = r.ThruMidNite ? 1 : 0;
  }
  st.LogTotalTime = r.rows;
  st.SextonDel = r.SextonDel;
  st.KortTid = r.axis.KortTid;
  panel_.runtime = r.runtime_text;
  panel_.runtime_tooltip = r.runtime_tooltip;
  panel_.runtime_caption_tooltip = r.runtime_tooltip;
  st.runtime_minutes = r.runtime.total_minutes();
  if (r.row_minutes) st.row_minutes = *r.row_minutes;
  // Written for hand-over only when the timer is off; under the timer MakeRequest reads the file's
  // line count instead.
  if (!st.auto_plot_timer) {
    std::string text;
    FieldListWriter wr(&text);
    for (const std::string& line : r.runtime_lines) wr.TextLine(line);
    ctx_.folder.WriteHandOver(fn::kRuntime, text);
  }
  TimeAxis axis = r.axis;
  // "0 min" is given only to a first label that has no tooltip of its own.
  if (r.start_tooltip_0min && !axis.labels[0].tooltip) axis.labels[0].tooltip = "0 min";
  area_->ShowTimeAxis(axis);
  // Labels 0 and 16 of the eighteen give the start and end captions kept in state.
  st.axis_start = axis.labels[0].caption;
  st.axis_end = axis.labels[16].caption;
  area_->ShowSnrScale(r.snr_shifted);
}

void PlotHandler::ApplyFigures(const PlotResult& r) {
  PlotState& st = state_;
  st.MainSnrMax = r.MainSnrMax;
  st.SnrTimeMarker = r.SnrTimeMarker;
  st.DeadSyncCount = r.DeadSyncCount;
  st.DeadFacCount = r.DeadFacCount;
  st.DeadMscCount = r.DeadMscCount;
  // A figure takes the new value but keeps its old tooltip when the new one is empty.
  auto figure = [](PanelFigure& shown, const Figure& f) {
    shown.value = f.value;
    if (!f.tooltip.empty()) shown.tooltip = f.tooltip;
  };
  // In compare mode the SNR and delay figures are the compare log's to place.
  if (r.main_figures) {
    st.extreme_times = r.extreme_times;
    figure(panel_.snr_max, r.snr_max);
    figure(panel_.snr_min, r.snr_min);
    figure(panel_.snr_avg, r.snr_avg);
    figure(panel_.delay_max, r.delay_max);
    figure(panel_.delay_min, r.delay_min);
    figure(panel_.delay_avg, r.delay_avg);
    panel_.fac_percent = r.fac_percent;
  }
  // The Doppler figures are placed in both modes.
  figure(panel_.doppler_max, r.doppler_max);
  figure(panel_.doppler_min, r.doppler_min);
  figure(panel_.doppler_avg, r.doppler_avg);
}

void PlotHandler::ApplyAudio(const PlotResult& r) {
  // Scale captions, pen width labels, the xHE marker and the decoded percentage.
  if (r.audio_state) state_.audio = *r.audio_state;
  const AudioState& a = state_.audio;
  area_->ShowAudioCaptions(a);
  traces_->ShowWidths(a);
  panel_.xhe_shown = a.xhe_label_shown;
  // The pipeline's select_classic turns a Double amplitude (2) back to Classic (1) in the settings
  // and on disk.
  if (a.select_classic && ctx_.settings->AudioAmplitude() == 2) {
    ctx_.settings.SetNumber(Settings::kAudioAmplitude, 1);
    ctx_.settings.RewritePartial();
  }
  if (r.audio.percent) {
    panel_.audio_percent = *r.audio.percent;
    panel_.audio_percent_tooltip = r.audio.percent_tooltip;
  }
  if (r.xhe_percentage) {
    (r.xhe_percentage->compare ? panel_.compare.audio_percent : panel_.audio_percent) =
        r.xhe_percentage->text;
    if (r.xhe_percentage->record_line) {
      // A ratio above 100 % is kept for the record: it tells of a receiver that counts oddly.
      std::string line = *r.xhe_percentage->record_line + "\r\n";
      // The line is appended in binary mode so that its "\r\n" is kept; a file that cannot be
      // opened leaves the record unwritten and the plot goes on.
      if (std::FILE* f = std::fopen(ctx_.folder.Path(fn::kXhePercentRecord).c_str(), "ab")) {
        std::fwrite(line.data(), 1, line.size(), f);
        std::fclose(f);
      }
    }
  }
}

void PlotHandler::ApplyCompare(const PlotResult& r) {
  CompareLegend& legend = state_.legend;
  // In main mode only the main legend line changes, and the function returns before the legend is
  // shown.
  if (!selection_.compare_mode) {
    // The main line ends with the log's end time.
    if (!legend.main_line.empty()) {
      legend.main_line = LegendWithEnd(legend.main_line, panel_.end_time.value_or(""));
    }
    return;
  }
  CompareFigures& c = panel_.compare;
  // Compare statistics are taken only from a result that has them; date, start and end always come
  // from the selection.
  if (r.compare) TakeStatistics(&c, r.compare->figures);
  c.date = selection_.CompLogDat;
  c.start = selection_.BeginCompareLog;
  c.end = selection_.EndCompareLog;
  if (r.audio.compare_percent) c.audio_percent = *r.audio.compare_percent;
  if (r.audio.compare_frequency) c.frequency = *r.audio.compare_frequency;
  state_.compare_midnight = r.compare_midnight;
  // A refusal hides the legend and keeps the message for Plot to emit after drawing.
  if (r.compare_refusal) {
    legend.Hide();
    compare_refusal_ = r.compare_refusal;
  } else if (r.compare) {
    legend.names_shown = true;
    legend.swatches_shown = true;
    // The compare line and legend lines are set only when neither zoom time is filled.
    if (state_.zoom_start.empty() && state_.zoom_stop.empty()) {
      legend.compare_line = LegendWithEnd(legend.compare_line, selection_.EndCompareLog);
      legend.lines_shown = true;
    }
  }
  area_->ShowLegend(legend);
}

void PlotHandler::FinishPlot(const PlotResult& r) {
  const bool auto_plot = state_.auto_plot_running;
  commands_.Enable({Command::kThick, Command::kThin});
  // The log commands come back only when the auto-plot timer is off.
  if (!state_.auto_plot_timer) {
    commands_.Enable({Command::kShowLogs, Command::kGetSite, Command::kSaveLog, Command::kLoadLog});
  }
  if (!auto_plot) {
    // Placeholders fill empty fields only in plots the user asked for.
    if (panel_.label.empty()) panel_.label = "label";
    if (panel_.frequency.empty()) panel_.frequency = "freq.";
    if (panel_.date.empty()) panel_.date = "date";
  }
  commands_.Enable(Command::kSummary);
  // When no start label was set, the start falls back to the result's hh:mm.
  if (!panel_.start_time) panel_.start_time = r.start_hhmm;
  // A minimum shown as "0.00" turns the min marker off, as MarkerClicked refuses a minimum of 0 or
  // less.
  if (r.snr_min.value == "0.00") {
    state_.ShowMin = 0;
    panel_.min_marker = false;
  }
  // A comparison is no log to save.
  commands_.Enable(Command::kSaveLog, !auto_plot && !state_.legend.swatches_shown);
  // Under auto plot, screenshot and show-logs are disabled after the enables above.
  if (auto_plot) commands_.Disable({Command::kScreenshot, Command::kShowLogs});
  // Thin width is enabled after every plot that has rows, whatever shape ShapeChosen set.
  commands_.Enable(Command::kThinWidth);
}

}  // namespace kestrin
