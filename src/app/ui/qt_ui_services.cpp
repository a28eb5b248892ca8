/*
 * Backs the program's platform-neutral UI service calls with Qt on a Linux desktop: modal message
 * boxes and file dialogs, window queries handed to the x11 helpers, detached program starts, a
 * single-instance lock file, blocking web downloads, browser opening, printing, clipboard, logind
 * power-off, sound and local time. Strings arrive as std::string and pass through DisplayText,
 * ProgramText or plain fromStdString at the Qt boundary. State kept between calls is the dialog
 * parent, the held lock in lock_, the current sound in sound_ and download_timeout_ms_.
 * MessageBox, OpenFileDialog and DownloadToFile each block inside a nested event loop, so other
 * events are still handled while they wait.
 */
#include "app/ui/qt_ui_services.h"

#include <signal.h>

#include <QApplication>
#include <QClipboard>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDate>
#include <QDateTime>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileDialog>
#include <QImage>
#include <QLocale>
#include <QLockFile>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QSoundEffect>
#include <QStringConverter>
#include <QStringDecoder>
#include <QSysInfo>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "app/dialog_filter.h"
#include "app/ui/x11_windows.h"
#include "base/file_util.h"
#include "base/web_address.h"

namespace kestrin {

// dialog_parent is kept only as the parent of the dialogs this object opens; a null parent makes
// them top-level windows.
QtUiServices::QtUiServices(QWidget* dialog_parent) : parent_(dialog_parent) {}
QtUiServices::~QtUiServices() = default;

MsgAnswer QtUiServices::MessageBox(const std::string& text, const std::string& title,
                                   MsgButtons buttons, MsgIcon icon) {
  QMessageBox box(parent_);
  QString t = DisplayText(text);
  // Text with \r\n line ends is reduced to \n so the box shows single line breaks.
  t.replace("\r\n", "\n");
  box.setText(t);
  box.setWindowTitle(DisplayText(title));
  switch (icon) {
    case MsgIcon::kInformation:
      box.setIcon(QMessageBox::Information);
      break;
    case MsgIcon::kWarning:
      box.setIcon(QMessageBox::Warning);
      break;
    case MsgIcon::kQuestion:
      box.setIcon(QMessageBox::Question);
      break;
    case MsgIcon::kNone:
      break;
  }
  switch (buttons) {
    case MsgButtons::kOk:
      box.setStandardButtons(QMessageBox::Ok);
      break;
    case MsgButtons::kOkCancel:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      break;
    case MsgButtons::kYesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      break;
  }
  // exec blocks in a nested event loop until the box closes and returns the standard button that
  // was pressed.
  switch (box.exec()) {
    case QMessageBox::Ok:
      return MsgAnswer::kOk;
    case QMessageBox::Yes:
      return MsgAnswer::kYes;
    case QMessageBox::No:
      return MsgAnswer::kNo;
    default:
      // Closing the box with its close button or Escape counts as the safe answer.
      return buttons == MsgButtons::kYesNo ? MsgAnswer::kNo
             : buttons == MsgButtons::kOk  ? MsgAnswer::kOk
                                           : MsgAnswer::kCancel;
  }
}

std::string QtUiServices::OpenFileDialog(const std::string& filter, const std::string& title) {
  QFileDialog dialog(parent_, DisplayText(title));
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // The letter-case classes in the patterns are for matching only; the user sees the names.
  dialog.setOption(QFileDialog::HideNameFilterDetails, true);
  // ToQtNameFilters yields one string with filters joined by ";;", which is split here into one
  // entry per filter.
  dialog.setNameFilters(QString::fromStdString(ToQtNameFilters(filter)).split(";;"));
  // Cancelling, or accepting with nothing selected, returns an empty string, which callers must
  // read as "no file".
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return "";
  return ProgramText(dialog.selectedFiles().first());
}

void QtUiServices::Beep() { QApplication::beep(); }

// Pending events are handled for at most 20 ms, so a long job that calls this often keeps the
// window responsive; later events wait for the next call.
void QtUiServices::Yield() { QCoreApplication::processEvents(QEventLoop::AllEvents, 20); }

bool QtUiServices::WindowExists(const std::string& title) { return x11::WindowExists(title); }

bool QtUiServices::AskWindowToQuit(const std::string& title) {
  return x11::AskWindowToClose(title);
}

std::optional<WindowOwner> QtUiServices::OwnerOfWindow(const std::string& title) {
  std::optional<std::int64_t> pid = x11::WindowPid(title);
  if (!pid) return std::nullopt;
  WindowOwner owner;
  owner.pid = *pid;
  // A pid of zero or less is still returned, but with no program; if the /proc link cannot be
  // read, for example because the process has ended, the error is swallowed and program stays
  // empty.
  if (owner.pid > 0) {
    // The kernel names the executable the process runs, whatever it calls itself.
    std::error_code ec;
    std::filesystem::path exe =
        std::filesystem::read_symlink("/proc/" + std::to_string(owner.pid) + "/exe", ec);
    if (!ec) owner.program = exe.string();
  }
  return owner;
}

std::int64_t QtUiServices::StartProgram(const std::string& program,
                                        const std::vector<std::string>& arguments,
                                        const std::string& folder) {
  QStringList args;
  for (const std::string& a : arguments) args << QString::fromStdString(a);
  // Started detached in its own folder, without a shell; our own working folder stays.
  qint64 pid = 0;
  if (!QProcess::startDetached(QString::fromStdString(program), args,
                               QString::fromStdString(folder), &pid)) {
    // Both a failed start and an unknown pid come back as 0, so callers can treat 0 as "no
    // process".
    return 0;
  }
  return pid > 0 ? pid : 0;
}

void QtUiServices::SetAlwaysOnTop(const std::string& form_name, bool on_top) {
  // Every top-level widget whose object name matches is changed; if none matches, nothing happens.
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() != QString::fromStdString(form_name)) continue;
    bool visible = w->isVisible();
    w->setWindowFlag(Qt::WindowStaysOnTopHint, on_top);
    if (visible) w->show();  // changing the flags hides the window
  }
}

