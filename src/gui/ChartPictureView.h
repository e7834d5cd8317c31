// The chart's picture inside a window: the same drawing as on the sheet,
// scaled to whatever room the widget has. Empty until it is given a chart.
//
//   auto* view = new ChartPictureView(window);
//   view->setChart(computeChart(date, time));   // repaints
#pragma once

#include <QWidget>
#include <optional>

#include "core/Chart.h"

namespace zentarile::gui {

class ChartPictureView : public QWidget {
  Q_OBJECT

 public:
  explicit ChartPictureView(QWidget* parent = nullptr);

  void setChart(const Chart& chart);
  const std::optional<Chart>& chart() const { return chart_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<Chart> chart_;
};

}  // namespace zentarile::gui
