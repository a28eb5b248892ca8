/*
 * Keeps one enabled flag per Command. Listeners are told only when a flag really changes, so
 * re-enabling an enabled command notifies nobody.
 */
#include "state/commands.h"

namespace kestrin {

CommandStates::CommandStates() {
  enabled_.fill(true);
  enabled_[Index(Command::kPrintPlot)] = false;
}

void CommandStates::Enable(Command c, bool on) {
  if (enabled_[Index(c)] == on) return;
  enabled_[Index(c)] = on;
  for (const auto& listener : listeners_) listener(c, on);
}

void CommandStates::Enable(std::initializer_list<Command> commands, bool on) {
  for (Command c : commands) Enable(c, on);
}

}  // namespace kestrin
