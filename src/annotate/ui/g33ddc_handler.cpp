/*
 * Reads a receiver level log from the typed path, or from logFile.csv in the program folder, and
 * fills the window with the file's first line, its resolution and a matching plot factor. Plot
 * reads the file again, sets drawing_ and emits PlotRequested. During that redraw, DrawPass draws
 * the trace on the frame's canvas and keeps the result in drawn_. AfterPlot runs right after the
 * signal and reads drawn_, so labels, captions and the maximum marker appear only if the redraw
 * ran DrawPass before the emit returned. Once drawing_ is set, later plots keep drawing the trace,
 * and some window controls trigger a replot.
 */
#include "annotate/ui/g33ddc_handler.h"

#include "annotate/ui/g33ddc_window.h"
#include "annotate/ui/rf_level_labels.h"
#include "base/app_folder.h"
#include "base/file_util.h"
#include "base/ui/controls.h"
#include "base/ui_services.h"
#include "plot/plot_pipeline.h"

namespace kestrin {

namespace {

inline constexpr char kLogFileCsv[] = "logFile.csv";

}  // namespace

G33ddcHandler::G33ddcHandler(const AppContext& ctx, RfLevelLabels* labels, QWidget* main_window)
    : QObject(main_window), ctx_(ctx), labels_(labels), window_(new G33ddcWindow(main_window)) {
  G33ddcWindow* w = window_;
  // The lists' choices come from winradio.txt; a damaged file leaves the usual ones.
  std::array<int, 7> choices = kUsualRfChoices;
  if (auto text = ReadWholeFile(ctx_.folder.Path(file_names::kWinradio))) {
    choices = ReadRfChoices(*text);
  }
  w->path->setToolTip(
      QString::fromStdString("If no Path is specified the logFile.csv is supposed to be in " +
                             (ctx_.folder.Root() / "").string()));
  // The first five choices fill the factor list and the last two fill the dots list, so the dots
  // list always holds two entries.
  for (size_t i = 0; i < 5; ++i) w->factor->addItem(QString::number(choices[i]));
  for (size_t i = 5; i < 7; ++i) w->dots->addItem(QString::number(choices[i]));
  // Index 1 selects the second of the two dots values.
  w->dots->setCurrentIndex(1);
  connect(w->clear, &QPushButton::clicked, w->path, &QLineEdit::clear);
  connect(w->test_log, &QPushButton::clicked, this, &G33ddcHandler::TestLog);
  connect(w->plot, &QPushButton::clicked, this, &G33ddcHandler::Plot);
  connect(w->labels, &QCheckBox::toggled, this, &G33ddcHandler::LabelsTicked);
  // The marker shows only when the box is ticked and the last pass produced a marker, so ticking
  // the box on a plot without a trace leaves it hidden.
  connect(w->show_max, &QCheckBox::toggled, this,
          [this](bool on) { labels_->max_marker()->setVisible(on && drawn_ && drawn_->marker); });
  // Before the first successful Plot this only records the choice; after it, the plot is redrawn
  // so the new unit is used.
  connect(w->show_dbm, &QCheckBox::toggled, this, [this] {
    if (drawing_) Plot();
  });
}

// A path of only spaces trims to empty and falls back to the folder's logFile.csv.
std::string G33ddcHandler::CsvPath() const {
  const std::string typed = window_->path->text().trimmed().toStdString();
  return typed.empty() ? ctx_.folder.Path(kLogFileCsv).string() : typed;
}

void G33ddcHandler::Open() {
  if (!window_->isVisible()) ui::CentreOver(window_, window_->parentWidget());
  window_->show();
  window_->raise();
  TestLog();
}

void G33ddcHandler::TestLog() {
  auto text = ReadWholeFile(CsvPath());
  if (!text) {
    // Clearing log_ also stops DrawPass from drawing the trace on later plots until Plot reads a
    // file again, even while drawing_ stays set.
    log_.reset();
    window_->first_line->setText(QString::fromStdString(
        "Found no logFile.csv in " + ctx_.folder.Root().string() + ". Type Path and File Name!"));
    window_->resolution->clear();
    window_->path->setFocus();
    return;
  }
  log_ = ReadG33ddcLog(*text);
  window_->first_line->setText(QString::fromStdString(log_->first_line));
  window_->resolution->setText(QString::fromStdString(ResolutionText(*log_)));
  // If the suggested factor is not one of the list's texts, findText gives -1 and the current
  // choice stays; the "Current Resolution" line shows whichever choice is selected.
  const int factor = PlotFactorFor(*log_);
  const int at = window_->factor->findText(QString::number(factor));
  if (at >= 0) window_->factor->setCurrentIndex(at);
  window_->current->setText("Current Resolution: " + window_->factor->currentText());
  // A 'Z' as the first line's second character changes the help table's "1 second" row from 10 to
  // 1.
  const bool sdr_iq = log_->first_line.size() >= 2 && log_->first_line[1] == 'Z';
  window_->second_factor->setText(sdr_iq ? "1" : "10");
}

RfTraceChoices G33ddcHandler::Choices() const {
  RfTraceChoices c;
  c.factor = window_->factor->currentText().toInt();
  c.labels = window_->labels->isChecked();
  // Any value other than 8 becomes 16, including an empty list whose text converts to 0.
  c.dots = window_->dots->currentText().toInt() == 8 ? 8 : 16;
  c.show_max = window_->show_max->isChecked();
  c.show_dbm = window_->show_dbm->isChecked();
  return c;
}

void G33ddcHandler::Plot() {
  // The file is read anew: the receiver may have logged on.
  auto text = ReadWholeFile(CsvPath());
  // A missing file clears both log_ and drawing_, so this and every following plot is drawn
  // without the trace.
  log_ = text ? std::optional<G33ddcLog>(ReadG33ddcLog(*text)) : std::nullopt;
  drawing_ = log_.has_value();
  // drawn_ is reset before the redraw so AfterPlot cannot show the result of an earlier plot.
  drawn_.reset();
  emit PlotRequested();
  AfterPlot();
  if (!log_) {
    ctx_.ui.MessageBox("Found no logFile.csv at\r\n" + CsvPath() + "\r\nThe plot is as it was.",
                       "   Add Winradio RF Levels", MsgButtons::kOk, MsgIcon::kInformation);
    return;
  }
  // The pass's note is shown after AfterPlot has placed the labels, so the user sees it over the
  // finished plot.
  if (drawn_ && !drawn_->note.empty()) {
    ctx_.ui.MessageBox(drawn_->note, "   Add Winradio RF Levels", MsgButtons::kOk,
                       MsgIcon::kInformation);
  }
}

void G33ddcHandler::DrawPass(PlotFrame& frame) {
  if (!drawing_ || !log_) {
    drawn_.reset();
    return;
  }
  const auto& rows = frame.request.Rows();
  // A plot with no rows has no time span to draw the trace against.
  if (rows.empty()) return;
  // The trace is limited to the span between the first and last row's sample times.
  drawn_ = DrawRfTrace(frame.canvas, *log_, Choices(), std::string(rows.front().SampleTime),
                       std::string(rows.back().SampleTime));
}

void G33ddcHandler::AfterPlot() {
  QLabel* marker = labels_->max_marker();
  if (!drawn_ || !drawn_->drawn) {
    // Nothing of the receiver's levels on this plot; the S-meter levels keep their labels.
    marker->hide();
    return;
  }
  labels_->ShowValues(drawn_->labels);
  std::array<QString, 4> captions;
  for (size_t i = 0; i < 4; ++i) captions[i] = QString::fromStdString(drawn_->captions[i]);
  emit ScaleShown(captions);
  labels_->ShowCaption(true);
  if (drawn_->marker) {
    marker->setText(QString::fromStdString(drawn_->marker->text));
    marker->setToolTip(QString::fromStdString(drawn_->marker->tooltip));
    marker->adjustSize();
    // The marker ends by the field's right edge.
    const double left = std::min(drawn_->marker->left, 13200.0 - marker->width() * 15.0);
    ui::PlacePu(marker, left, drawn_->marker->top);
    // The marker is placed even when the box is unticked, so ticking the box later shows it in the
    // right place.
    marker->setVisible(window_->show_max->isChecked());
    marker->raise();
  } else {
    marker->hide();
  }
}

void G33ddcHandler::LabelsTicked(bool on) {
  // The dots choice only matters when labels are drawn. Ticking the box just enables it, and the
  // labels come with the next plot; unticking clears the labels at once and replots.
  window_->dots->setEnabled(on);
  if (!on) {
    labels_->ClearValues();
    if (drawing_) Plot();
  }
}

}  // namespace kestrin
