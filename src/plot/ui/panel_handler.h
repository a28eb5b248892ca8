#pragma once
// The information panel's behaviour: its set-up for the log source, the header of the plotted
// log, the main figures kept in _mainlbl.tmp while a compare log is shown, and the frame's
// click that switches between the main and the compare figures.

#include <QObject>
#include <string>
#include <vector>

namespace kestrin {

class MainWindow;
struct SampleRow;

class PanelHandler : public QObject {
  Q_OBJECT
 public:
  explicit PanelHandler(MainWindow& window);

  // Sets the panel up for the log source (Dream-type or another receiver's logs).
  void StellendeKnappen();
  // Fills the panel from the plotted log's header block (`zoomed`: a zoom extraction, which
  // keeps the bitrate shown).
  void HeaderLookup(const SampleRow& first_row, bool zoomed);
  void ShowMainLogPanel();
  void SavePanelLabels();
  void LoadMainLog2Frame5();
  void Frame5Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The times of the extremes (tool tips) and the modes list from a saved panel file.
  void RestoreTimesAndModes(const std::vector<std::string>& items);

  MainWindow& w_;
};

}  // namespace kestrin
