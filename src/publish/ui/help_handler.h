#pragma once
// "Help" (Command18): the help viewer with the user guide of Kestrin's folder, or the guide on
// the web in the user's own browser; the same viewer previews a screenshot for the screenshot
// manager. And the About window with its credits.

#include <QObject>
#include <QUrl>
#include <string>

#include "base/app_context.h"

class QWidget;

namespace kestrin {

class AboutWindow;
class HelpWindow;
class ThanksWindow;

// The guide on the web: the settings' web address and its help page.
std::string OnlineHelpAddress(const std::string& update_url);

class HelpHandler : public QObject {
  Q_OBJECT
 public:
  HelpHandler(const AppContext& ctx, QWidget* main_window);

  void OpenHelp();
  // The viewer showing one picture (a screenshot's full path).
  void ShowPreview(const std::string& path);
  void CloseViewer();
  void OpenAbout();

  HelpWindow* window() const { return window_; }
  AboutWindow* about() const { return about_; }
  ThanksWindow* thanks() const { return thanks_; }

 signals:
  void ManagerHideRequested();

 private:
  std::string LocalHelpPath() const;
  void ShowLocalHelp();
  void OpenOnlineHelp();
  void LinkClicked(const QUrl& url);

  AppContext ctx_;
  QWidget* main_window_;
  HelpWindow* window_;
  AboutWindow* about_;
  ThanksWindow* thanks_;
  bool preview_ = false;
};

}  // namespace kestrin
