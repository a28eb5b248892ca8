/*
 * Runs the screenshot manager dialog, which lists the folder's PNG files and lets the user preview
 * them, move them into history or delete them. Refresh reads the folder into listing_ and rebuilds
 * the list and buttons. A selection sets p_, the index into listing_, and target_, its name. Each
 * action works from listing_ as last read and then calls Refresh, so the list and both fields
 * match the folder again. The preview is shown by whoever answers PreviewRequested, and each
 * change first asks for it to close.
 */
#include "publish/ui/screenshot_manager.h"

#include <QSignalBlocker>

#include "base/app_folder.h"
#include "base/sign_text.h"
#include "base/ui/controls.h"
#include "base/ui/display_text.h"
#include "base/ui_services.h"
#include "publish/ui/screenshot_manager_window.h"

namespace kestrin {

namespace fs = std::filesystem;
namespace fn = file_names;

// With the main window as parent, Qt deletes both this object and its dialog together with the
// main window.
ScreenshotManager::ScreenshotManager(const AppContext& ctx, QWidget* main_window)
    : QObject(main_window),
      ctx_(ctx),
      main_window_(main_window),
      window_(new ScreenshotManagerWindow(main_window)) {
  ScreenshotManagerWindow* w = window_;
  // A choice of the user's: the list's current row alone also moves when it takes the focus.
  connect(w->List1, &QListWidget::itemSelectionChanged, this, [this] {
    const QList<QListWidgetItem*> chosen = window_->List1->selectedItems();
    if (!chosen.isEmpty()) Selected(window_->List1->row(chosen.front()));
  });
  connect(w->List1, &QListWidget::itemDoubleClicked, this, &ScreenshotManager::Preview);
  connect(w->preview, &QPushButton::clicked, this, &ScreenshotManager::Preview);
  connect(w->move_all, &QPushButton::clicked, this, &ScreenshotManager::MoveAll);
  connect(w->move_one, &QPushButton::clicked, this, &ScreenshotManager::MoveOne);
  // Either button deletes the selected file; which one is enabled follows its kind.
  connect(w->delete_log, &QPushButton::clicked, this, &ScreenshotManager::DeleteOne);
  connect(w->delete_dump, &QPushButton::clicked, this, &ScreenshotManager::DeleteOne);
  connect(w->delete_logs, &QPushButton::clicked, this, &ScreenshotManager::DeleteAllLogs);
  connect(w->delete_dumps, &QPushButton::clicked, this, &ScreenshotManager::DeleteAllDumps);
  connect(w->restore, &QPushButton::clicked, this, [this] { window_->restore->setEnabled(false); });
  connect(w->close_button, &QPushButton::clicked, this, &ScreenshotManager::Close);
  // Closing the dialog by its frame or by Escape takes the same path as Close, so the preview
  // closes too.
  connect(w, &QDialog::rejected, this, &ScreenshotManager::Close);
}

fs::path ScreenshotManager::Folder() const { return ctx_.folder.Root() / fn::kScreenshotsDir; }

void ScreenshotManager::Open() {
  // The dialog opens with no target, so Preview does nothing until a row is picked.
  target_.clear();
  ctx_.ui.SetAlwaysOnTop("frmManagePNG", false);
  Refresh();
  ui::CentreOver(window_, main_window_);
  window_->show();
  window_->raise();
}

void ScreenshotManager::Refresh() {
  ScreenshotManagerWindow* w = window_;
  listing_ = ListScreenshots(Folder());
  p_ = -1;
  w->Frame3->setTitle("  PNG Files in " + DisplayText(Folder().string()));
  {
    // The list's signals are blocked while it is rebuilt, so clearing and refilling it never
    // reaches Selected with rows that are about to vanish.
    const QSignalBlocker quiet(w->List1);
    w->List1->clear();
    for (const std::string& n : listing_.names) w->List1->addItem(DisplayText(n));
    w->List1->clearSelection();
  }
  w->Label1->setText(DisplayText(ScreenshotCountText(listing_.shots, listing_.dumps)));
  const bool any = listing_.total() > 0;
  w->move_all->setEnabled(any);
  // Nothing is selected after a refresh: the buttons for one file wait for a choice.
  for (QPushButton* b : {w->move_one, w->delete_log, w->delete_dump, w->preview}) {
    b->setEnabled(false);
  }
  EnableDeleteAll();
}

void ScreenshotManager::EnableDeleteAll() {
  window_->delete_logs->setEnabled(listing_.shots > 0);
  window_->delete_dumps->setEnabled(listing_.dumps > 0);
}

void ScreenshotManager::Selected(int row) {
  // Rows outside listing_ are ignored and leave p_ and target_ as they were.
  if (row < 0 || row >= static_cast<int>(listing_.names.size())) return;
  emit PreviewCloseRequested();
  ScreenshotManagerWindow* w = window_;
  p_ = row;
  target_ = listing_.names[static_cast<size_t>(row)];
  w->move_one->setEnabled(true);
  w->preview->setEnabled(true);
  // A name that starts with Dream counts as a dump: it enables delete_dump and disables
  // delete_log, and any other name does the reverse.
  const bool dream = target_.rfind("Dream", 0) == 0;
  w->delete_dump->setEnabled(dream);
  w->delete_log->setEnabled(!dream);
}

void ScreenshotManager::Preview() {
  // target_ is cleared after each preview, so a second click or double-click does nothing until a
  // row is chosen again. p_ is kept, so moving and deleting still work.
  if (target_.empty()) return;
  window_->move(ui::Px(9930), ui::Px(5865));
  emit PreviewRequested((Folder() / target_).string());
  window_->preview->setEnabled(false);
  target_.clear();
}

void ScreenshotManager::TellFailures(const FileMoves& result, const std::string& what) {
  if (result.failed.empty()) return;
  std::string names;
  // Each failed name goes on its own indented line under the message.
  for (const std::string& n : result.failed) names += "\r\n  " + n;
  ctx_.ui.MessageBox("These files could not be " + what + "; they are where they were:" + names,
                     "  Manage Screenshots", MsgButtons::kOk, MsgIcon::kWarning);
}

void ScreenshotManager::MoveAll() {
  // The count and the names come from listing_ as last refreshed, not from a new read of the
  // folder.
  const int count = listing_.total();
  if (ctx_.ui.MessageBox(MoveAllQuestion(count), "  Move All?", MsgButtons::kYesNo,
                         MsgIcon::kQuestion) != MsgAnswer::kYes) {
    return;
  }
  emit PreviewCloseRequested();
  const FileMoves moved = MoveToHistory(Folder(), listing_.names);
  window_->move_all->setEnabled(false);
  if (moved.done > 0) {
    ctx_.ui.MessageBox("Moved all files to " + (Folder() / "history").string(), "Kestrin",
                       MsgButtons::kOk, MsgIcon::kNone);
  }
  TellFailures(moved, "moved");
  Refresh();
  window_->hide();
}

void ScreenshotManager::MoveOne() {
  // p_ is -1 after every Refresh, so nothing is moved until a row is chosen.
  if (p_ < 0) return;
  emit PreviewCloseRequested();
  const FileMoves moved = MoveToHistory(Folder(), {listing_.names[static_cast<size_t>(p_)]});
  if (moved.done > 0) {
    ctx_.ui.MessageBox("Moved one file to " + (Folder() / "history").string(), "Kestrin",
                       MsgButtons::kOk, MsgIcon::kNone);
  }
  TellFailures(moved, "moved");
  target_.clear();
  Refresh();
}

void ScreenshotManager::DeleteOne() {
  emit PreviewCloseRequested();
  if (p_ < 0) return;
  // The name as selected, not one typed: only a file of the list goes.
  const std::string name = listing_.names[static_cast<size_t>(p_)];
  std::error_code ec;
  // remove returns false both when the file is already gone and on an error, so either case is
  // reported as not deleted.
  if (!fs::remove(Folder() / name, ec)) TellFailures(FileMoves{0, {name}}, "deleted");
  target_.clear();
  Refresh();
}

void ScreenshotManager::DeleteAllLogs() {
  const std::string first =
      listing_.total() == 1
          ? "This action will permanently remove the unsaved Log Plot.\r\n          Do you want "
            "to delete this PNG file now?"
          : "This action will permanently remove all unsaved Log Plots.\r\n          Do you want "
            "to delete these " +
                SignText(listing_.shots) + "  PNG files now?";
  DeleteAllAfterAsking(first,
                       "Are you sure?  This will erase all PNG\r\nScreen Dumps from the "
                       "Screenshots!",
                       &IsPicture);
}

void ScreenshotManager::DeleteAllDumps() {
  const std::string n = SignText(listing_.dumps);
  DeleteAllAfterAsking(
      "This will remove the " + n +
          "  Screen Dumps made by AutoPlot.\r\n      Do you want to erase the "
          "old PNG files now?",
      "Are you sure?  This will erase the\r\n" + n + "  Screen Dumps from the list!",
      &IsDreamDumpPng);
}

void ScreenshotManager::DeleteAllAfterAsking(const std::string& first, const std::string& sure,
                                             bool (*match)(std::string_view name)) {
  // The second question is asked only after Yes to the first; No to either leaves every file in
  // place.
  if (ctx_.ui.MessageBox(first, "  DELETE ALL FILES", MsgButtons::kYesNo, MsgIcon::kQuestion) !=
          MsgAnswer::kYes ||
      ctx_.ui.MessageBox(sure, "  DELETE ALL BMP AND PNG FILES", MsgButtons::kYesNo,
                         MsgIcon::kWarning) != MsgAnswer::kYes) {
    return;
  }
  emit PreviewCloseRequested();
  // Only files whose names `match` accepts are deleted, and those that fail are named in one
  // message.
  TellFailures(DeleteScreenshots(Folder(), match), "deleted");
  Refresh();
  window_->hide();
}

void ScreenshotManager::Close() {
  target_.clear();
  emit PreviewCloseRequested();
  window_->hide();
}

void ScreenshotManager::Purge() {
  if (ctx_.ui.MessageBox(
          "Do you want to delete all Dream Mode Change Dumps from the Screenshots folder?",
          "PURGE DREAM SCREENSHOTS", MsgButtons::kYesNo, MsgIcon::kQuestion) != MsgAnswer::kYes) {
    return;
  }
  TellFailures(DeleteScreenshots(Folder(), &IsAnyDreamPng), "deleted");
  // Refresh runs only while the dialog is shown, because Open refreshes before showing it anyway.
  if (window_->isVisible()) Refresh();
}

}  // namespace kestrin
