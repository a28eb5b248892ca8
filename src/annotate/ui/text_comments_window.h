#pragma once
// frmAddComments ("  Add Comments"): six comments tied to a time, one free comment, their
// positions and the buttons that erase them. The window only holds the controls; the comments
// handler fills them and acts on them.

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <array>

#include "annotate/text_comments.h"

namespace kestrin {

class TextCommentsWindow : public QDialog {
  Q_OBJECT
 public:
  explicit TextCommentsWindow(QWidget* parent);

  std::array<QLineEdit*, kTimedComments> times{};      // Text1(0..5)
  std::array<QLineEdit*, kCommentLabels> texts{};      // Text2(0..6); 6 is the free comment
  std::array<QComboBox*, kTimedComments> positions{};  // Combo1(0..5)
  std::array<QPushButton*, kCommentLabels> erase{};    // Command4..9, Command11
  QPushButton* refresh;                                // Command2 "Refresh"
  QPushButton* clear_all;                              // Command3 "Clear All"
  QPushButton* reset;                                  // Command12 "Reset 0"
  QPushButton* close_button;                           // Command1 "Close"
  QPushButton* replot;                                 // Command10 "Rfrsh old" (hidden)
  QCheckBox* vertical_lines;                           // Check1 "Show Vertical Lines"
  QScrollBar* horizontal;                              // HScroll1
  QScrollBar* vertical;                                // VScroll1
  QLabel* span_start;                                  // Label2
  QLabel* span_end;                                    // Label4

  // The position list's text as an offset ("+2" -> 2).
  static int Offset(const QComboBox* box);
  static void ShowOffset(QComboBox* box, int offset);
};

}  // namespace kestrin
