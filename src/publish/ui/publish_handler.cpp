/*
 * Answers the publish button and the publish window. It copies the forum frequency to the
 * clipboard and opens the forum, hands a Twitter upload or a tweet to others, and keeps six custom
 * hashtag captions in customtweet.txt. tags_ is the copy in memory: LoadHashtags replaces it from
 * disk when either window opens, and each change to a caption or to the default target is written
 * back at once by SaveHashtags. A caption of "Free", or an empty one, marks a free slot. Its
 * button opens the hashtag editor at that row, while any other caption searches Twitter for
 * itself.
 */
#include "publish/ui/publish_handler.h"

#include "base/app_folder.h"
#include "base/file_util.h"
#include "base/ui/controls.h"
#include "base/ui/display_text.h"
#include "base/ui_services.h"
#include "base/web_address.h"
#include "publish/ui/publish_windows.h"
#include "publish/ui/tweet_handler.h"
#include "state/settings_store.h"

namespace kestrin {

namespace fn = file_names;

PublishHandler::PublishHandler(const AppContext& ctx, TweetHandler& tweets,
                               std::function<std::string()> forum_entry, QWidget* main_window)
    : QObject(main_window),
      ctx_(ctx),
      tweets_(tweets),
      forum_entry_(std::move(forum_entry)),
      main_window_(main_window),
      window_(new PublishWindow(main_window)),
      hashtags_(new HashtagsWindow(main_window)) {
  PublishWindow* w = window_;
  connect(w->compose, &QPushButton::clicked, this, [this] {
    // Compose only hides the window, while Upload and Forum close it.
    window_->hide();
    tweets_.OpenCompose();
  });
  connect(w->upload, &QPushButton::clicked, this, [this] {
    window_->close();
    emit TwitterUploadRequested();
  });
  connect(w->forum, &QPushButton::clicked, this, [this] {
    ForumWay();
    window_->close();
  });
  for (QRadioButton* option : {w->to_forum, w->to_twitter}) {
    connect(option, &QRadioButton::clicked, this, [this, option] {
      const bool forum = option == window_->to_forum;
      // The option the user picks becomes the remembered default and is saved along with the
      // hashtags.
      tags_.publish_default = forum ? kPublishToForum : kPublishToTwitter;
      // Enter presses the "Go" the option stands beside.
      QPushButton* go = forum ? window_->forum : window_->upload;
      go->setDefault(true);
      go->setFocus();
      SaveHashtags();
    });
  }
  connect(w->drmlog, &QPushButton::clicked, this, [this] { SearchTwitter("#drmlog"); });
  connect(w->dr111, &QPushButton::clicked, this, [this] { SearchTwitter("#DR111"); });
  for (int k = 0; k < 6; ++k) {
    // Each lambda captures its own k, so each button knows its slot.
    connect(w->free_tags[static_cast<size_t>(k)], &QPushButton::clicked, this, [this, k] {
      const std::string& caption = tags_.captions[static_cast<size_t>(k)];
      if (caption == "Free" || caption.empty()) {
        OpenHashtags(k);
      } else {
        SearchTwitter(caption);
      }
    });
  }
  connect(w->edit, &QPushButton::clicked, this, [this] { OpenHashtags(0); });
  connect(w->close_button, &QPushButton::clicked, w, &QWidget::close);

  HashtagsWindow* h = hashtags_;
  for (int k = 0; k < 6; ++k) {
    const auto i = static_cast<size_t>(k);
    // Add follows HashtagAddable on every change, including the setText calls in OpenHashtags.
    connect(h->tags[i], &QLineEdit::textChanged, this, [this, k] { HashtagEdited(k); });
    connect(h->add[i], &QPushButton::clicked, this, [this, i] {
      const std::string text = hashtags_->tags[i]->text().trimmed().toStdString();
      // A text that is empty after trimming turns the slot back into "Free".
      tags_.captions[i] = text.empty() ? "Free" : text;
      ShowTags();
      SaveHashtags();
    });
    connect(h->clear[i], &QPushButton::clicked, this, [this, i] {
      hashtags_->tags[i]->clear();
      hashtags_->tags[i]->setFocus();
      tags_.captions[i] = "Free";
      ShowTags();
      SaveHashtags();
    });
  }
  connect(h->done, &QPushButton::clicked, h, &QWidget::close);
}

void PublishHandler::PublishPressed() {
  // Target 1 goes straight to the forum, 2 asks for the Twitter upload, and any other value opens
  // the window so the user can choose.
  switch (ctx_.settings->PublishTarget()) {
    case 1:
      ForumWay();
      break;
    case 2:
      emit TwitterUploadRequested();
      break;
    default:
      OpenPublishWindow();
      break;
  }
}

void PublishHandler::OpenPublishWindow() {
  LoadHashtags();
  // The remembered default sets both the checked option and the button that Enter presses.
  const bool forum = tags_.publish_default == kPublishToForum;
  (forum ? window_->to_forum : window_->to_twitter)->setChecked(true);
  (forum ? window_->forum : window_->upload)->setDefault(true);
  ui::CentreOver(window_, main_window_);
  window_->show();
  window_->raise();
}

void PublishHandler::HidePublishWindow() { window_->hide(); }

void PublishHandler::ForumWay() {
  // The clipboard is filled before the browser opens, so the frequency is there even when opening
  // fails. With no forum_entry_, an empty string is passed on.
  ctx_.ui.SetClipboardText(ForumFrequency(forum_entry_ ? forum_entry_() : std::string()));
  const std::string address = ForumAddress(ctx_.settings->ForumStartPage());
  OpenInBrowser(ctx_.ui, address, "  DRM Forum", "The frequency is on the clipboard all the same.");
}

void PublishHandler::SearchTwitter(const std::string& hashtag) {
  // Only Cancel stops here; any other answer goes on to the browser.
  if (ctx_.ui.MessageBox("Search for \"" + hashtag + "\" in Twitter?", "  Go to Twitter?",
                         MsgButtons::kOkCancel, MsgIcon::kQuestion) == MsgAnswer::kCancel) {
    return;
  }
  OpenInBrowser(ctx_.ui, TwitterSearchAddress(hashtag), "  Twitter");
}

void PublishHandler::LoadHashtags() {
  const auto file = ReadWholeFile(ctx_.folder.Path(fn::kCustomTweet));
  // A missing or unreadable file gives the default hashtags.
  tags_ = file ? ReadCustomHashtags(*file) : CustomHashtags{};
  ShowTags();
}

void PublishHandler::SaveHashtags() {
  // `customtweetRefresh`.
  if (!ctx_.folder.WriteWhole(fn::kCustomTweet, CustomHashtagsRecord(tags_))) {
    ctx_.ui.MessageBox(
        "customtweet.txt could not be written; the hashtags are kept until "
        "Kestrin closes.",
        "  Hashtags", MsgButtons::kOk, MsgIcon::kWarning);
  }
}

void PublishHandler::ShowTags() {
  for (size_t k = 0; k < tags_.captions.size(); ++k) {
    // A caption is text on a button: "&" would underline the next letter instead of showing.
    QString caption = DisplayText(tags_.captions[k]);
    // Doubling the sign makes "R&D" show as "R&D".
    window_->free_tags[k]->setText(caption.replace("&", "&&"));
  }
}

void PublishHandler::OpenHashtags(int row) {
  LoadHashtags();
  for (size_t k = 0; k < tags_.captions.size(); ++k) {
    hashtags_->tags[k]->setText(DisplayText(tags_.captions[k]));
  }
  ui::CentreOver(hashtags_, main_window_);
  hashtags_->show();
  hashtags_->raise();
  // Focus goes to the row that was asked for: the slot of the free button that was pressed, or row
  // 0 from Edit.
  hashtags_->tags[static_cast<size_t>(row)]->setFocus();
}

void PublishHandler::HashtagEdited(int row) {
  const auto i = static_cast<size_t>(row);
  hashtags_->add[i]->setEnabled(HashtagAddable(hashtags_->tags[i]->text().toStdString()));
}

}  // namespace kestrin
