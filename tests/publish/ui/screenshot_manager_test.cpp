/*
 * Covers the screenshot manager, the help and about windows, and Print Plot through a full main
 * window on a temporary folder. ManagerTest loads the window and fixes the screenshots subfolder.
 * WritePng fills that folder with small real PNGs, and their names decide whether the manager
 * treats them as log screenshots or as dumps. Tests click the manager's buttons, then check the
 * folder on disk, the count label, which buttons are enabled and the questions recorded by
 * ScriptedUi, whose queued answers are used in order. PrintTest starts from a window with error
 * logs written and swaps the printer hook to catch what is printed.
 */
#include "publish/ui/screenshot_manager.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <filesystem>

#include "app/ui/main_window.h"
#include "app/ui/qt_ui_services.h"
#include "app/ui/setup_dialog.h"
#include "app/ui/setup_handler.h"
#include "plot/ui/image_canvas.h"
#include "plot/ui/plot_area.h"
#include "publish/ui/help_handler.h"
#include "publish/ui/help_windows.h"
#include "publish/ui/screenshot_manager_window.h"
#include "state/settings_store.h"
#include "stats/ui/error_log.h"
#include "support/main_window_harness.h"
#include "support/scripted_ui.h"
#include "support/started_window.h"
#include "support/temp_folder.h"

namespace kestrin {
namespace {

namespace fs = std::filesystem;
using testing::MainWindowHarness;
using testing::ScriptedUi;
using testing::TempFolder;

// Writes a solid 64 by 48 picture. A failing ASSERT here returns only from this helper, so the
// calling test goes on.
void WritePng(const fs::path& path, QColor colour) {
  QImage picture(64, 48, QImage::Format_RGB32);
  picture.fill(colour);
  ASSERT_TRUE(picture.save(QString::fromStdString(path.string()), "PNG"));
}

class ManagerTest : public ::testing::Test {
 protected:
  // Messages from loading are cleared, so every test sees only the questions its own clicks raise.
  void SetUp() override {
    h = std::make_unique<MainWindowHarness>(dir, ui);
    ASSERT_TRUE(h->window().Load());
    h->window().show();
    shots = dir / "screenshots";
    ui.messages.clear();
  }
  // These accessors dereference the harness parts, so they are usable only after SetUp.
  ScreenshotManagerWindow& w() { return *h->parts().png_manager->window(); }
  HelpWindow& viewer() { return *h->parts().help->window(); }
  void Open() { h->Control<QPushButton>("Command20")->click(); }
  // The name must match exactly one row; otherwise the helper fails and selects nothing.
  void Select(const QString& name) {
    const auto found = w().List1->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    w().List1->setCurrentItem(found[0]);
  }

