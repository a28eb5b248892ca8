#pragma once
// The tweets: the log tweet composed from the plotted log (Tweet_11), the tweet the user
// composes (ManualTweet), the user's Twitter page opened in their browser (TweetToWeb) and the
// window that keeps its address (TwitterAddress). The text goes on the clipboard; Kestrin never
// talks to Twitter itself.

#include <QObject>
#include <string>

#include "base/app_context.h"
#include "publish/tweets.h"

class QWidget;

namespace kestrin {

class ComposeTweetWindow;
class LogTweetWindow;
class TwitterAddressWindow;
struct PanelState;
struct PlotState;

class TweetHandler : public QObject {
  Q_OBJECT
 public:
  TweetHandler(const AppContext& ctx, const PanelState& panel, const PlotState& plot,
               QWidget* main_window);

  // The log tweet window, its text composed from the log on show.
  void OpenLogTweet();
  void OpenCompose();
  // `TweetToWeb`: the user's Twitter page in their browser, once it is set and they agree.
  void TweetToWeb();
  void OpenTwitterAddress();

  LogTweetWindow* log_tweet() const { return log_tweet_; }
  ComposeTweetWindow* compose() const { return compose_; }
  TwitterAddressWindow* address_window() const { return address_; }
  const std::string& TheTweet() const { return the_tweet_; }

 signals:
  void SummaryHideRequested();

 private:
  LogTweetFacts Facts() const;
  void QualityChosen();
  void CountLogTweet();
  void LogTweetSent();
  void ResetLogTweet();
  void ComposeEdited(int field);
  // `TweetStringLength`.
  void Recount();
  void ClearCompose();
  void CloseCompose();
  void LoadCompose();
  void SaveAddress();

  AppContext ctx_;
  const PanelState& panel_;
  const PlotState& plot_;
  QWidget* main_window_;
  LogTweetWindow* log_tweet_;
  ComposeTweetWindow* compose_;
  TwitterAddressWindow* address_;
  std::string the_tweet_;   // `TheTweet`
  int default_length_ = 0;  // `DefautltTweetLength`
  int len_coords_ = 0;      // `LenCoords`
  bool filling_ = false;    // the compose form is being filled, not typed in
};

}  // namespace kestrin
