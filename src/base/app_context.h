#pragma once
// What every handler is given: the application folder, the platform's services and the
// settings. Everything else a handler needs comes to it by name in its constructor.

namespace kestrin {

class AppFolder;
class UiServices;
class SettingsStore;

struct AppContext {
  const AppFolder& folder;
  UiServices& ui;
  SettingsStore& settings;
};

}  // namespace kestrin
