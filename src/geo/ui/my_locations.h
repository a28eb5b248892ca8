#pragma once
// "   My Locations": the listener's saved positions, chosen, added (also from a Maidenhead
// locator) and removed; the chosen one becomes the receiver position of the settings.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

#include "base/app_context.h"
#include "base/position_texts.h"
#include "geo/locations.h"

namespace kestrin {

class CommandStates;
class PositionFields;
struct PanelState;

class MyLocations : public QWidget {
  Q_OBJECT
 public:
  // `main_window`: the window it opens over.
  MyLocations(const AppContext& ctx, PanelState& panel, CommandStates& commands,
              QWidget* main_window);

  void LoadLocations();
  // The location name on the main window double-clicked: asked, then forgotten.
  void DeleteShownLocation();
  void Pick();     // a click in the list
  void Select();   // Command1
  void Add();      // Command2
  void Remove();   // Command4
  void Convert();  // Command6
  void ClearFields();
  void ShowInPlotterToggled(bool ticked);

  QListWidget* List1;
  QLineEdit* Text1;  // name
  PositionFields* position;
  QLineEdit* Text2;  // latitude degrees
  QLineEdit* Text3;  // latitude minutes
  QLineEdit* Text4;  // N/S
  QLineEdit* Text5;  // longitude degrees
  QLineEdit* Text6;  // longitude minutes
  QLineEdit* Text7;  // E/W

 signals:
  void PanelChanged();
  // The chosen location is now the receiver position of the settings.
  // A location selected: its position goes to the set-up dialog's boxes and "Save".
  void LocationChosen(const PositionTexts& position);

 public:
  QLabel* Label7;  // "Maidenhead"
  QPushButton* Command1;
  QPushButton* Command2;
  QPushButton* Command4;
  QPushButton* Command6;
  QCheckBox* Check1;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  LocationsFile Read() const;
  // The file rewritten whole; says so when it cannot be.
  bool Write(const LocationsFile& file);
  void SetShownLocation(const std::string& name);
  // Removes location.txt; false (and the user told) when it stays.
  bool ForgetShownLocation();
  void NameEdited();

  AppContext ctx_;
  PanelState& panel_;
  CommandStates& commands_;
};

}  // namespace kestrin