InstanceLock QtUiServices::AcquireInstanceLock(const std::string& lock_path) {
  auto lock = std::make_unique<QLockFile>(QString::fromStdString(lock_path));
  // A lock left by a crashed copy is taken over (its process is gone); a live one is not.
  lock->setStaleLockTime(0);
  // Waits up to 100 ms for a holder that is just releasing the lock.
  if (!lock->tryLock(100)) {
    // Permission or other file errors are reported as an unwritable folder, not as a running copy.
    if (lock->error() != QLockFile::LockFailedError) return InstanceLock::kFolderNotWritable;
    // QLockFile says "locked" also when the holder is gone but its file could not be removed:
    // a process of that number on this machine tells the two apart.
    qint64 pid = 0;
    QString host, app;
    // For example, lock info naming pid 4321 on this host, where kill(4321, 0) fails with ESRCH,
    // means no such process and gives kStaleLockKept; EPERM means the process exists under another
    // user and falls through to kAnotherCopyRuns.
    if (lock->getLockInfo(&pid, &host, &app) && pid > 0 && host == QSysInfo::machineHostName() &&
        ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
      return InstanceLock::kStaleLockKept;
    }
    return InstanceLock::kAnotherCopyRuns;
  }
  // Keeping the QLockFile in lock_ holds the lock until it is replaced or this object is
  // destroyed.
  lock_ = std::move(lock);
  return InstanceLock::kAcquired;
}

Download QtUiServices::DownloadToFile(const std::string& url, const std::string& path,
                                      unsigned long long max_bytes) {
  using Outcome = Download::Outcome;
  QUrl address(QString::fromStdString(url));
  // Only the web's own schemes: an address from a settings file must not read local files.
  if (!address.isValid() || address.host().isEmpty() ||
      (address.scheme() != "https" && address.scheme() != "http")) {
    return {Outcome::kNotWebAddress};
  }
  QNetworkAccessManager manager;
  QNetworkRequest request(address);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::NoLessSafeRedirectPolicy);
  request.setTransferTimeout(download_timeout_ms_);
  QNetworkReply* reply = manager.get(request);
  QByteArray body;
  bool too_big = false;
  QEventLoop loop;
  // Data is collected as it arrives so the size limit acts early: with max_bytes 1000, chunks of
  // 600 and 600 make 1200, and the transfer is aborted at once.
  QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
    body += reply->readAll();
    if (static_cast<unsigned long long>(body.size()) > max_bytes) {
      too_big = true;
      reply->abort();
    }
  });
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  // A backstop one second after the transfer timeout; aborting emits finished, which ends the
  // loop.
  QTimer::singleShot(download_timeout_ms_ + 1000, &loop, [&] { reply->abort(); });
  loop.exec();
  // Bytes still buffered when finished fires are collected here.
  body += reply->readAll();
  Download result;
  result.http_status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  // Size is tested first, so an oversize download aborted on purpose reports kTooLarge rather than
  // a network error; a real status such as 404 gives kHttpError, and status 0 means no HTTP answer
  // arrived.
  if (too_big || static_cast<unsigned long long>(body.size()) > max_bytes) {
    result.outcome = Outcome::kTooLarge;
  } else if (result.http_status != 0 && result.http_status != 200) {
    result.outcome = Outcome::kHttpError;
  } else if (reply->error() != QNetworkReply::NoError || result.http_status == 0) {
    result.outcome = Outcome::kNoConnection;
  } else if (!WriteFileAtomic(
                 path, std::string_view(body.constData(), static_cast<size_t>(body.size())))) {
    result.outcome = Outcome::kNotWritten;
  } else {
    result.outcome = Outcome::kSaved;
  }
  reply->deleteLater();
  return result;
}

