// A larger main window gives its room to the plot field: the plot is drawn anew at the size,
// its scales and time labels move with the field, the frames around it keep their layout, and
// back at the first size every pixel is as it was.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

#include "base/plot_geometry.h"
#include "logs/sample_row.h"
#include "plot/plot_readout.h"
#include "plot/ui/image_canvas.h"
#include "plot/ui/plot_area.h"
#include "plot/ui/plot_handler.h"
#include "stats/ui/error_log.h"
#include "support/main_window_harness.h"
#include "support/scripted_ui.h"
#include "support/started_window.h"
#include "support/temp_folder.h"

namespace kestrin {
namespace {

using testing::TempFolder;

class WindowGrowthTest : public testing::StartedWindow {
 protected:
  void SetUp() override {
    Start([](const TempFolder& d) { testing::WriteErrorLogs(d); });  // 18:00 to 19:04
  }
  void Resize(QSize size) {
    h->window().resize(size);
    QCoreApplication::processEvents();
  }
  QImage Canvas() { return h->parts().plot_area->canvas().image().copy(); }
};

TEST_F(WindowGrowthTest, TheFieldTakesTheRoomAndTheFirstSizeIsAsItWas) {
  const QSize first = h->window().size();
  const QImage first_image = Canvas();
  const QPoint strip = h->Control<QGroupBox>("Frame8")->pos();
  const QPoint band = h->Control<QGroupBox>("Frame6")->pos();
  const QPoint end_label = h->Control<QLabel>("Label6(16)")->pos();

  for (QSize extra : {QSize(611, 434), QSize(300, 0)}) {
    Resize(first + extra);
    const PlotGeometry g{static_cast<double>(extra.width()), static_cast<double>(extra.height())};
    const QImage image = Canvas();
    EXPECT_EQ(image.size(), first_image.size() + extra);
    // The frames right of the field and below it moved with its edges; the plot was drawn.
    EXPECT_EQ(h->Control<QGroupBox>("Frame8")->pos(), strip + QPoint(extra.width(), 0));
    EXPECT_EQ(h->Control<QGroupBox>("Frame6")->pos(), band + QPoint(0, extra.height()));
    // The end time (Left 12960, inside the field's span) moves with the stretched field.
    EXPECT_EQ(h->Control<QLabel>("Label6(16)")->pos(),
              QPoint(qRound(g.XPixels(12960)), end_label.y() + extra.height()));
    // The time ticks below the field (pen width 2, AxisBlack) stand where the scale puts
    // x 1200 and 12400, with the field 611 pixels wider: 400 / 15 + 800 / 12800 of it on.
    for (double x : {1200.0, 12400.0}) {
      const int px = qRound(g.XPixels(x));
      EXPECT_NEAR(px, 400 / 15.0 + (x - 400) / 12800 * (12800 / 15.0 + extra.width()), 0.5);
      EXPECT_EQ(image.pixelColor(px, qRound(g.YPixels(5960))), QColor(20, 20, 20)) << x;
    }
    // A known row's mark on the SNR trace (the magenta dot of a time marked from the error
    // list) lands where the scales put that row's time and SNR.
    std::vector<SampleRow> rows;
    ReadSampleFile(dir / "drmplot.txt", &rows);
    size_t k = 0;
    while (rows[k].SampleTime.view() < "18:30:00") ++k;
    h->parts().plot_handler->MarkFacError("18:30:00");
    const double x = 400 + static_cast<double>(k) * 12800 / static_cast<double>(rows.size());
    const double y = 5900 - 100 * rows[k].SNR;
    EXPECT_EQ(Canvas().pixelColor(qRound(g.XPixels(x)), qRound(g.YPixels(y))), QColor(204, 0, 102));
    // The SNR scale's "30" stands at 30 dB of the taller field.
    QLabel* thirty = h->Control<QLabel>("Label32");
    EXPECT_EQ(thirty->y(), qRound(g.YPixels(2800)));
  }
  // Back at the first size: every pixel of the plot as before.
  Resize(first);
  EXPECT_EQ(Canvas(), first_image);
  EXPECT_EQ(h->Control<QGroupBox>("Frame8")->pos(), strip);
}

TEST_F(WindowGrowthTest, TheReadoutAndADragReadTheRowsOfTheLargerField) {
  std::vector<SampleRow> rows;
  ReadSampleFile(dir / "drmplot.txt", &rows);
  Resize(h->window().size() + QSize(611, 434));
  PlotArea* area = h->parts().plot_area;
  const PlotGeometry g = area->Geometry();
  // The pointer where the row of 18:40:00 is drawn reads that row.
  size_t k = 0;
  while (rows[k].SampleTime.view() < "18:40:00") ++k;
  const int px = static_cast<int>(std::ceil(
      g.XPixels(400 + static_cast<double>(k) * 12800 / static_cast<double>(rows.size()))));
  const QPoint at(px, qRound(g.YPixels(3000)));
  QMouseEvent move(QEvent::MouseMove, at, area->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(area, &move);
  const size_t row = *MainRowAt(rows.size(), g.XUnits(px));
  EXPECT_EQ(rows[row].SampleTime.view().substr(0, 5), "18:40");
  EXPECT_EQ(area->readout_label()->text().toStdString(), ReadoutLine(rows[row], false));
}

}  // namespace
}  // namespace kestrin
