#pragma once
// The settings the program runs with, in one place: the values in memory with their typed
// accessors, the file as it stands for the steps that re-read it, the partial and the exit
// rewrites, and a notice to whoever shows a setting when a value changes.

#include <functional>
#include <vector>

#include "state/settings.h"

namespace kestrin {

class AppFolder;

class SettingsStore {
 public:
  explicit SettingsStore(const AppFolder& folder);

  // The values in memory: `store->LogSource()`.
  const Settings* operator->() const { return &memory_; }
  const Settings& Get() const { return memory_; }

  // Creates kestrin.ini when missing and takes its values into memory (the load sequence).
  void Load();
  // kestrin.ini as it stands now: some steps read a value from the file rather than memory,
  // because another window may have written it since the start.
  Settings OnDisk() const;

  void Set(int position, std::string text, bool quoted);
  void SetNumber(int position, long long value);
  // Replaces the values in memory with another set (a test's, or the file's).
  void Replace(const Settings& settings);

  // Values 1 to 28 written to the file at once (see RewriteSettingsPartial).
  bool RewritePartial(bool trailing_empty = false) const;
  bool RewriteAtExit(const ExitFigures& figures) const;

  // Called after every change of a value in memory.
  void OnChanged(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }

 private:
  void Changed();

  const AppFolder& folder_;
  Settings memory_ = Settings::Defaults();
  std::vector<std::function<void()>> listeners_;
};

}  // namespace kestrin
