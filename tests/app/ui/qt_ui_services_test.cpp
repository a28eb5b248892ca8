#include "app/ui/qt_ui_services.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSysInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <cstdlib>
#include <filesystem>

#include "support/temp_folder.h"

namespace kestrin {
namespace {

TEST(QtUiServices, DisplayTextReadsUtf8AndFallsBackToWindows1252) {
  EXPECT_EQ(DisplayText("52\xC2\xB0"
                        "31'N"),
            QString::fromUtf8("52°31'N"));
  EXPECT_EQ(DisplayText("52\xB0"
                        "31'N"),
            QString::fromUtf8("52°31'N"));
  EXPECT_EQ(DisplayText("Radio \x93X\x94"), QString::fromUtf8("Radio “X”"));
  EXPECT_EQ(ProgramText(QString::fromUtf8("Zürich")), "Z\xC3\xBCrich");
}

TEST(QtUiServices, StartsAProgramInItsFolderWithoutAShell) {
  testing::TempFolder dir;
  QtUiServices ui;
  std::string cwd = QDir::currentPath().toStdString();
  // A shell would expand the star; without one the file is named literally.
  // The caller learns the process it started, to know its windows later.
  ASSERT_GT(ui.StartProgram("touch", {"made*by;start"}, dir.path().string() + "/"), 0);
  QElapsedTimer t;
  t.start();
  while (!std::filesystem::exists(dir / "made*by;start") && t.elapsed() < 5000) {
    QCoreApplication::processEvents();
  }
  EXPECT_TRUE(std::filesystem::exists(dir / "made*by;start"));
  EXPECT_EQ(QDir::currentPath().toStdString(), cwd);
  EXPECT_EQ(ui.StartProgram("/nonexistent/program", {}, dir.path().string()), 0);
}

TEST(QtUiServices, OneInstanceLockPerFolder) {
  testing::TempFolder dir;
  std::string lock = (dir / "kestrin.lock").string();
  QtUiServices first, second;
  EXPECT_EQ(first.AcquireInstanceLock(lock), InstanceLock::kAcquired);
  EXPECT_EQ(second.AcquireInstanceLock(lock), InstanceLock::kAnotherCopyRuns);
  EXPECT_EQ(second.AcquireInstanceLock((dir / "no/such/folder/kestrin.lock").string()),
            InstanceLock::kFolderNotWritable);
}

// A lock left by a copy that crashed is taken over; where the folder cannot be written it
// cannot be, and that is told apart from another copy running.
TEST(QtUiServices, AStaleLockIsTakenOverOrToldApart) {
  testing::TempFolder dir;
  const std::filesystem::path lock = dir / "kestrin.lock";
  auto write_stale_lock = [&] {
    // As QLockFile writes it, for a process number no process can have.
    dir.Write("kestrin.lock",
              "2147483000\nkestrin\n" + QSysInfo::machineHostName().toStdString() + "\n");
  };
  write_stale_lock();
  {
    QtUiServices ui;
    EXPECT_EQ(ui.AcquireInstanceLock(lock.string()), InstanceLock::kAcquired);
  }
  write_stale_lock();
  // A folder not even root can change: the lock stays where the crash left it.
  const std::string folder = dir.path().string();
  if (std::system(("chattr +i '" + folder + "' 2>/dev/null").c_str()) != 0) {
    GTEST_SKIP() << "no immutable folders here";
  }
  struct Unfreeze {
    std::string folder;
    ~Unfreeze() { (void)std::system(("chattr -i '" + folder + "'").c_str()); }
  } unfreeze{folder};
  QtUiServices ui;
  EXPECT_EQ(ui.AcquireInstanceLock(lock.string()), InstanceLock::kStaleLockKept);
}

// A web server of the test's own on the loopback address, answering every request alike.
class LoopbackServer {
 public:
  explicit LoopbackServer(QByteArray response) : response_(std::move(response)) {
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      QTcpSocket* s = server_.nextPendingConnection();
      QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
        s->readAll();
        s->write(response_);
        s->disconnectFromHost();
      });
    });
  }
  std::string Url(const char* path) const {
    return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + path;
  }

 private:
  QTcpServer server_;
  QByteArray response_;
};

QByteArray Http(int status, const QByteArray& body) {
  return "HTTP/1.1 " + QByteArray::number(status) +
         " X\r\nContent-Length: " + QByteArray::number(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

TEST(QtUiServices, DownloadsOnlyWholeAnswersOfTheWeb) {
  testing::TempFolder dir;
  QtUiServices ui;
  ui.SetDownloadTimeout(3000);
  std::string target = (dir / "list.txt").string();

  LoopbackServer good(Http(200, "\"15-11-05\"\r\n"));
  EXPECT_TRUE(ui.DownloadToFile(good.Url("/kestrin/drmtransmittersites.txt"), target, 1000));
  EXPECT_EQ(dir.Read("list.txt"), "\"15-11-05\"\r\n");

  std::filesystem::remove(dir / "list.txt");
  // Each failure says what it was, and leaves no file.
  using Outcome = Download::Outcome;
  LoopbackServer missing(Http(404, "not here"));
  Download d = ui.DownloadToFile(missing.Url("/x"), target, 1000);
  EXPECT_EQ(d.outcome, Outcome::kHttpError);
  EXPECT_EQ(d.http_status, 404);
  LoopbackServer big(Http(200, QByteArray(5000, 'x')));
  EXPECT_EQ(ui.DownloadToFile(big.Url("/x"), target, 1000).outcome, Outcome::kTooLarge);
  EXPECT_EQ(ui.DownloadToFile("file:///etc/passwd", target, 1000).outcome, Outcome::kNotWebAddress);
  EXPECT_EQ(ui.DownloadToFile("ftp://127.0.0.1/x", target, 1000).outcome, Outcome::kNotWebAddress);
  EXPECT_EQ(ui.DownloadToFile("http://127.0.0.1:1/x", target, 1000).outcome,
            Outcome::kNoConnection);
  EXPECT_FALSE(std::filesystem::exists(dir / "list.txt"));
}

}  // namespace
}  // namespace kestrin
