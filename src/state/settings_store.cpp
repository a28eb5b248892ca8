/*
 * Keeps one Settings copy in memory for an AppFolder. Load creates the file if needed and reads
 * it. Each setter updates the copy and then calls every registered listener in the order they were
 * added. The two rewrites write the copy, not the file as it stands.
 */
#include "state/settings_store.h"

#include "base/app_folder.h"

namespace kestrin {

SettingsStore::SettingsStore(const AppFolder& folder) : folder_(folder) {}

void SettingsStore::Load() {
  // The file is created first, so LoadSettings reads a file rather than taking its missing-file
  // fallback.
  EnsureSettingsFile(folder_);
  memory_ = LoadSettings(folder_);
  Changed();
}

Settings SettingsStore::OnDisk() const { return LoadSettings(folder_); }

void SettingsStore::Set(int position, std::string text, bool quoted) {
  memory_.Set(position, std::move(text), quoted);
  Changed();
}

void SettingsStore::SetNumber(int position, long long value) {
  memory_.SetNumber(position, value);
  Changed();
}

void SettingsStore::Replace(const Settings& settings) {
  memory_ = settings;
  Changed();
}

bool SettingsStore::RewritePartial(bool trailing_empty) const {
  return RewriteSettingsPartial(folder_, memory_, trailing_empty);
}

bool SettingsStore::RewriteAtExit(const ExitFigures& figures) const {
  return RewriteSettingsAtExit(folder_, memory_, figures);
}

void SettingsStore::Changed() {
  for (const auto& listener : listeners_) listener();
}

}  // namespace kestrin
