/*
 * Keeps profiles.txt, the lists of both profile windows and the editor's buttons in step, and
 * writes a chosen profile and the nickname into the settings. Most profile actions read the file
 * afresh through Read, change the ProfilesFile, write it back through Write and then call Reload,
 * which refills both lists from Shown() and resets the buttons. When Read gives nullopt, for a
 * file that exists but cannot be read, those callers stop without writing. Editing takes two
 * steps: Edit keeps the old text in former_ and turns on Same, Modified and Cancel until one of
 * them reloads.
 */
#include "publish/ui/profiles_handler.h"

#include "base/app_folder.h"
#include "base/file_util.h"
#include "base/ui/controls.h"
#include "base/ui/display_text.h"
#include "base/ui_services.h"
#include "publish/ui/profile_windows.h"
#include "state/settings_store.h"

namespace kestrin {

namespace fn = file_names;

ProfilesHandler::ProfilesHandler(const AppContext& ctx, QWidget* main_window, QObject* parent)
    : QObject(parent),
      ctx_(ctx),
      main_window_(main_window),
      editor_(new ProfileEditor(main_window)),
      selector_(new ProfileSelector(main_window)) {
  ProfileEditor* e = editor_;
  // textEdited fires only for the user's own typing, so the setText in OpenEditor does not turn OK
  // on.
  connect(e->Text2, &QLineEdit::textEdited, this, [e] { e->nickname_ok->setEnabled(true); });
  connect(e->nickname_ok, &QPushButton::clicked, this, &ProfilesHandler::NicknameOk);
  connect(e->Text1, &QLineEdit::textChanged, this, [e](const QString& t) {
    // While an edit is in progress (Same is on), Add stays as ShowButtons left it. Otherwise text
    // of three or more characters turns Add on: "abc" does, "ab" does not.
    if (!e->same->isEnabled()) e->add->setEnabled(t.size() > 2);
  });
  connect(e, &ProfileEditor::TypedBeyondTheEnd, this, [this] { ctx_.ui.Beep(); });
  connect(e->add, &QPushButton::clicked, this, &ProfilesHandler::Add);
  // A single click means a row is chosen and no edit is running. The list buttons go on and Add
  // goes off.
  connect(e->List1, &QListWidget::itemClicked, this, [this] { ShowButtons(true, false); });
  // With no current row, -1 converts to the largest size_t, and the bound check in Choose rejects
  // it. from_editor is false, so the editor stays open.
  connect(e->List1, &QListWidget::itemDoubleClicked, this,
          [this] { Choose(static_cast<size_t>(editor_->List1->currentRow()), false); });
  connect(e->select, &QPushButton::clicked, this, [this] {
    if (editor_->List1->currentRow() >= 0) {
      // Select in the editor hides both windows after choosing.
      Choose(static_cast<size_t>(editor_->List1->currentRow()), true);
    }
  });
  connect(e->edit, &QPushButton::clicked, this, &ProfilesHandler::Edit);
  connect(e->same, &QPushButton::clicked, this, &ProfilesHandler::Same);
  connect(e->modified, &QPushButton::clicked, this, &ProfilesHandler::Modified);
  connect(e->cancel, &QPushButton::clicked, this, [this] {
    editor_->Text1->clear();
    Reload();
  });
  connect(e->remove, &QPushButton::clicked, this, &ProfilesHandler::Remove);
  connect(e->remove_all, &QPushButton::clicked, this, &ProfilesHandler::RemoveAll);
  connect(e->setup, &QPushButton::clicked, this, [this] { emit SetUpRequested(); });
  // Close only hides. The window lives on, and its lists are refilled the next time it opens.
  connect(e->close, &QPushButton::clicked, e, &QWidget::hide);

  ProfileSelector* s = selector_;
  // Shared by a double-click and by the Select button of the selector; neither hides the editor.
  auto choose_selected = [this] {
    if (selector_->List1->currentRow() >= 0) {
      Choose(static_cast<size_t>(selector_->List1->currentRow()), false);
    }
  };
  connect(s->List1, &QListWidget::itemDoubleClicked, this, choose_selected);
  connect(s->select, &QPushButton::clicked, this, choose_selected);
  connect(s->go_to, &QPushButton::clicked, this, [this] {
    selector_->hide();
    OpenEditor(false);
  });
  connect(s->setup, &QPushButton::clicked, this, [this] { emit SetUpRequested(); });
  connect(s->close, &QPushButton::clicked, s, &QWidget::hide);
}

// There are three cases. Readable text is parsed. A missing file counts as an empty list, so the
// first Add writes the file. A file that exists but gives no text is reported to the user and
// yields nullopt.
std::optional<ProfilesFile> ProfilesHandler::Read() {
  const auto path = ctx_.folder.Path(fn::kProfiles);
  auto text = ReadWholeFile(path);
  if (text) return ReadProfilesFile(*text);
  if (!FExists(path)) return ProfilesFile{};
  // A file that is there but cannot be read must not be replaced by what little we know.
  ctx_.ui.MessageBox(
      "The profiles could not be read from\r\n" + path.string() + "\r\nThe file is left as it is.",
      "  Profiles", MsgButtons::kOk, MsgIcon::kWarning);
  return std::nullopt;
}

// When the write fails, the user is told and false is returned. The callers still Reload, which
// shows the list as it remains on disk.
bool ProfilesHandler::Write(const ProfilesFile& file) {
  // Through profiles.tmp and a rename: the old list stays whole until the new one is.
  if (ctx_.folder.WriteWhole(fn::kProfiles, ProfilesFileText(file), fn::kProfilesScratch)) {
    return true;
  }
  ctx_.ui.MessageBox("The profiles could not be saved in\r\n" +
                         ctx_.folder.Path(fn::kProfiles).string() + "\r\nThe list is as it was.",
                     "  Profiles", MsgButtons::kOk, MsgIcon::kWarning);
  return false;
}

void ProfilesHandler::Reload() {
  const auto file = Read();
  // With no readable file, both lists are shown empty.
  const std::vector<std::string> shown = file ? file->Shown() : std::vector<std::string>{};
  QStringList items;
  for (const std::string& p : shown) items << DisplayText(p);
  // Both lists get the same items, so a row number means the same profile in either window.
  for (QListWidget* list : {editor_->List1, selector_->List1}) {
    list->clear();
    list->addItems(items);
  }
  editor_->Label2->setText(DisplayText(ProfileCountText(shown.size())));
  // A refill leaves no row chosen, so the list buttons and the edit buttons go off, and Add
  // follows the text box.
  ShowButtons(false, false);
}

void ProfilesHandler::ShowButtons(bool listed, bool editing) {
  ProfileEditor* e = editor_;
  for (QPushButton* b : {e->remove, e->select, e->edit, e->remove_all}) {
    b->setEnabled(listed && !editing);
  }
  for (QPushButton* b : {e->same, e->modified, e->cancel}) b->setEnabled(editing);
  // Add is on only when no row is chosen, no edit is running and the box holds more than two
  // characters.
  e->add->setEnabled(!listed && !editing && e->Text1->text().size() > 2);
}

// An empty list has nothing to select, so the user is sent to the editor instead.
void ProfilesHandler::OpenSelector() {
  Reload();
  if (selector_->List1->count() == 0) {
    selector_->hide();
    OpenEditor(false);
    return;
  }
  ui::CentreOver(selector_, main_window_);
  selector_->show();
  selector_->raise();
}

// Reload runs first, so the editor shows the file as it is now. Setting the nickname from the
// settings does not raise textEdited, and OK is turned off again here.
void ProfilesHandler::OpenEditor(bool nickname) {
  selector_->hide();
  Reload();
  editor_->Text2->setText(DisplayText(ctx_.settings->Nickname()));
  editor_->nickname_ok->setEnabled(false);
  ui::CentreOver(editor_, main_window_);
  editor_->show();
  editor_->raise();
  if (nickname) {
    // A nickname that is the word "Nickname" is emptied, so the user types into a blank box.
    if (editor_->Text2->text() == "Nickname") editor_->Text2->clear();
    editor_->Text2->setFocus();
  }
}

void ProfilesHandler::Choose(size_t index, bool from_editor) {
  auto file = Read();
  // Nothing happens for an unreadable file, or for a row past the end when the file has changed
  // since the lists were filled.
  if (!file || index >= file->Shown().size()) return;
  // The profile is copied before ChooseFirst changes the list it came from.
  const std::string profile = file->Shown()[index];
  // The order matters: first the settings, then the reordered file, and only then the signal, the
  // hiding and the Reload.
  SaveProfile(profile);
  file->ChooseFirst(index);
  Write(*file);
  emit ProfileChosen(profile);
  selector_->hide();
  if (from_editor) editor_->hide();
  Reload();
}

void ProfilesHandler::SaveProfile(const std::string& profile) {
  SettingsStore& s = ctx_.settings;
  const Settings file = s.OnDisk();
  // 1 to 11 and 15 to 28 as the file has them, 12 the profile, 13 and 14 from memory.
  for (int i = 1; i <= 28; ++i) {
    if (i >= 12 && i <= 14) continue;
    // Values missing from the file are left as memory has them.
    if (file.Value(i).present) s.Set(i, file.Value(i).text, file.Value(i).quoted);
  }
  s.Set(Settings::kReceiverInfo, profile, true);
  // On failure the user is warned, but the profile is still written to profiles.txt and signalled
  // by Choose.
  if (!s.RewritePartial(/*trailing_empty=*/true)) SettingsNotSaved();
}

void ProfilesHandler::SettingsNotSaved() {
  ctx_.ui.MessageBox("The settings could not be saved in\r\n" +
                         ctx_.folder.Path(fn::kSettings).string() +
                         "\r\nThe change holds until Kestrin ends.",
                     "  Settings not saved", MsgButtons::kOk, MsgIcon::kWarning);
}

void ProfilesHandler::NicknameOk() {
  ProfileEditor* e = editor_;
  const std::string nickname = ProgramText(e->Text2->text());
  // An empty nickname is refused. The box is emptied and OK stays off until the next edit.
  if (nickname.empty()) {
    ctx_.ui.MessageBox("Your Nickname is invalid!", "Kestrin", MsgButtons::kOk, MsgIcon::kNone);
    e->Text2->clear();
    e->Text2->setFocus();
    e->nickname_ok->setEnabled(false);
    return;
  }
  SettingsStore& s = ctx_.settings;
  const Settings file = s.OnDisk();
  // Only values 1 to 10 are taken from disk here, not the 1 to 28 of SaveProfile; every other
  // value keeps what memory has.
  for (int i = 1; i <= 10; ++i) {
    if (file.Value(i).present) s.Set(i, file.Value(i).text, file.Value(i).quoted);
  }
  s.Set(Settings::kNickname, nickname, true);
  // On failure the success message is skipped and OK stays on, so the user can press it again.
  if (!s.RewritePartial()) {
    SettingsNotSaved();
    return;
  }
  ctx_.ui.MessageBox("Your Nickname was saved as:\r\n" + nickname, "Kestrin", MsgButtons::kOk,
                     MsgIcon::kInformation);
  e->nickname_ok->setEnabled(false);
  e->Text1->setFocus();
}

void ProfilesHandler::Add() {
  const std::string profile = ProgramText(editor_->Text1->text());
  // An empty profile adds nothing, but the box is still cleared and the lists reloaded.
  if (!profile.empty()) {
    auto file = Read();
    // When the file cannot be read, the box is not cleared, so the typed text is kept.
    if (!file) return;
    file->Add(profile);
    Write(*file);
  }
  editor_->Text1->clear();
  Reload();
}

void ProfilesHandler::Edit() {
  const int row = editor_->List1->currentRow();
  if (row < 0) return;
  auto file = Read();
  if (!file || static_cast<size_t>(row) >= file->items.size()) return;
  // former_ is what Same later hands to Replace as the entry to change.
  former_ = file->At(static_cast<size_t>(row));
  ShowButtons(true, true);
  editor_->Text1->setText(DisplayText(former_));
}

void ProfilesHandler::Same() {
  auto file = Read();
  if (!file) return;
  // An empty former_ or an empty edit is passed to Replace as it is.
  file->Replace(former_, ProgramText(editor_->Text1->text()));
  Write(*file);
  editor_->Text1->clear();
  Reload();
}

void ProfilesHandler::Modified() {
  const std::string edited = ProgramText(editor_->Text1->text());
  auto file = Read();
  if (!file) return;
  // Unlike Same, former_ is not used here: the edited text goes to the file through Add.
  file->Add(edited);
  Write(*file);
  editor_->Text1->clear();
  Reload();
  // This runs after Reload's reset, so the list buttons come back on even though no row is chosen.
  ShowButtons(true, false);
}

void ProfilesHandler::Remove() {
  const int row = editor_->List1->currentRow();
  if (row < 0) return;
  auto file = Read();
  if (!file) return;
  const std::vector<std::string> shown = file->Shown();
  if (static_cast<size_t>(row) >= shown.size()) return;
  const std::string& profile = shown[static_cast<size_t>(row)];
  // The question shows the profile cut by CutText to 17. Any answer but OK leaves the file
  // untouched.
  if (ctx_.ui.MessageBox("Are you sure?  Delete " + CutText(profile, 17) + " ...",
                         "  Delete Profile?", MsgButtons::kOkCancel,
                         MsgIcon::kQuestion) == MsgAnswer::kOk) {
    file->Remove(static_cast<size_t>(row));
    Write(*file);
  }
  // Reload runs whatever the answer, which also clears the chosen row.
  Reload();
}

void ProfilesHandler::RemoveAll() {
  if (ctx_.ui.MessageBox("Delete all entries in the list?", "  Delete All Profiles?",
                         MsgButtons::kOkCancel, MsgIcon::kWarning) == MsgAnswer::kOk) {
    // An empty ProfilesFile goes through the same scratch file and rename as any other write.
    Write(ProfilesFile{});
  }
  Reload();
}

}  // namespace kestrin
