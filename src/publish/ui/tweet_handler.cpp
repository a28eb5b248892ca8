/*
 * Drives three windows parented to the main window: the log tweet, the composed tweet and the
 * Twitter address. The constructor wires their controls to private slots. OpenLogTweet builds
 * the_tweet_ from panel and plot state through Facts, and the quality buttons rewrite the text
 * from it. Both tweet paths put text on the clipboard and end in TweetToWeb, which opens the saved
 * address in the browser or offers to set one. The compose form is recounted on each change;
 * filling_ holds recounts off while code fills it, and default_length_ keeps the count of the form
 * as loaded.
 */
#include "publish/ui/tweet_handler.h"

#include <QPalette>

#include "base/app_folder.h"
#include "base/file_util.h"
#include "base/ui/controls.h"
#include "base/ui/display_text.h"
#include "base/ui_services.h"
#include "base/web_address.h"
#include "plot/panel_state.h"
#include "plot/plot_state.h"
#include "publish/ui/publish_windows.h"
#include "state/settings_store.h"

namespace kestrin {

namespace fn = file_names;

namespace {

// The five labels match the five quality radio buttons by index; index 4 is the one ResetLogTweet
// checks.
const char* const kQualities[5] = {"Excellent", "Good", "Fair", "Poor", "No Comment"};
// The selected list item's text goes into the composed tweet as it stands.
const char* const kComposeQualities[5] = {"Excellent", "Good", "Fair", "Poor", "(No comment)"};

// Characters as the reader counts them (a "°" is one, not two).
int Characters(const QString& text) { return static_cast<int>(text.toUcs4().size()); }

}  // namespace

// Panel and plot state are held by reference, so they must outlive the handler.
TweetHandler::TweetHandler(const AppContext& ctx, const PanelState& panel, const PlotState& plot,
                           QWidget* main_window)
    : QObject(main_window),
      ctx_(ctx),
      panel_(panel),
      plot_(plot),
      main_window_(main_window),
      log_tweet_(new LogTweetWindow(main_window)),
      compose_(new ComposeTweetWindow(main_window)),
      address_(new TwitterAddressWindow(main_window)) {
  LogTweetWindow* t = log_tweet_;
  for (QRadioButton* q : t->quality) {
    // toggled fires for the button switched off as well; only the one switched on rebuilds the
    // text.
    connect(q, &QRadioButton::toggled, this, [this](bool on) {
      if (on) QualityChosen();
    });
  }
  connect(t->Text1, &QPlainTextEdit::textChanged, this, &TweetHandler::CountLogTweet);
  connect(t->tweet, &QPushButton::clicked, this, &TweetHandler::LogTweetSent);
  connect(t->reset, &QPushButton::clicked, this, &TweetHandler::ResetLogTweet);
  connect(t->close_button, &QPushButton::clicked, this, [this] {
    emit SummaryHideRequested();
    log_tweet_->close();
  });

  ComposeTweetWindow* c = compose_;
  // Each of the eleven fields gets its own length limit. textEdited fires only for user typing,
  // while textChanged also fires for setText and clear, which filling_ can hold off.
  for (int k = 0; k < 11; ++k) {
    QLineEdit* f = c->fields[static_cast<size_t>(k)];
    f->setMaxLength(ComposeFieldMax(k));
    connect(f, &QLineEdit::textEdited, this, [this, k] { ComposeEdited(k); });
    connect(f, &QLineEdit::textChanged, this, [this] {
      if (!filling_) Recount();
    });
  }
  connect(c->List1, &QListWidget::currentRowChanged, this, [this] {
    if (!filling_) Recount();
  });
  connect(c->tweet, &QPushButton::clicked, this, [this] {
    // What goes to the clipboard is the preview label, not the raw fields.
    ctx_.ui.SetClipboardText(compose_->Label23->text().toStdString());
    TweetToWeb();
  });
  connect(c->clear, &QPushButton::clicked, this, &TweetHandler::ClearCompose);
  connect(c->close_button, &QPushButton::clicked, this, &TweetHandler::CloseCompose);
  // Escape and the title bar's close button ask as Close does.
  connect(c, &QDialog::rejected, this, [this] {
    // default_length_ is zero before the first recount and after CloseCompose, so then there is
    // nothing to ask about. The window is shown again because rejected has already hidden it;
    // CloseCompose hides it unless the user cancels.
    if (default_length_ != 0) {
      compose_->show();
      CloseCompose();
    }
  });

  connect(address_->save, &QPushButton::clicked, this, &TweetHandler::SaveAddress);
  connect(address_->quit, &QPushButton::clicked, this, [this] {
    // TweetToWeb sets the window on top when it opens it; quitting clears that.
    ctx_.ui.SetAlwaysOnTop("TwitterAddress", false);
    address_->close();
  });
}

LogTweetFacts TweetHandler::Facts() const {
  const PanelState& p = panel_;
  LogTweetFacts f;
  f.label = p.label;
  f.date = p.date;
  f.frequency = p.frequency;
  f.axis_start = plot_.axis_start;
  f.runtime = p.runtime;
  f.runtime_tooltip = p.runtime_tooltip;
  f.snr_avg = p.snr_avg.value;
  f.snr_max = p.snr_max.value;
  f.audio_percent = p.audio_percent;
  f.bitrate = p.bitrate;
  f.mode_bandwidth = p.mode_bandwidth;
  f.qam = p.qam;
  f.protection = p.protection;
  f.distance = p.distance;
  f.distance_unit = UnitText(p.distance_unit);
  f.latitude = p.latitude;
  f.longitude = p.longitude;
  f.lat_hemi = ctx_.settings->RxLatHemi();
  f.long_hemi = ctx_.settings->RxLongHemi();
  f.software = plot_.RxSoftware;
  return f;
}

void TweetHandler::OpenLogTweet() {
  // The tweet is rebuilt from the current panel and plot on each open, so earlier edits are
  // dropped.
  the_tweet_ = LogTweet(Facts());
  ui::CentreOver(log_tweet_, main_window_);
  ResetLogTweet();
  log_tweet_->show();
  log_tweet_->raise();
}

void TweetHandler::QualityChosen() {
  for (size_t k = 0; k < log_tweet_->quality.size(); ++k) {
    if (log_tweet_->quality[k]->isChecked()) {
      // The text is rebuilt from the_tweet_, not from what is typed, so choosing a quality
      // discards manual edits.
      log_tweet_->Text1->setPlainText(DisplayText(TweetWithQuality(the_tweet_, kQualities[k])));
    }
  }
}

void TweetHandler::CountLogTweet() {
  // This also runs on the text changes made by quality choice and reset.
  log_tweet_->Label3->setText(QString::number(Characters(log_tweet_->Text1->toPlainText())));
}

void TweetHandler::LogTweetSent() {
  // The edited text becomes the_tweet_, so the reset that follows shows the sent text, not the one
  // composed from the log.
  the_tweet_ = log_tweet_->Text1->toPlainText().toStdString();
  ctx_.ui.SetClipboardText(the_tweet_);
  log_tweet_->hide();
  emit SummaryHideRequested();
  TweetToWeb();
  ResetLogTweet();
}

void TweetHandler::ResetLogTweet() {
  // If quality 4 was not already checked, this fires QualityChosen; the next line then overwrites
  // its text with the plain tweet.
  log_tweet_->quality[4]->setChecked(true);
  log_tweet_->Text1->setPlainText(DisplayText(the_tweet_));
}

void TweetHandler::TweetToWeb() {
  const auto file = ReadWholeFile(ctx_.folder.Path(fn::kTwitterAddress));
  // A missing file gives an empty address, which takes the not-usable branch.
  const std::string address = file ? ReadTwitterAddress(*file) : std::string();
  // An address that is no web page (a file, a program) is treated as no address at all.
  if (!TwitterAddressUsable(address)) {
    if (ctx_.ui.MessageBox(
            "You must enter a valid Twitter address.\r\n  Do you want to create one?",
            "  Set up a Twitter Address", MsgButtons::kYesNo,
            MsgIcon::kWarning) == MsgAnswer::kYes) {
      OpenTwitterAddress();
      ctx_.ui.SetAlwaysOnTop("TwitterAddress", true);
    }
    return;
  }
  // A setting of 1 skips the question; any other value asks, and No stops before the browser
  // opens, with the text already on the clipboard.
  if (ctx_.settings->TwitterAlertsOff() != 1 &&
      ctx_.ui.MessageBox("Do you want to Tweet this Summary\r\nto Twitter now?",
                         "  Save Screen for Twitter?", MsgButtons::kYesNo,
                         MsgIcon::kQuestion) == MsgAnswer::kNo) {
    return;
  }
  OpenInBrowser(ctx_.ui, address, "  Twitter", "The text is on the clipboard all the same.");
}

void TweetHandler::OpenTwitterAddress() {
  const auto file = ReadWholeFile(ctx_.folder.Path(fn::kTwitterAddress));
  // The stored address is shown so the user edits it instead of retyping it.
  address_->Text1->setText(DisplayText(file ? ReadTwitterAddress(*file) : std::string()));
  ui::CentreOver(address_, main_window_);
  address_->show();
  address_->raise();
}

void TweetHandler::SaveAddress() {
  const std::string typed = address_->Text1->text().trimmed().toStdString();
  // Empty input passes and is written, which clears the address; anything else must be a web
  // address.
  if (!typed.empty() && !IsWebAddress(typed)) {
    ctx_.ui.MessageBox(
        "A Twitter address is the web address of your page, such as\r\n"
        "https://twitter.com/yourname\r\nIt was not saved; the address kept is the one before.",
        "  Twitter Address", MsgButtons::kOk, MsgIcon::kWarning);
    return;
  }
  if (!ctx_.folder.WriteWhole(fn::kTwitterAddress, TwitterAddressRecord(typed))) {
    ctx_.ui.MessageBox(
        "twitteraddress.txt could not be written; the address kept is the one "
        "before.",
        "  Twitter Address", MsgButtons::kOk, MsgIcon::kWarning);
    return;
  }
  // Always-on-top is cleared only after a successful write; the window itself stays open.
  ctx_.ui.SetAlwaysOnTop("TwitterAddress", false);
}

void TweetHandler::OpenCompose() {
  ui::CentreOver(compose_, main_window_);
  LoadCompose();
  compose_->show();
  compose_->raise();
}

void TweetHandler::LoadCompose() {
  filling_ = true;
  ComposeTweetWindow* c = compose_;
  // The list is filled on the first open only and keeps its items afterwards.
  if (c->List1->count() == 0) {
    for (const char* q : kComposeQualities) c->List1->addItem(q);
  }
  // This also sets len_coords_, which Recount passes to TweetCharactersLeft.
  const std::string location =
      ShortReceiverLocation(panel_.latitude, panel_.longitude, &len_coords_);
  // Field 4 is prefilled only when empty, so a typed location survives reopening.
  if (c->fields[4]->text().isEmpty()) c->fields[4]->setText(DisplayText(location));
  // Clearing filling_ before the call makes one recount here instead of one per setText.
  filling_ = false;
  Recount();
}

void TweetHandler::ComposeEdited(int field) {
  QLineEdit* f = compose_->fields[static_cast<size_t>(field)];
  // Only the character just typed is looked at: one it does not allow empties the field.
  if (!ComposeFieldKeeps(field, f->text().toStdString())) f->clear();
}

void TweetHandler::Recount() {
  ComposeTweetWindow* c = compose_;
  ComposedTweet t;
  for (size_t k = 0; k < t.fields.size(); ++k) t.fields[k] = c->fields[k]->text().toStdString();
  if (QListWidgetItem* q = c->List1->currentItem()) t.quality = q->text().toStdString();
  // len_coords_ comes from the last LoadCompose.
  const int left = TweetCharactersLeft(t, len_coords_);
  c->Label14->setText(QString::number(left));
  // The first recount after an open, or after CloseCompose reset it to 0, records the count of the
  // form as loaded. If that is 200, any entry leaving fewer than 200 counts as content.
  if (default_length_ == 0) default_length_ = left;
  ui::SetForeColour(c->Label14, left < 1 ? QColor(255, 0, 0) : QColor(0, 0, 0));
  if (left < 1) ctx_.ui.Beep();
  // Clear is enabled only when something has lowered the count below the loaded form's.
  c->clear->setEnabled(left < default_length_);
  bool all = true;
  // Only the first ten fields are required; the eleventh may stay empty.
  for (size_t k = 0; k < 10; ++k) all = all && !t.fields[k].empty();
  c->tweet->setEnabled(all);
  // A text past the limit leaves the last preview that fitted.
  if (left >= 0) c->Label23->setText(DisplayText(ComposedTweetText(t)));
}

void TweetHandler::ClearCompose() {
  // The count is read back from the label that Recount last wrote.
  const int left = compose_->Label14->text().toInt();
  if (left < default_length_ &&
      ctx_.ui.MessageBox("Clear all fields?", "  Clear all?", MsgButtons::kOkCancel,
                         MsgIcon::kQuestion) == MsgAnswer::kCancel) {
    return;
  }
  filling_ = true;
  // With filling_ set, the clears cause no recount each; LoadCompose then prefills the location
  // and recounts once.
  for (QLineEdit* f : compose_->fields) f->clear();
  compose_->List1->setCurrentRow(-1);
  filling_ = false;
  LoadCompose();
}

void TweetHandler::CloseCompose() {
  const int left = compose_->Label14->text().toInt();
  if (left < default_length_ &&
      ctx_.ui.MessageBox("Form contains entries. Close anyway?", "  Close Form?",
                         MsgButtons::kOkCancel, MsgIcon::kQuestion) == MsgAnswer::kCancel) {
    return;
  }
  // Zero makes the next open record a fresh default and makes the rejected handler skip its
  // question.
  default_length_ = 0;
  compose_->hide();
}

}  // namespace kestrin
