#pragma once
// What the summary windows share: a window over the main window whose close box is its Close
// button, frames of captioned rows, the "Transmission" and "Receiver" frames every summary
// shows, the "Miscellaneous" frame with Save, and the figures shown by the rows' keys.

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <map>
#include <string>

#include "stats/summary.h"

namespace kestrin {

class SummaryForm : public QWidget {
  Q_OBJECT
 public:
  // The value label of a row, by the row's key ("label", "snr_max" ...); none when this
  // summary has no such row.
  QLabel* Value(const std::string& key) const;

  QPushButton* Command1 = nullptr;  // &Close
  QPushButton* Command2 = nullptr;  // &Save

 protected:
  static constexpr double kRowTop = 270;
  static constexpr double kRowHeight = 225;
  static constexpr double kCaptionWidth = 1740;
  static constexpr double kFrameWidth = 4440;

  SummaryForm(QWidget* main_window, const char* name, const char* title, double height_twips);

  QGroupBox* Frame(const char* name, const char* caption, double left, double top, int rows);
  // A row of a frame: its caption, its value label (the given width, else the frame's), and
  // the unit after the value.
  QLabel* Row(QGroupBox* frame, int row, const char* key, const char* caption,
              const char* unit = nullptr, double value_width = 0);
  // A value label of its own, placed by the caller.
  QLabel* AddValue(QGroupBox* frame, const char* key, double left, int row, double width);
  void TransmissionAndReceiverFrames();
  // "Miscellaneous" with its note and Save, at `top`; Close below the frames at `close_top`.
  QGroupBox* MiscellaneousFrame(double top, double height, double close_top);
  // Every row this summary has gets its figure.
  void ShowFigures(const SummaryFigures& f);

  void closeEvent(QCloseEvent* event) override;

 private:
  std::map<std::string, QLabel*> values_;
};

}  // namespace kestrin
