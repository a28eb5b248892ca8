/*
 * Builds a frameless splash widget parented to the main window: a boxed frame holding, top to
 * bottom, the picture, the product name in a doubled bold font, the version, a line of description
 * and a check box. The box emits DontShowTicked when it is ticked, and a key press or mouse click
 * hides the window.
 */
#include "app/ui/splash_window.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include "base/ui/controls.h"
#include "base/version.h"

namespace kestrin {

SplashWindow::SplashWindow(QWidget* main_window, const QString& picture_path)
    : QWidget(main_window, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName("frmSplash");
  auto* frame = new QFrame(this);
  frame->setObjectName("FrameSplash");
  frame->setFrameShape(QFrame::Box);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(frame);
  auto* layout = new QVBoxLayout(frame);

  auto* picture = new QLabel(frame);
  picture->setObjectName("imgLogo");
  QPixmap pix(picture_path);
  // A missing or unreadable picture leaves the label empty instead of failing. A loaded one is
  // scaled to 360 pixels wide, inside the 400-pixel width fixed below.
  if (!pix.isNull()) picture->setPixmap(pix.scaledToWidth(360, Qt::SmoothTransformation));
  picture->setAlignment(Qt::AlignCenter);
  layout->addWidget(picture);

  auto* product = new QLabel("Kestrin", frame);
  product->setObjectName("lblProductName");
  QFont big = product->font();
  // Qt reports a pixel size of -1 for a font sized in points, so the doubling keeps whichever unit
  // the font uses; a 9-point font becomes 18 points.
  if (big.pixelSize() > 0) {
    big.setPixelSize(big.pixelSize() * 2);
  } else {
    big.setPointSizeF(big.pointSizeF() * 2);
  }
  big.setBold(true);
  product->setFont(big);
  product->setAlignment(Qt::AlignCenter);
  layout->addWidget(product);

  auto* version = new QLabel("Version " + QString::fromStdString(VersionText()), frame);
  version->setObjectName("lblVersion");
  version->setAlignment(Qt::AlignCenter);
  layout->addWidget(version);

  auto* info = new QLabel(
      "Plots the reception logs of Dream and other DRM receivers: SNR, delay, Doppler and "
      "decoded audio over time, with the transmitter site, distance and azimuth.",
      frame);
  info->setObjectName("lblInfo");
  info->setWordWrap(true);
  info->setAlignment(Qt::AlignCenter);
  layout->addWidget(info);

  dont_show = new QCheckBox("Don't show me this message again, at least not for a while", frame);
  dont_show->setObjectName("chkDontShow");
  layout->addWidget(dont_show);
  // Only ticking emits; unticking the box sends nothing.
  connect(dont_show, &QCheckBox::toggled, this, [this](bool on) {
    if (on) emit DontShowTicked();
  });

  // The width is fixed before adjustSize so the wrapped description sets the height for that
  // width, and the centring then uses the final size.
  setFixedWidth(400);
  adjustSize();
  // Centred over the main window.
  ui::CentreOver(this, main_window);
}

QString SplashWindow::IdentificationText() {
  return "Kestrin: Version " + QString::fromStdString(VersionText());
}

// Both handlers only hide the window, so the widget lives on until its parent, the main window,
// deletes it.
void SplashWindow::keyPressEvent(QKeyEvent*) { hide(); }

void SplashWindow::mousePressEvent(QMouseEvent*) { hide(); }

}  // namespace kestrin
