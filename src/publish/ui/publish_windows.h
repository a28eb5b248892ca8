#pragma once
// The windows of publishing a reception: the choice of where to publish (Publish), the log
// tweet (Tweet_11), the tweet composed field by field (ManualTweet), the user's own search
// hashtags (CustomTweetSearch) and the address of the user's Twitter page (TwitterAddress).
// They hold the controls; PublishHandler and TweetHandler answer them.

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

namespace kestrin {

class PublishWindow : public QDialog {
  Q_OBJECT
 public:
  explicit PublishWindow(QWidget* main_window);

  QPushButton* compose;                     // Command3 "Go": compose a custom log tweet
  QPushButton* upload;                      // Command2 "Go": upload a log to Twitter
  QPushButton* forum;                       // Command1 "Go": the forum
  QRadioButton* to_twitter;                 // Option2: Enter uploads to Twitter
  QRadioButton* to_forum;                   // Option1: Enter goes to the forum
  QPushButton* drmlog;                      // Command4 "#drmlog"
  QPushButton* dr111;                       // Command5 "#DR111"
  std::array<QPushButton*, 6> free_tags{};  // Command6, 7, 10, 11, 12, 13
  QPushButton* edit;                        // Command8 "Edit"
  QPushButton* close_button;                // Command9 "Close"
};

class LogTweetWindow : public QDialog {
  Q_OBJECT
 public:
  explicit LogTweetWindow(QWidget* main_window);

  QPlainTextEdit* Text1;
  QLabel* Label3;                          // the character count
  std::array<QRadioButton*, 5> quality{};  // Excellent, Good, Fair, Poor, No Comment
  QPushButton* tweet;                      // "&Tweet"
  QPushButton* reset;                      // "&Reset"
  QPushButton* close_button;               // "&Close"
};

class ComposeTweetWindow : public QDialog {
  Q_OBJECT
 public:
  explicit ComposeTweetWindow(QWidget* main_window);

  std::array<QLineEdit*, 11> fields{};  // Text1 to Text11
  QListWidget* List1;                   // the reception quality
  QLabel* Label14;                      // characters left
  QLabel* Label23;                      // the preview
  QPushButton* tweet;                   // "Tweet"
  QPushButton* clear;                   // "Clear"
  QPushButton* close_button;            // "Close"
};

class HashtagsWindow : public QDialog {
  Q_OBJECT
 public:
  explicit HashtagsWindow(QWidget* main_window);

  std::array<QLineEdit*, 6> tags{};     // Text1(0..5)
  std::array<QPushButton*, 6> add{};    // Command1(0..5) "Add"
  std::array<QPushButton*, 6> clear{};  // Command2(0..5) "Clear"
  QPushButton* done;                    // Command3 "Done"
};

class TwitterAddressWindow : public QDialog {
  Q_OBJECT
 public:
  explicit TwitterAddressWindow(QWidget* main_window);

  QLineEdit* Text1;
  QPushButton* save;  // "Save"
  QPushButton* quit;  // "Quit"
};

}  // namespace kestrin
