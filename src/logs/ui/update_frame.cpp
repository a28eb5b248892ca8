#include "logs/ui/update_frame.h"

#include "base/ui/controls.h"

namespace kestrin {

using ui::MakeButton;
using ui::MakeLabel;
using ui::PlaceTw;

namespace {
const char kLampTip[] = "RED = No Files, YELLOW = Previous loaded files, GREEN = Updated";
}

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

  PlaceTw(MakeLabel(this, "Label81", "Headers:"), 960, 210, 660, 190);
  headers_lamp_label = MakeLabel(this, "Label83", QString(), kLampTip);
  PlaceTw(headers_lamp_label, 1620, 240, 150, 150);
  PlaceTw(MakeLabel(this, "Label82", "LogLong:"), 960, 400, 660, 190);
  loglong_lamp_label = MakeLabel(this, "Label84", QString(), kLampTip);
  PlaceTw(loglong_lamp_label, 1620, 430, 150, 150);

  // Three short rows under the lamps: the counts, the size, and the bar while importing.
  PlaceTw(MakeLabel(this, "LabelLogsCaption", "Logs:"), 60, 600, 420, 190);
  logs_count = MakeLabel(this, "LabelLogsCount", QString());
  PlaceTw(logs_count, 480, 600, 390, 190);
  file_size = MakeLabel(this, "LabelFileSize", QString());
  PlaceTw(file_size, 870, 600, 930, 190);
  PlaceTw(MakeLabel(this, "LabelSizeCaption", "Size:"), 60, 780, 390, 190);
  size_value = MakeLabel(this, "LabelSizeValue", QString());
  PlaceTw(size_value, 450, 780, 780, 190);
  remaining_mb = MakeLabel(this, "LabelRemainingMb", QString());
  PlaceTw(remaining_mb, 1290, 780, 510, 190);
  QLabel* kb = MakeLabel(this, "Label47", "kb");
  PlaceTw(kb, 1800, 600, 0, 0);
  kb->hide();

  progress = new QProgressBar(this);
  progress->setObjectName("ProgressImport");
  progress->setTextVisible(false);
  PlaceTw(progress, 60, 990, 1680, 110);
  progress->hide();

  SetHeadersLamp(Lamp::kRed);
  SetLogLongLamp(Lamp::kRed);
}

void UpdateFrame::SetHeadersLamp(Lamp lamp) {
  headers_lamp_ = lamp;
  ui::SetBackColour(headers_lamp_label, LampColour(lamp));
}

void UpdateFrame::SetLogLongLamp(Lamp lamp) {
  loglong_lamp_ = lamp;
  ui::SetBackColour(loglong_lamp_label, LampColour(lamp));
}

}  // namespace kestrin
