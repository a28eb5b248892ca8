#pragma once
// The sites manager ("TX &Sites"): browse, search, add, edit, delete and sort the transmitter
// sites list, merge the maker's web list, and see distance and azimuth of a site.

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>
#include <string>

#include "base/app_context.h"
#include "geo/sites_list.h"
#include "geo/ui/sites_show.h"

namespace kestrin {

class PositionFields;
class SourceChoice;
struct GeoState;
struct SelectionState;

class SiteManager : public QWidget {
  Q_OBJECT
 public:
  // `main_window`: the window it opens over.
  SiteManager(const AppContext& ctx, GeoState& geo, const SelectionState& selection,
              const SourceChoice& sources, QWidget* main_window);

  // "TX &Sites" on the main window.
  void Open();
  // Resets the window (fields, buttons, lists).
  void AddSite();
  void LoadLists();       // hidden Command4
  void AddSiteClicked();  // Command1
  void ClearFields();     // Command2
  void DeleteSite();      // Command6
  void ResetList();       // Command8
  void SortList();        // Command10
  void WebUpdate();       // Command11
  void CloseWindow();     // Command3
  void List1Click();
  void List2Click();
  void List3DoubleClick();
  void SearchChanged();

  SitesShow* sites_show() const { return sites_show_; }

  QLineEdit* Text1;  // service name
  QLineEdit* Text2;  // site name
  QLineEdit* Text3;  // frequency
  PositionFields* position;
  QLineEdit* Text4;   // latitude degrees
  QLineEdit* Text5;   // latitude minutes
  QLineEdit* Text6;   // N/S
  QLineEdit* Text7;   // longitude degrees
  QLineEdit* Text8;   // longitude minutes
  QLineEdit* Text9;   // E/W
  QLineEdit* Text10;  // find QRG
  QListWidget* List1;
  QListWidget* List2;
  QListWidget* List3;
  QLabel* Label11;  // date of the list
  QLabel* Label14;  // sorting progress
  QLabel* Label17;  // distance
  QLabel* Label20;  // search hits
  QLabel* Label21;  // record count
  QLabel* Label24;  // azimuths
  QLabel* Label25;
  QLabel* Label15;  // "Lat.:", the latitude in decimal degrees as its tool tip
  QLabel* Label16;  // "Long.:", likewise the longitude
  QPushButton* Command1;
  QPushButton* Command2;
  QPushButton* Command3;
  QPushButton* Command6;
  QPushButton* Command8;
  QPushButton* Command9;
  QPushButton* Command10;
  QPushButton* Command11;
  QPushButton* Command12;

 signals:
  // The sites manager opens over the list of logs, shown anew.
  void ShowLogsRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Reads the list. Entries it cannot read are named to the user once (with `tell`); they stay
  // in the list as they are, so every rewrite keeps them.
  void Read(SitesList* out, bool tell);
  bool Write(SitesList list, bool new_stamp);
  std::string TodayStamp();
  void FillFields();        // hidden Command7
  void SitesOfFrequency();  // hidden Command5
  void ShowSiteDistAz();
  void FieldEdited(QLineEdit* field);

  AppContext ctx_;
  GeoState& geo_;
  const SelectionState& selection_;
  const SourceChoice& sources_;
  SitesShow* sites_show_;
  int SiteSelected = 0;
  int QRGCount = 0;
  bool told_problems_ = false;
  // The web's new sites were merged in this opening ("Update" reads "Updated").
  bool web_updated_ = false;
};

}  // namespace kestrin
