#pragma once
// The start-up splash: picture, name, version and a few words, without a title bar. A key or a
// click closes it; its box keeps it away for a while.

#include <QCheckBox>
#include <QWidget>

namespace kestrin {

class SplashWindow : public QWidget {
  Q_OBJECT
 public:
  SplashWindow(QWidget* main_window, const QString& picture_path);

  QCheckBox* dont_show;

  // The identification the summary prints: the application title, ": " and the version label.
  static QString IdentificationText();

 signals:
  void DontShowTicked();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace kestrin