  TempFolder dir;
  ScriptedUi ui;
  std::unique_ptr<MainWindowHarness> h;
  fs::path shots;
};

TEST_F(ManagerTest, AnEmptyFolderOffersNothingToMoveOrDelete) {
  Open();
  ASSERT_TRUE(w().isVisible());
  EXPECT_EQ(w().Label1->text(), " 0  Files");
  // With no files, all seven action buttons stay disabled.
  for (QPushButton* b : {w().move_all, w().move_one, w().delete_logs, w().delete_log,
                         w().delete_dumps, w().delete_dump, w().preview}) {
    EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
  }
  // Delete One and Move One with nothing selected do nothing.
  w().delete_log->click();
  w().move_one->click();
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ManagerTest, PreviewMoveAndDeleteOneFileAtATime) {
  WritePng(shots / "7440-260301-1800-1900-Nick & Co.png", Qt::red);
  WritePng(shots / "6095-260302-0700-0800-Nick.png", Qt::green);
  WritePng(shots / "DreamDump 7440 kHz 260301 from 1800- A0010 at 1830.png", Qt::blue);
  Open();
  // The label counts all three files together when logs and dumps are mixed.
  EXPECT_EQ(w().Label1->text(), " 3  Log Screenshots and Screendumps");
  EXPECT_TRUE(w().delete_logs->isEnabled());
  EXPECT_TRUE(w().delete_dumps->isEnabled());
  // The list taking the focus moves its current row but chooses nothing.
  w().List1->setCurrentRow(0, QItemSelectionModel::NoUpdate);
  EXPECT_FALSE(w().preview->isEnabled());
  EXPECT_FALSE(w().delete_log->isEnabled());

  // A log screenshot: its own Delete One, and a preview in the viewer.
  Select("7440-260301-1800-1900-Nick & Co.png");
  EXPECT_TRUE(w().delete_log->isEnabled());
  EXPECT_FALSE(w().delete_dump->isEnabled());
  w().preview->click();
  ASSERT_TRUE(viewer().isVisible());
  EXPECT_EQ(viewer().windowTitle(), "  Screenshots Preview");
  EXPECT_FALSE(viewer().local_help->isVisible());
  // While a preview is shown, Preview turns itself off, and the viewer hides its local help
  // button.
  EXPECT_FALSE(w().preview->isEnabled());
  viewer().grab().save(QStringLiteral(KESTRIN_TEST_OUTPUT "/screenshot_preview.png"));
  // Side by side on the screen: the manager's list and buttons stay in reach.
  const QRect screen = viewer().screen()->availableGeometry();
  // The viewer and the manager must not overlap, and both must lie inside the screen's available
  // area.
  EXPECT_FALSE(viewer().frameGeometry().intersects(w().frameGeometry()));
  EXPECT_TRUE(screen.contains(viewer().frameGeometry()));
  EXPECT_TRUE(screen.contains(w().frameGeometry()));

  // Moved: copied into history and gone from the list; the name with "&" moves like any other.
  w().move_one->click();
  EXPECT_FALSE(viewer().isVisible());
  EXPECT_EQ(ui.messages.back().text, "Moved one file to " + (shots / "history").string());
  EXPECT_TRUE(fs::exists(shots / "history" / "7440-260301-1800-1900-Nick & Co.png"));
  EXPECT_FALSE(fs::exists(shots / "7440-260301-1800-1900-Nick & Co.png"));
  EXPECT_EQ(w().Label1->text(), " 2  Log Screenshots and Screendumps");

  // A dump: the other Delete One.
  Select("DreamDump 7440 kHz 260301 from 1800- A0010 at 1830.png");
  EXPECT_TRUE(w().delete_dump->isEnabled());
  EXPECT_FALSE(w().delete_log->isEnabled());
  w().delete_dump->click();
  // The label turns singular, with no dump left to name.
  EXPECT_EQ(w().Label1->text(), " 1  Log Screenshot");
  EXPECT_FALSE(w().delete_dumps->isEnabled());
  EXPECT_TRUE(w().delete_logs->isEnabled());
  w().grab().save(QStringLiteral(KESTRIN_TEST_OUTPUT "/screenshot_manager.png"));
  w().close_button->click();
  EXPECT_FALSE(w().isVisible());
}

// "a.png" and "b.png" do not start with "DreamDump", so they count as log screenshots.
TEST_F(ManagerTest, MoveAllAndTheDeleteAllsAskFirst) {
  WritePng(shots / "a.png", Qt::red);
  WritePng(shots / "b.png", Qt::red);
  WritePng(shots / "DreamDump 1.png", Qt::blue);
  Open();
  ui.message_answers.push_back(MsgAnswer::kNo);
  w().move_all->click();
  // Declining keeps every file; the question counts all three.
  EXPECT_EQ(ui.messages.back().text,
            "Do you want to  move all 3 files to the 'History' Folder in Screenshots?");
  EXPECT_TRUE(fs::exists(shots / "a.png"));
  // Dumps: two questions; the second declined keeps them.
  ui.message_answers = {MsgAnswer::kYes, MsgAnswer::kNo};
  w().delete_dumps->click();
  EXPECT_EQ(ui.messages.back().title, "  DELETE ALL BMP AND PNG FILES");
  EXPECT_TRUE(fs::exists(shots / "DreamDump 1.png"));
  ui.message_answers = {MsgAnswer::kYes, MsgAnswer::kYes};
  w().delete_dumps->click();
  EXPECT_FALSE(fs::exists(shots / "DreamDump 1.png"));
  EXPECT_TRUE(fs::exists(shots / "a.png"));
  // A completed delete closes the manager, so it must be opened again before Move All.
  EXPECT_FALSE(w().isVisible());
  // Move All: every file into history.
  Open();
  ui.message_answers.push_back(MsgAnswer::kYes);
  w().move_all->click();
  // The question is the second-to-last message, because one more message follows the move.
  EXPECT_EQ(ui.messages[ui.messages.size() - 2].text,
            "Do you want to move the 2 files to the 'History' Folder in Screenshots?");
  EXPECT_TRUE(fs::exists(shots / "history" / "a.png"));
  EXPECT_TRUE(fs::exists(shots / "history" / "b.png"));
  // Files moved into history no longer appear in the listing of the screenshots folder.
  EXPECT_TRUE(ListScreenshots(shots).names.empty());
}

TEST_F(ManagerTest, APngThatIsNoPictureIsToldInThePreview) {
  // A text file named ".png" is still listed. The preview says it cannot be shown, and the file is
  // left on disk.
  dir.Write("screenshots/broken.png", "this is not a picture");
  Open();
  Select("broken.png");
  w().preview->click();
  ASSERT_TRUE(viewer().isVisible());
  EXPECT_TRUE(viewer().brwWebBrowser->toPlainText().contains("not a picture Kestrin can show"));
  EXPECT_TRUE(fs::exists(shots / "broken.png"));
}

TEST_F(ManagerTest, TheMainWindowsPurgeTakesDreamsDumpsOnly) {
  WritePng(shots / "dreamdump old.png", Qt::blue);
  WritePng(shots / "DreamDump 2.png", Qt::blue);
  WritePng(shots / "7440-shot.png", Qt::red);
  ui.message_answers.push_back(MsgAnswer::kYes);
  // Both "dreamdump old.png" and "DreamDump 2.png" go, whatever their letter case, while the log
  // screenshot stays.
  h->parts().png_manager->Purge();
  EXPECT_EQ(ui.messages.back().title, "PURGE DREAM SCREENSHOTS");
  EXPECT_EQ(ListScreenshots(shots).names, std::vector<std::string>{"7440-shot.png"});
}

TEST_F(ManagerTest, HelpShowsTheGuideAndAboutTheVersion) {
  // The guide is copied into the temporary help folder, where the viewer looks for it.
  const fs::path guide = fs::path(KESTRIN_RESOURCES) / "help";
  for (const auto& f : fs::directory_iterator(guide)) {
    fs::copy_file(f.path(), dir / "help" / f.path().filename(),
                  fs::copy_options::overwrite_existing);
  }
  h->Control<QPushButton>("Command18")->click();
  ASSERT_TRUE(viewer().isVisible());
  EXPECT_TRUE(viewer().local_help->isVisible());
  EXPECT_TRUE(viewer().brwWebBrowser->toPlainText().contains("Update"));
  // The window title is the page's document title followed by two spaces.
  EXPECT_EQ(viewer().windowTitle(), viewer().brwWebBrowser->documentTitle() + "  ");
  viewer().grab().save(QStringLiteral(KESTRIN_TEST_OUTPUT "/help.png"));
  // The guide on the web opens in the user's browser.
  viewer().online_help->click();
  ASSERT_EQ(ui.opened.size(), 1u);
  EXPECT_EQ(ui.opened[0], OnlineHelpAddress(h->settings()->UpdateUrl()));
  viewer().close_button->click();
  EXPECT_FALSE(viewer().isVisible());
  // Without the guide in the folder, the viewer says where it is missing and offers the web.
  fs::remove(dir / "help" / "drmhelp.html");
  h->Control<QPushButton>("Command18")->click();
  EXPECT_FALSE(viewer().local_help->isVisible());
  EXPECT_TRUE(viewer().brwWebBrowser->toPlainText().contains("Online Help"));

  h->parts().help->OpenAbout();
  AboutWindow* about = h->parts().help->about();
  ASSERT_TRUE(about->isVisible());
  EXPECT_EQ(about->windowTitle(), "  About Kestrin Ver.  1.0     (8th January 2021)  ");
  EXPECT_EQ(about->LblVersion->text(), "Version 1. 0.0");
  EXPECT_EQ(about->Label1->text(), "Version: 1 . 0 . 0");
  // Where the settings and the library are.
  EXPECT_EQ(about->lblFolder->text(), "Folder: " + QString::fromStdString(dir.path().string()));
  about->thanks->click();
  EXPECT_TRUE(h->parts().help->thanks()->isVisible());
  about->grab().save(QStringLiteral(KESTRIN_TEST_OUTPUT "/about.png"));
  // Ok closes the thanks window together with the about window.
  about->ok->click();
  EXPECT_FALSE(about->isVisible());
  EXPECT_FALSE(h->parts().help->thanks()->isVisible());
}

class PrintTest : public testing::StartedWindow {
 protected:
  void SetUp() override {
    Start([](const TempFolder& d) { testing::WriteErrorLogs(d); });
  }
};

TEST_F(PrintTest, PrintPlotPrintsOnWhiteAndLeavesTheFieldBlack) {
  QPushButton* print = h->Control<QPushButton>("Command28");
  SetupDialog* setup = h->parts().setup->dialog();
  // Print Plot is enabled only while the plot background is white (255); Black turns it off again.
  EXPECT_FALSE(print->isEnabled());
  setup->white->click();
  EXPECT_TRUE(print->isEnabled());
  EXPECT_EQ(h->settings()->PlotBackground(), 255);
  EXPECT_EQ(h->parts().plot_area->canvas().ColourAt(6950, 3080), QColor(255, 255, 255));
  setup->black->click();
  EXPECT_FALSE(print->isEnabled());
  setup->white->click();

  // With no site in the list nothing happens.
  QListWidget* sites = h->Control<QListWidget>("List2");
  // With List2 empty, Print does nothing: no question and no printing.
  sites->clear();
  print->click();
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(ui.printed.empty());

  // A site: asked, printed into a PDF in landscape, and the field black again.
  sites->addItem("Tiganesti");
  const std::string pdf = (dir / "print.pdf").string();
  QImage printed_on_white;
  // The hook gets the path of the picture made for printing. It loads the picture before it is
  // deleted, renders it into a PDF and maps the outcome to a PrintResult.
  ui.printer = [&](const std::string& path) {
    printed_on_white = QImage(QString::fromStdString(path));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    return PrintOnPrinter(printed_on_white, &printer) ? PrintResult::kPrinted
                                                      : PrintResult::kFailed;
  };
  print->click();
  EXPECT_EQ(ui.messages.back().title, "  Print Screen to Printer?");
  ASSERT_EQ(ui.printed.size(), 1u);
  EXPECT_FALSE(fs::exists(ui.printed[0]));  // the picture for the printer is gone after
  ASSERT_FALSE(printed_on_white.isNull());
  const std::string pdf_text = dir.Read("print.pdf");
  EXPECT_EQ(pdf_text.substr(0, 5), "%PDF-");
  EXPECT_NE(pdf_text.find("/Type /Page"), std::string::npos);
  fs::copy_file(pdf, fs::path(KESTRIN_TEST_OUTPUT) / "print.pdf",
                fs::copy_options::overwrite_existing);
  // After printing, the background returns to 20, both in memory and in kestrin.ini, and the
  // canvas is grey-black again.
  EXPECT_EQ(h->settings()->PlotBackground(), 20);
  EXPECT_EQ(h->settings().OnDisk().Value(Settings::kPlotBackground).text, "20");
  EXPECT_EQ(h->parts().plot_area->canvas().ColourAt(6950, 3080), QColor(20, 20, 20));
  // Black again, so nothing to print on until White is chosen again.
  EXPECT_FALSE(print->isEnabled());
  h->Control<QPushButton>("CommandSetUp")->click();
  // The set-up dialog shows Black checked, matching the value restored after printing.
  EXPECT_TRUE(setup->black->isChecked());
  setup->white->click();
  EXPECT_TRUE(print->isEnabled());

  // The hidden spot over the field offers Print Plot again while the field is white.
  setup->black->click();
  EXPECT_FALSE(print->isEnabled());
  // Only the setting is set to 255 here; clicking Label155 then re-enables Print Plot.
  h->settings().SetNumber(Settings::kPlotBackground, 255);
  QTest::mouseClick(h->Control<QWidget>("Label155"), Qt::LeftButton);
  EXPECT_TRUE(print->isEnabled());

  // No printer: told, nothing lost, and black again.
  ui.printer = nullptr;
  print->click();
  EXPECT_EQ(ui.messages.back().text,
            "No printer is set up on this computer; the plot was not printed.");
  EXPECT_EQ(h->settings()->PlotBackground(), 20);
}

}  // namespace
}  // namespace kestrin
