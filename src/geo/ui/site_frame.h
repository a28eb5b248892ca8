#pragma once
// The "Transmitter Site" box (Frame7 with the sorted list List2).

#include <QGroupBox>
#include <QListWidget>
#include <string>
#include <vector>

namespace kestrin {

class SiteFrame : public QGroupBox {
  Q_OBJECT
 public:
  explicit SiteFrame(QWidget* parent);

  void ShowSites(const std::vector<std::string>& sites);
  // "Transmitter Site", or "Select Transmitter Site" when several sites match.
  void ShowTitle(bool choose);
  // The list's tool tip offers a newer sites list when the frequency is in none.
  void ShowToolTip(bool no_record);

  QListWidget* list() const { return list_; }  // List2

 signals:
  void SiteClicked(const std::string& site);

 private:
  QListWidget* list_;  // List2
};

}  // namespace kestrin
