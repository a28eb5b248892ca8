/*
 * Runs the Zoom frame: typing is filtered into PlotState's zoom times, and Zoom in, Restore and
 * Trim Ends change the span, then emit PlotRequested so the plot redraws. Outside auto plot, Zoom
 * in normalises both boxes and checks them against runtime.txt and the panel's end time. It then
 * lists the span's modes from the main rows. Restore has SampleFiles bring back the whole log, and
 * Trim Ends writes the trimmed rows as the main log. A zoom or a trim enables Restore, a zoom
 * disables Trim Ends, and Restore reverses both.
 */
#include "plot/ui/zoom_handler.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "base/app_folder.h"
#include "base/at_end.h"
#include "base/field_list.h"
#include "base/file_util.h"
#include "base/ui_services.h"
#include "logs/sample_files.h"
#include "plot/panel_state.h"
#include "plot/plot_state.h"
#include "plot/ui/zoom_frame.h"
#include "plot/zoom.h"
#include "state/commands.h"

namespace kestrin {

namespace fn = file_names;

namespace {

// The minutes of the log as runtime.txt lists them.
std::vector<std::string> RuntimeMinutes(const AppFolder& folder) {
  std::vector<std::string> minutes;
  // A missing runtime.txt gives no minutes, and ZoomTimesValid then fails because the start is not
  // among them.
  const std::string text = ReadWholeFile(folder.Path(fn::kRuntime)).value_or("");
  FieldListReader r(text);
  std::string_view v;
  while (r.Next(&v)) minutes.emplace_back(v);
  return minutes;
}

// Hourglass while a step runs, whatever way it ends.
struct BusyCursor {
  BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

ZoomHandler::ZoomHandler(const AppContext& ctx, PlotState& plot, PanelState& panel,
                         SampleFiles& samples, CommandStates& commands, ZoomFrame* frame,
                         QObject* parent)
    : QObject(parent),
      ctx_(ctx),
      plot_(plot),
      panel_(panel),
      samples_(samples),
      commands_(commands),
      frame_(frame) {
  // textEdited fires on typing only, not on setText, so ShowBoxes and BoxEdited's own rewrite do
  // not call BoxEdited again.
  connect(frame->start, &QLineEdit::textEdited, this,
          [this](const QString& t) { BoxEdited(true, t); });
  connect(frame->stop, &QLineEdit::textEdited, this,
          [this](const QString& t) { BoxEdited(false, t); });
  // "&Zoom in" is the window's default button: Enter in a box zooms.
  connect(frame->start, &QLineEdit::returnPressed, this, &ZoomHandler::ZoomIn);
  connect(frame->stop, &QLineEdit::returnPressed, this, &ZoomHandler::ZoomIn);
  connect(frame->zoom_in, &QPushButton::clicked, this, &ZoomHandler::ZoomIn);
  connect(frame->restore, &QPushButton::clicked, this, &ZoomHandler::Restore);
  connect(frame->trim_ends, &QPushButton::clicked, this, &ZoomHandler::TrimEnds);
}

void ZoomHandler::BoxEdited(bool start, const QString& typed) {
  // ZoomBoxText keeps the typed text or empties it: typing '14:' keeps it and lets the box grow to
  // 5, while typing '3' empties the box.
  const ZoomBox box = ZoomBoxText(typed.toStdString());
  QLineEdit* edit = start ? frame_->start : frame_->stop;
  if (box.text != typed.toStdString()) edit->setText(QString::fromStdString(box.text));
  edit->setMaxLength(box.max_length);
  (start ? plot_.zoom_start : plot_.zoom_stop) = box.text;
  // Any typing, kept or emptied, marks a zoom as pending and enables Zoom in.
  plot_.RememberToZoomFirst = true;
  commands_.Enable(Command::kZoomIn);
}

bool ZoomHandler::ZoomTo(const std::string& start, const std::string& stop) {
  if (!frame_->start->isEnabled() || !frame_->stop->isEnabled()) return false;
  // Each box as typing the whole time leaves it.
  frame_->start->setMaxLength(5);
  frame_->stop->setMaxLength(5);
  // The times pass through BoxEdited as if typed, so a time ZoomBoxText rejects is stored empty
  // and Zoom in treats it as an empty box.
  BoxEdited(true, QString::fromStdString(start));
  BoxEdited(false, QString::fromStdString(stop));
  // BoxEdited writes the widgets only when it empties them, so ShowBoxes is what puts the accepted
  // times in.
  ShowBoxes();
  ZoomIn();
  return true;
}

void ZoomHandler::ShowBoxes() {
  frame_->start->setText(QString::fromStdString(plot_.zoom_start));
  frame_->stop->setText(QString::fromStdString(plot_.zoom_stop));
}

void ZoomHandler::ClearTimes(bool start_too) {
  plot_.zoom_stop.clear();
  if (start_too) plot_.zoom_start.clear();
  ShowBoxes();
}

void ZoomHandler::NormaliseBoxes() {
  frame_->start->setMaxLength(5);
  frame_->stop->setMaxLength(5);
  // For example, start '930' with an empty stop becomes '09:30', with the stop taken from
  // axis_end; a lone stop takes axis_start as its start instead.
  plot_.zoom_start = NormaliseZoomTime(plot_.zoom_start);
  plot_.zoom_stop = NormaliseZoomTime(plot_.zoom_stop);
  if (!plot_.zoom_stop.empty() && plot_.zoom_start.empty()) plot_.zoom_start = plot_.axis_start;
  if (!plot_.zoom_start.empty() && plot_.zoom_stop.empty()) plot_.zoom_stop = plot_.axis_end;
  ShowBoxes();
}

void ZoomHandler::ZoomIn() {
  const AtEnd panel_shown([this] { emit PanelChanged(); });
  BusyCursor busy;
  // The marker of a FAC error and the modes belong to the whole log.
  if (!panel_.shutdown_caption) {
    panel_.fac_marker_time.reset();
    panel_.audio_sframes_shown = false;
  }
  panel_.modes.clear();
  emit BitErrorWindowHideRequested();
  commands_.Enable(Command::kRestore);
  commands_.Disable(Command::kTrimEnds);
  if (!plot_.auto_plot_running) emit Notice("Loading file . . . ");
  NormaliseBoxes();
  // In auto plot neither check runs, and the plot is requested with whatever times the boxes hold.
  if (!plot_.auto_plot_running && plot_.zoom_start.empty() && plot_.zoom_stop.empty()) {
    ctx_.ui.MessageBox("Please enter a Zoom Start or Stop time!", " ZOOM START / STOP",
                       MsgButtons::kOk, MsgIcon::kWarning);
    emit NoticesHidden();
    return;
  }
  if (!plot_.auto_plot_running &&
      !ZoomTimesValid(plot_.zoom_start, plot_.zoom_stop, RuntimeMinutes(ctx_.folder),
                      panel_.end_time.value_or(""), plot_.ThruMidNite == 1)) {
    ctx_.ui.MessageBox("Invalid Time Entry!\r\nPlease click on Select Log",
                       "ENTER A DIFFERENT TIME", MsgButtons::kOk, MsgIcon::kWarning);
    emit NoticesHidden();
    // The boxes go back to the whole log's times.
    if (plot_.zoom_stop != panel_.end_time.value_or("")) plot_.zoom_stop = plot_.axis_end;
    if (plot_.zoom_start != panel_.start_time.value_or("")) plot_.zoom_start = plot_.axis_start;
    ShowBoxes();
    return;
  }
  plot_.MainSnrMax = 0;
  plot_.RememberToZoomFirst = false;
  emit PlotRequested();  // the plot cuts the span from the whole log
  emit NoticesHidden();
  // The modes of the span, the first of them kept as the log's.
  if (const std::vector<SampleRow>* rows = samples_.Rows(SampleFile::kMain)) {
    panel_.modes = ZoomModes(*rows);
    if (!panel_.modes.empty()) plot_.last_mode = panel_.modes.front();
  }
  if (panel_.snr_min.value == "0.00") panel_.min_marker = false;
  emit SpanChanged();
}

void ZoomHandler::Restore() {
  BusyCursor busy;
  plot_.RememberToZoomFirst = false;
  emit BitErrorWindowHideRequested();
  // In auto plot the start takes the log's start time instead of being emptied, and
  // RestoredDuringAutoPlot follows.
  if (plot_.auto_plot_running) {
    plot_.zoom_start = panel_.start_time.value_or("");
    emit RestoredDuringAutoPlot();
  } else {
    plot_.zoom_start.clear();
  }
  plot_.zoom_stop.clear();
  ShowBoxes();
  if (plot_.runtime_minutes.value_or(0) != 0) emit Notice("Restoring . . .");
  if (!samples_.RestoreMain()) {
    emit NoticesHidden();
    return;  // no whole log to go back to
  }
  emit PlotRequested();
  emit NoticesHidden();
  commands_.Disable(Command::kRestore);
  // Clears the start that the auto plot branch filled in before the plot.
  plot_.zoom_start.clear();
  ShowBoxes();
  commands_.Disable(Command::kZoomIn);
  commands_.Enable(Command::kTrimEnds);
  if (panel_.snr_min.value == "0.00") panel_.min_marker = false;
  emit PanelChanged();
  emit SpanChanged();
}

void ZoomHandler::TrimEnds() {
  const AtEnd panel_shown([this] { emit PanelChanged(); });
  if (!panel_.shutdown_caption) {
    panel_.fac_marker_time.reset();
    panel_.audio_sframes_shown = false;
  }
  const std::vector<SampleRow>* rows = samples_.Rows(SampleFile::kMain);
  if (!rows) return;
  // A missing runtime counts as 0 minutes, so TrimEnds gives nothing and no trim is made.
  std::optional<Trimmed> t = kestrin::TrimEnds(*rows, plot_.runtime_minutes.value_or(0));
  if (!t) return;
  // The trimmed rows replace the main rows under the kDrmPlotTrim name; if writing fails, the
  // panel's times stay as they were.
  if (!samples_.ReplaceMain(t->rows, fn::kDrmPlotTrim)) {
    ctx_.ui.MessageBox("The trimmed log could not be written in\r\n" + ctx_.folder.Root().string(),
                       "  Trim Ends", MsgButtons::kOk, MsgIcon::kWarning);
    return;
  }
  panel_.start_time = t->start_hhmm;
  panel_.end_time = t->end_hhmm;
  emit PlotRequested();
  commands_.Enable(Command::kRestore);
}

}  // namespace kestrin
