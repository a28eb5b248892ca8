#pragma once
// The receiver profiles and the nickname: the quick selector from the nickname bar, the editor
// from the set-up dialog, and what choosing, adding, editing and removing a profile does to
// profiles.txt and the settings.

#include <QObject>
#include <QWidget>
#include <optional>
#include <string>

#include "base/app_context.h"
#include "publish/profiles.h"

namespace kestrin {

class ProfileEditor;
class ProfileSelector;

class ProfilesHandler : public QObject {
  Q_OBJECT
 public:
  ProfilesHandler(const AppContext& ctx, QWidget* main_window, QObject* parent);

  // A click on the nickname bar: the selector, or the editor when there is no profile yet.
  void OpenSelector();
  // The editor; `nickname`: with the nickname box to type in ("Nickname" emptied).
  void OpenEditor(bool nickname);

  ProfileEditor* editor() const { return editor_; }
  ProfileSelector* selector() const { return selector_; }

 signals:
  // The chosen profile, for the nickname bar.
  void ProfileChosen(const std::string& profile);
  // "Setup INI" and "Set-Up": the set-up dialog.
  void SetUpRequested();

 private:
  // profiles.txt; none (the user told) when it is there but cannot be read.
  std::optional<ProfilesFile> Read();
  void SettingsNotSaved();
  bool Write(const ProfilesFile& file);
  // Start_Profiles: the lists from the file; the editor's buttons back to their start.
  void Reload();
  void Choose(size_t index, bool from_editor);
  void SaveProfile(const std::string& profile);
  void NicknameOk();
  void Add();
  void Edit();
  void Same();
  void Modified();
  void Remove();
  void RemoveAll();
  void ShowButtons(bool listed, bool editing);

  AppContext ctx_;
  QWidget* main_window_;
  ProfileEditor* editor_;
  ProfileSelector* selector_;
  std::string former_;  // the profile being edited, as it was
};

}  // namespace kestrin
