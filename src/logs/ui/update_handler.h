#pragma once
// "&Update" (Command12) and the long-log step "LogLong" (Command11): the receiver's files are
// read into the log library, with the lamps, counters and progress of the "Update Files" frame.

#include <QObject>
#include <memory>
#include <string>

#include "logs/log_update.h"
#include "logs/ui/update_frame.h"

namespace kestrin {

class MainWindow;

class UpdateHandler : public QObject {
  Q_OBJECT
 public:
  explicit UpdateHandler(MainWindow& window);
  ~UpdateHandler() override;

  // The whole update: header file, then long log.
  void Update();
  // The long-log step alone (auto plot and the scheduled event run it too).
  void LogLong();

 private:
  void Prepare();
  void OtherReceiver(const std::string& path);
  // Steps A and B. False when the update stops.
  bool HeaderSteps(const std::string& path);
  // Steps A and B are given up: the library stays as it was.
  void Abandon();
  void Message(const std::string& text);

  MainWindow& w_;
  std::unique_ptr<LibraryUpdate> pending_;
  Lamp headers_lamp_before_ = Lamp::kRed;
  bool busy_ = false;
};

}  // namespace kestrin
