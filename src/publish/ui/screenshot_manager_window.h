#pragma once
// frmManagePNG ("  Manage Screenshots"): the PNG files of the screenshots folder, with the
// buttons that preview, move and delete them. Only its left half shows; the history list beyond
// it is never filled.

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace kestrin {

class ScreenshotManagerWindow : public QDialog {
  Q_OBJECT
 public:
  explicit ScreenshotManagerWindow(QWidget* main_window);

  QGroupBox* Frame3;  // "  PNG Files in ..."
  QListWidget* List1;
  QLabel* Label1;             // the count
  QPushButton* move_all;      // Command2 "Move All"
  QPushButton* move_one;      // Command4 "Move One"
  QPushButton* delete_logs;   // Command1 "Delete All" (logs)
  QPushButton* delete_log;    // Command3 "Delete One" (logs)
  QPushButton* delete_dumps;  // Command6 "Delete All" (screendumps)
  QPushButton* delete_dump;   // Command7 "Delete One" (screendumps)
  QPushButton* preview;       // Command8 "Preview"
  QPushButton* restore;       // Command9 "Restore"
  QPushButton* close_button;  // Command5 "Close"
};

}  // namespace kestrin
