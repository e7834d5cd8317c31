#include "gui/ChartPictureView.h"

#include <QPainter>

#include "sheet/ChartPicture.h"

namespace zentarile::gui {

ChartPictureView::ChartPictureView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ChartPicture"));
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ChartPictureView::setChart(const Chart& chart) {
  chart_ = chart;
  update();
}

void ChartPictureView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // White like the paper, so the screen shows what the printer will.
  painter.fillRect(rect(), Qt::white);
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  if (chart_) sheet::paintChartPicture(painter, QRectF(rect()).adjusted(4, 4, -4, -4), *chart_);
}

}  // namespace zentarile::gui
