// Kestrin: plots the reception logs of DRM receivers.
#include <QApplication>
#include <QDir>

#include "app/ui/app_font.h"
#include "app/ui/main_window.h"
#include "app/ui/qt_ui_services.h"
#include "base/app_folder.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Kestrin");
  kestrin::ApplyApplicationFont();

  // A portable install: everything lives in the executable's folder.
  kestrin::AppFolder folder(QCoreApplication::applicationDirPath().toStdString());
  kestrin::QtUiServices ui;
  kestrin::MainWindow window(folder, ui, QDir::homePath().toStdString());
  ui.SetDialogParent(&window);
  if (!window.Load()) return 1;
  window.show();
  window.StartUp();
  return QApplication::exec();
}
