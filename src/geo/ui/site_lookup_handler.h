#pragma once
// Get Site (the hidden Command4) and the choice in the "Transmitter Site" box (List2): the
// sites on the log's frequency, their distances, and the one the user picks.

#include <QObject>

namespace kestrin {

class MainWindow;

class SiteLookupHandler : public QObject {
  Q_OBJECT
 public:
  explicit SiteLookupHandler(MainWindow& window);

  void GetSite();
  void SiteChosen();

 private:
  void NoRecord();
  void Finish();

  MainWindow& w_;
};

}  // namespace kestrin
