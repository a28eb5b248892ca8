#pragma once
// "Edit PNG" (Command20): the screenshot manager frmManagePNG, which lists the screenshots and
// Dream's dumps, previews one in the help viewer, moves them into screenshots/history and
// deletes them; and the main window's purge of Dream's dumps (Command26).

#include <QObject>
#include <string>

#include "base/app_context.h"
#include "publish/screenshot_folder.h"

class QWidget;

namespace kestrin {

class ScreenshotManagerWindow;

class ScreenshotManager : public QObject {
  Q_OBJECT
 public:
  ScreenshotManager(const AppContext& ctx, QWidget* main_window);

  void Open();
  // The list and the buttons as the folder now stands.
  void Refresh();
  void Purge();

  ScreenshotManagerWindow* window() const { return window_; }

 signals:
  // The picture shown in the help viewer, and the viewer closed.
  void PreviewRequested(const std::string& path);
  void PreviewCloseRequested();

 private:
  std::filesystem::path Folder() const;
  void Selected(int row);
  void Preview();
  void MoveAll();
  void MoveOne();
  void DeleteOne();
  void DeleteAllLogs();
  void DeleteAllDumps();
  // The two questions of a Delete All; both answered Yes, the files `match` takes go.
  void DeleteAllAfterAsking(const std::string& first, const std::string& sure,
                            bool (*match)(std::string_view name));
  void Close();
  // Files that could not be moved or deleted are named; they stay where they were.
  void TellFailures(const FileMoves& result, const std::string& what);
  void EnableDeleteAll();

  AppContext ctx_;
  QWidget* main_window_;
  ScreenshotManagerWindow* window_;
  ScreenshotListing listing_;
  int p_ = -1;          // the selected entry, -1 after a move or deletion
  std::string target_;  // its name
};

}  // namespace kestrin