bool QtUiServices::OpenWebAddress(const std::string& address) {
  // Checked once more as the browser will read it: a file or a program never gets through.
  if (!IsWebAddress(address)) return false;
  const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
  if (!url.isValid() || url.host().isEmpty() ||
      (url.scheme() != "https" && url.scheme() != "http")) {
    return false;
  }
  return QDesktopServices::openUrl(url);
}

// Prints one page in landscape, scaled to fit and centred: a 4000x3000 viewport and an 800x400
// picture give 4000x2000 drawn at (0, 500).
bool PrintOnPrinter(const QImage& picture, QPrinter* printer) {
  printer->setPageOrientation(QPageLayout::Landscape);
  QPainter painter;
  if (!painter.begin(printer)) return false;
  const QRect page = painter.viewport();
  QSize size = picture.size();
  size.scale(page.size(), Qt::KeepAspectRatio);
  const QRect target((page.width() - size.width()) / 2, (page.height() - size.height()) / 2,
                     size.width(), size.height());
  painter.drawImage(target, picture);
  // end reports whether the print job was finished.
  return painter.end();
}

PrintResult QtUiServices::PrintPicture(const std::string& picture_path) {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  // A missing default printer is reported before the picture is even loaded.
  if (info.isNull()) return PrintResult::kNoPrinter;
  const QImage picture(QString::fromStdString(picture_path));
  // An unreadable or unsupported picture file gives a null image.
  if (picture.isNull()) return PrintResult::kFailed;
  QPrinter printer(info, QPrinter::HighResolution);
  return PrintOnPrinter(picture, &printer) ? PrintResult::kPrinted : PrintResult::kFailed;
}

void QtUiServices::SetClipboardText(const std::string& text) {
  if (QClipboard* c = QGuiApplication::clipboard()) {
    // Empty text clears the clipboard instead of placing an empty string on it.
    if (text.empty()) {
      c->clear();
    } else {
      c->setText(QString::fromStdString(text));
    }
  }
}

bool QtUiServices::PowerOff() {
  // logind's power-off over the system bus: no shell and no privileges of our own; the user's
  // session policy decides, and may ask or refuse.
  QDBusInterface login("org.freedesktop.login1", "/org/freedesktop/login1",
                       "org.freedesktop.login1.Manager", QDBusConnection::systemBus());
  if (!login.isValid()) return false;
  const QDBusMessage reply = login.call("PowerOff", /*interactive=*/true);
  // True only means logind accepted the call; an error reply or no answer gives false.
  return reply.type() == QDBusMessage::ReplyMessage;
}

void QtUiServices::PlaySound(const std::string& path) {
  // One effect at a time: a new click replaces one still playing.
  sound_ = std::make_unique<QSoundEffect>();
  sound_->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
  sound_->play();
}

LocalTime QtUiServices::Now() {
  // The clock is read once, so date and time fields cannot disagree across a midnight or minute
  // rollover.
  QDateTime now = QDateTime::currentDateTime();
  return LocalTime{now.date().year(), now.date().month(),  now.date().day(),
                   now.time().hour(), now.time().minute(), now.time().second()};
}

std::string QtUiServices::ShortDateToday() {
  // Uses the system locale's short format, so field order and separators differ between users.
  return ProgramText(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
}

}  // namespace kestrin
