#pragma once
// "Publish" (Command22) and the window Publish: the forum way (the log's frequency on the
// clipboard and the forum in the user's browser), the log upload to Twitter (through the
// summary's tweet picture), the Twitter searches for hashtags and the user's own hashtags
// (CustomTweetSearch, customtweet.txt).

#include <QObject>
#include <functional>
#include <string>

#include "base/app_context.h"
#include "publish/tweets.h"

class QWidget;

namespace kestrin {

class HashtagsWindow;
class PublishWindow;
class TweetHandler;

class PublishHandler : public QObject {
  Q_OBJECT
 public:
  // `forum_entry`: the log-list entry the forum search starts from.
  PublishHandler(const AppContext& ctx, TweetHandler& tweets,
                 std::function<std::string()> forum_entry, QWidget* main_window);

  // The main window's Publish, by the publishing option of the settings.
  void PublishPressed();
  void OpenPublishWindow();
  void ForumWay();
  // `SelectTwitterSearch` for a hashtag ("#drmlog").
  void SearchTwitter(const std::string& hashtag);
  // `CustomTweetSearch`, the focus in `row` (0 to 5).
  void OpenHashtags(int row);
  void HidePublishWindow();

  PublishWindow* window() const { return window_; }
  HashtagsWindow* hashtags() const { return hashtags_; }

 signals:
  // "Upload a log to Twitter": the summary, then its tweet picture.
  void TwitterUploadRequested();

 private:
  void LoadHashtags();
  void SaveHashtags();
  void ShowTags();
  void HashtagEdited(int row);

  AppContext ctx_;
  TweetHandler& tweets_;
  std::function<std::string()> forum_entry_;
  QWidget* main_window_;
  PublishWindow* window_;
  HashtagsWindow* hashtags_;
  CustomHashtags tags_;
};

}  // namespace kestrin
