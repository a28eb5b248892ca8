#pragma once
// The two windows of the receiver profiles: the editor "   Receiver and Antenna
// Configurations" (RX_Config) and the quick selector "  Quick Profile Selector" (RX_Profile).
// They hold the controls; ProfilesHandler answers them.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

namespace kestrin {

class ProfileEditor : public QWidget {
  Q_OBJECT
 public:
  explicit ProfileEditor(QWidget* main_window);

  QLineEdit* Text1;          // the profile
  QLineEdit* Text2;          // the nickname
  QListWidget* List1;        // the profiles
  QLabel* Label2;            // "7 Entries"
  QPushButton* add;          // "&Add Profile"
  QPushButton* remove;       // "&Remove"
  QPushButton* select;       // "Se&lect"
  QPushButton* edit;         // "&Edit"
  QPushButton* remove_all;   // "Remove &All"
  QPushButton* same;         // "&Same"
  QPushButton* modified;     // "&Modified"
  QPushButton* cancel;       // "Cancel"
  QPushButton* nickname_ok;  // "OK"
  QPushButton* setup;        // "Setup INI"
  QPushButton* close;        // "&Close"

 signals:
  // A key typed into the full profile box.
  void TypedBeyondTheEnd();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

class ProfileSelector : public QWidget {
  Q_OBJECT
 public:
  explicit ProfileSelector(QWidget* main_window);

  QListWidget* List1;
  QPushButton* select;  // "Select"
  QPushButton* go_to;   // "Goto"
  QPushButton* setup;   // "Set-Up"
  QPushButton* close;   // "Close"
};

}  // namespace kestrin
