#pragma once
// The help viewer KestrinHelp, which shows the bundled user guide or previews a screenshot,
// and the About window frmAbout with its credits frmThanks. The viewer is a QTextBrowser: it
// shows HTML and pictures and runs nothing; pages on the web open in the user's own browser.

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBrowser>

namespace kestrin {

class HelpWindow : public QDialog {
  Q_OBJECT
 public:
  explicit HelpWindow(QWidget* main_window);

  QTextBrowser* brwWebBrowser;
  QComboBox* cboAddress;      // the address shown (hidden)
  QLabel* Label1;             // status
  QLabel* Label2;             // seconds
  QPushButton* local_help;    // Command2 "Local Help"
  QPushButton* online_help;   // Command3 "Online Help"
  QPushButton* close_button;  // Command1 "&Close"

 protected:
  void resizeEvent(QResizeEvent* event) override;
};

class AboutWindow : public QDialog {
  Q_OBJECT
 public:
  explicit AboutWindow(QWidget* main_window);

  QLabel* Image1;
  QLabel* lblTitle;
  QLabel* LblVersion;
  QLabel* Label1;
  QLabel* lblDescription;
  QLabel* lblFolder;  // the application folder in use
  QLabel* Label2;
  QPushButton* thanks;  // "Thanks To"
  QPushButton* ok;      // "OK"
};

class ThanksWindow : public QDialog {
  Q_OBJECT
 public:
  explicit ThanksWindow(QWidget* main_window);

  QPlainTextEdit* Text1;
};

}  // namespace kestrin
