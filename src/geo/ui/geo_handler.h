#pragma once
// Distance and azimuths on the main window: the site of the plotted log looked up in the
// sites list by its name, both azimuths written into the panel, the long path and the miles.

#include <QObject>

namespace kestrin {

class MainWindow;

class GeoHandler : public QObject {
  Q_OBJECT
 public:
  explicit GeoHandler(MainWindow& window);

  // Looks the shown site up in drmtransmittersites.txt and computes distance and azimuths.
  void GetAZfromVintor();
  // The azimuths (and the law-of-cosines distance) for the current positions, written where
  // they belong. `site_manager_selection`: the sites manager shows a selected site.
  void CalcAZandDist(bool site_manager_selection = false);
  // "Distance to TX site:" clicked: switches between the short and the long path.
  void LongPathClick();
  // The hidden Command29: the stored distance shown in miles.
  void ShowMiles();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  MainWindow& w_;
};

}  // namespace kestrin
