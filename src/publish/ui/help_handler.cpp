/*
 * Drives the help viewer, which shows either the local user guide or a screenshot preview, and the
 * About and Thanks dialogs; preview_ records which of the two the viewer holds. The constructor
 * creates the three windows over the main window and wires their buttons once. The online guide
 * and web links go to the user's browser, while links inside the guide are followed only within
 * the help folder.
 */
#include "publish/ui/help_handler.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QTextDocument>
#include <algorithm>

#include "base/app_folder.h"
#include "base/file_util.h"
#include "base/ui/controls.h"
#include "base/ui/display_text.h"
#include "base/ui_services.h"
#include "base/version.h"
#include "base/web_address.h"
#include "publish/ui/help_windows.h"
#include "state/settings_store.h"

namespace kestrin {

namespace fn = file_names;

namespace {

const char kDescription[] =
    "Kestrin plots the reception logs of DRM (Digital Radio Mondiale) receivers: SNR, delay and "
    "Doppler spread and the decoded audio over the time of a run, with the transmitter site, its "
    "distance and azimuths. It reads the logs of Dream 1.10 to 2.2 and of the DR111 and "
    "GR-216 receivers, the detailed logs of SoDiRa, the logs of DRM Software Radio, DRM Calc "
    "data, and the RF levels of the WinRadio G33DDC and RFSPACE SDR-IQ receivers.";
const char kSystems[] =
    "Runs on Linux with X11 (Debian 12 and later), on Wayland through XWayland.";
const char kThanks[] =
    "Thanks to the shortwave listeners who sent their logs, found the errors and asked for the "
    "features that made Kestrin what it is, and to the people behind Dream and the DRM "
    "receivers whose logs it reads.";

}  // namespace

std::string OnlineHelpAddress(const std::string& update_url) {
  return update_url + "/kestrin/help/drmhelp.html";
}

// The handler is a child of the main window, so Qt deletes it together with that window.
HelpHandler::HelpHandler(const AppContext& ctx, QWidget* main_window)
    : QObject(main_window),
      ctx_(ctx),
      main_window_(main_window),
      window_(new HelpWindow(main_window)),
      about_(new AboutWindow(main_window)),
      thanks_(new ThanksWindow(main_window)) {
  HelpWindow* w = window_;
  connect(w->local_help, &QPushButton::clicked, this, &HelpHandler::ShowLocalHelp);
  connect(w->online_help, &QPushButton::clicked, this, &HelpHandler::OpenOnlineHelp);
  connect(w->close_button, &QPushButton::clicked, this, &HelpHandler::CloseViewer);
  // Esc or closing the window emits rejected, which clears the viewer just as the close button
  // does.
  connect(w, &QDialog::rejected, this, &HelpHandler::CloseViewer);
  connect(w->brwWebBrowser, &QTextBrowser::anchorClicked, this, &HelpHandler::LinkClicked);

  thanks_->Text1->setPlainText(kThanks);
  connect(about_->thanks, &QPushButton::clicked, this, [this] {
    ui::CentreOver(thanks_, main_window_);
    thanks_->show();
    thanks_->raise();
  });
  connect(about_->ok, &QPushButton::clicked, about_, &QDialog::accept);
  // Closing About in any way hides Thanks with it.
  connect(about_, &QDialog::finished, thanks_, &QWidget::hide);
}

std::string HelpHandler::LocalHelpPath() const {
  return (ctx_.folder.Root() / fn::kHelpDir / "drmhelp.html").string();
}

void HelpHandler::OpenHelp() {
  emit ManagerHideRequested();
  preview_ = false;
  HelpWindow* w = window_;
  w->Label1->hide();
  w->Label2->hide();
  w->online_help->show();
  ui::CentreOver(w, main_window_);
  w->show();
  w->raise();
  // The local guide is loaded when its file exists; otherwise Local Help is hidden and a note
  // shows the HTML-escaped path.
  if (FExists(LocalHelpPath())) {
    w->local_help->show();
    ShowLocalHelp();
  } else {
    // Without the guide in Kestrin's folder the web copy is the one there is.
    w->local_help->hide();
    w->setWindowTitle("  Kestrin Help");
    w->brwWebBrowser->setHtml(
        "<h2>Kestrin Help</h2><p>The user guide is not in Kestrin's folder (" +
        DisplayText(LocalHelpPath()).toHtmlEscaped() +
        ").</p><p>Press <b>Online Help</b> to read it on the web in your own browser.</p>");
  }
}

void HelpHandler::ShowLocalHelp() {
  HelpWindow* w = window_;
  const QUrl url = QUrl::fromLocalFile(QString::fromStdString(LocalHelpPath()));
  w->cboAddress->clear();
  w->cboAddress->addItem(url.toString());
  // The title is read after setSource has loaded the page; "Kestrin Help" stands in when the page
  // has none.
  w->brwWebBrowser->setSource(url);
  const QString title = w->brwWebBrowser->documentTitle();
  w->setWindowTitle((title.isEmpty() ? QStringLiteral("Kestrin Help") : title) + "  ");
  w->Label1->hide();
  w->Label2->hide();
}

void HelpHandler::OpenOnlineHelp() {
  const std::string address = OnlineHelpAddress(ctx_.settings->UpdateUrl());
  // The hint about Local Help is passed only when the local guide exists.
  OpenInBrowser(ctx_.ui, address, "  Kestrin Help",
                FExists(LocalHelpPath())
                    ? "The guide in Kestrin's folder is shown by \"Local Help\"."
                    : std::string());
}

void HelpHandler::LinkClicked(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  if (scheme == "http" || scheme == "https") {
    // Pages on the web open in the user's own browser.
    OpenInBrowser(ctx_.ui, url.toString().toStdString(), "  Kestrin Help");
    return;
  }
  // Within the guide: its own pages and anchors, never a file elsewhere.
  const QUrl target = window_->brwWebBrowser->source().resolved(url);
  const QString help_dir =
      QDir::cleanPath(QString::fromStdString((ctx_.folder.Root() / fn::kHelpDir).string()));
  // Followed only when the target is a local file directly in the help folder: "../x.html", a
  // sub-folder or a scheme such as mailto: resolves elsewhere, and the click does nothing.
  if (target.isLocalFile() &&
      QDir::cleanPath(QFileInfo(target.toLocalFile()).absolutePath()) == help_dir) {
    window_->brwWebBrowser->setSource(target);
  }
}

void HelpHandler::ShowPreview(const std::string& path) {
  preview_ = true;
  HelpWindow* w = window_;
  w->local_help->hide();
  w->online_help->hide();
  w->Label1->hide();
  w->Label2->hide();
  w->setWindowTitle("  Screenshots Preview");
  w->cboAddress->clear();
  w->cboAddress->addItem(DisplayText(path));
  // The reader is kept so its errorString can say why a file could not be read.
  QImageReader reader(QString::fromStdString(path));
  const QImage picture = reader.read();
  if (picture.isNull()) {
    w->brwWebBrowser->setHtml("<p>" + DisplayText(path).toHtmlEscaped() +
                              "</p><p>This file is not a picture Kestrin can show (" +
                              reader.errorString().toHtmlEscaped() + ").</p>");
  } else {
    // The picture is handed to the viewer; nothing in the file is read as a page.
    QTextDocument* doc = w->brwWebBrowser->document();
    w->brwWebBrowser->clear();
    // The picture is registered under an invented URL that the img tag points to, so the viewer
    // shows it from memory.
    doc->addResource(QTextDocument::ImageResource, QUrl("kestrin-preview:picture"), picture);
    w->brwWebBrowser->setHtml("<img src=\"kestrin-preview:picture\">");
    // The picture at its size, as far as a usual screen takes it; the viewer scrolls the rest.
    w->resize(std::clamp(picture.width() + 40, w->minimumWidth(), 1200),
              std::clamp(picture.height() + ui::Px(600) + 40, w->minimumHeight(), 900));
  }
  // For the resize above, a 1600-pixel-wide picture asks for 1640 and is clamped to 1200; the
  // height adds ui::Px(600) and 40, capped at 900. The preview is then placed at the screen's top
  // left rather than centred like help.
  w->move(0, 0);
  w->show();
  w->raise();
}

void HelpHandler::CloseViewer() {
  preview_ = false;
  window_->cboAddress->clear();
  window_->hide();
}

void HelpHandler::OpenAbout() {
  const QString major = QString::number(kVersionMajor), minor = QString::number(kVersionMinor),
                rev = QString::number(kVersionRevision);
  about_->setWindowTitle(QString::fromStdString(AboutCaption()));
  // Version 2.1.3 shows as "Version 2. 1.3" here and as "Version: 2 . 1 . 3" below.
  about_->LblVersion->setText("Version " + major + ". " + minor + "." + rev);
  about_->Label1->setText("Version: " + major + " . " + minor + " . " + rev);
  about_->lblDescription->setText(kDescription);
  about_->Label2->setText(kSystems);
  // Where the settings and the library are: the program's folder, the user's data folder or
  // the one named on the command line.
  const QString folder = QString::fromStdString(ctx_.folder.Root().string());
  about_->lblFolder->setText("Folder: " + folder);
  about_->lblFolder->setToolTip(folder);
  // A missing or unreadable picture leaves Image1 as it was.
  const QPixmap picture(QString::fromStdString(ctx_.folder.Path(fn::kAboutPicture).string()));
  if (!picture.isNull()) {
    // Scaled to the label's current size, keeping its proportions.
    about_->Image1->setPixmap(
        picture.scaled(about_->Image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  }
  ui::CentreOver(about_, main_window_);
  about_->show();
  about_->raise();
}

}  // namespace kestrin
