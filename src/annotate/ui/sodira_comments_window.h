#pragma once
// frmAddSoDiRaComments: seven comments without times, each slid over a SoDiRa plot with the
// scroll bars while its row is selected. The window only holds the controls; the SoDiRa
// comments handler fills them and acts on them.

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <array>

#include "annotate/text_comments.h"

namespace kestrin {

class SoDiRaCommentsWindow : public QDialog {
  Q_OBJECT
 public:
  explicit SoDiRaCommentsWindow(QWidget* parent);

  std::array<QRadioButton*, kCommentLabels> rows{};  // Option1(0..6): the row being placed
  std::array<QLineEdit*, kCommentLabels> texts{};    // Text2(0..6)
  std::array<QPushButton*, kCommentLabels> erase{};  // Command4..9, Command11
  QPushButton* refresh;                              // Command2 "Refresh"
  QPushButton* clear_all;                            // Command3 "Clear All"
  QPushButton* reset;                                // Command12 "Reset 0"
  QPushButton* close_button;                         // Command1 "Close"
  QCheckBox* vertical_lines;                         // Check1 "Show Vertical Lines"
  QScrollBar* horizontal;                            // HScroll1
  QScrollBar* vertical;                              // VScroll1
};

}  // namespace kestrin
