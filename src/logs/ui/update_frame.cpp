/*
 * Builds the "Update Files" group box: the Update button, a hidden LogLong button, the headers and
 * long-log lamps, rows for the log count and sizes, and a hidden import progress bar. Show
 * repaints the lamps and texts from an ImportState, ShowSource adapts the caption and lamp rows to
 * the receiver source, and the progress methods drive the bar during an import.
 */
#include "logs/ui/update_frame.h"

#include "base/ui/controls.h"
#include "base/ui/display_text.h"
#include "receivers/receiver_source.h"

namespace kestrin {

using ui::MakeButton;
using ui::MakeLabel;
using ui::PlaceTw;

namespace {
const char kLampTip[] = "RED = No Files, YELLOW = Previous loaded files, GREEN = Updated";
}

// kRed and any value not listed both end at red.
QColor LampColour(Lamp lamp) {
  switch (lamp) {
    case Lamp::kYellow:
      return QColor(255, 255, 0);
    case Lamp::kGreen:
      return QColor(0, 192, 0);
    case Lamp::kRed:
      break;
  }
  return QColor(255, 0, 0);
}

UpdateFrame::UpdateFrame(QWidget* parent) : QGroupBox(parent) {
  setObjectName("FrameUpdateFiles");
  setTitle("Update Files");
  update_button = MakeButton(this, "Command12", "&Update", "Load new Log Files");
  PlaceTw(update_button, 60, 210, 840, 330);
  loglong_button = MakeButton(this, "Command11", "LogLong");
  loglong_button->hide();

  headers_caption_ = MakeLabel(this, "Label81", "Headers:");
  PlaceTw(headers_caption_, 960, 210, 660, 190);
  headers_lamp_ = MakeLabel(this, "Label83", QString(), kLampTip);
  PlaceTw(headers_lamp_, 1620, 240, 150, 150);
  loglong_caption_ = MakeLabel(this, "Label82", "LogLong:");
  PlaceTw(loglong_caption_, 960, 400, 660, 190);
  loglong_lamp_ = MakeLabel(this, "Label84", QString(), kLampTip);
  PlaceTw(loglong_lamp_, 1620, 430, 150, 150);

  // Three short rows under the lamps: the counts, the size, and the bar while importing.
  logs_caption_ = MakeLabel(this, "LabelLogsCaption", "Logs:");
  PlaceTw(logs_caption_, 60, 600, 420, 190);
  logs_count_ = MakeLabel(this, "LabelLogsCount", QString());
  PlaceTw(logs_count_, 480, 600, 390, 190);
  file_size_ = MakeLabel(this, "LabelFileSize", QString());
  PlaceTw(file_size_, 870, 600, 930, 190);
  PlaceTw(MakeLabel(this, "LabelSizeCaption", "Size:"), 60, 780, 390, 190);
  size_value_ = MakeLabel(this, "LabelSizeValue", QString());
  PlaceTw(size_value_, 450, 780, 780, 190);
  remaining_mb_ = MakeLabel(this, "LabelRemainingMb", QString());
  PlaceTw(remaining_mb_, 1290, 780, 510, 190);
  QLabel* kb = MakeLabel(this, "Label47", "kb");
  // Placed with no size and hidden, so the label is never seen.
  PlaceTw(kb, 1800, 600, 0, 0);
  kb->hide();

  progress_ = new QProgressBar(this);
  progress_->setObjectName("ProgressImport");
  progress_->setTextVisible(false);
  PlaceTw(progress_, 60, 990, 1680, 110);
  progress_->hide();

  // Painting a default ImportState gives the lamps a colour before the first import reports
  // anything.
  Show(ImportState{});
}

void UpdateFrame::Show(const ImportState& s) {
  ui::SetBackColour(headers_lamp_, LampColour(s.headers_lamp));
  ui::SetBackColour(loglong_lamp_, LampColour(s.loglong_lamp));
  // An unset count shows an empty label, not 0.
  logs_count_->setText(s.logs_count ? QString::number(*s.logs_count) : QString());
  logs_caption_->setEnabled(s.logs_caption_enabled);
  size_value_->setText(DisplayText(s.size_text));
  file_size_->setText(DisplayText(s.file_size_text));
  remaining_mb_->setText(DisplayText(s.remaining_text));
}

void UpdateFrame::ShowSource(const SourceControls& c) {
  update_button->setText(DisplayText(c.update_caption));
  // A source without a row greys its caption but hides its lamp.
  headers_caption_->setEnabled(c.headers_row);
  headers_lamp_->setVisible(c.headers_row);
  loglong_caption_->setEnabled(c.long_log_row);
  loglong_lamp_->setVisible(c.long_log_row);
}

void UpdateFrame::ShowProgress(int value, int maximum) {
  // The range is set first because QProgressBar ignores a value outside its current range.
  progress_->setRange(0, maximum);
  progress_->setValue(value);
  progress_->show();
}

// Only the value changes: range and visibility are kept from the last ShowProgress.
void UpdateFrame::SetProgress(int value) { progress_->setValue(value); }

void UpdateFrame::HideProgress() { progress_->hide(); }

}  // namespace kestrin
