#include "gui/DesignScale.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace zentarile::gui {

DesignScale::DesignScale(qreal logicalDpi) : factor_(logicalDpi / kDesignDpi) {}

DesignScale DesignScale::of(const QWidget* widget) {
  const QScreen* screen = widget != nullptr ? widget->screen() : nullptr;
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  return DesignScale(screen != nullptr ? screen->logicalDotsPerInchY() : kDesignDpi);
}

int DesignScale::px(int designPx) const {
  return static_cast<int>(std::lround(designPx * factor_));
}

QRect DesignScale::rect(const DesignRect& r) const {
  return QRect(px(r.left), px(r.top), px(r.width), px(r.height));
}

QFont DesignScale::windowFont() {
  // Liberation Sans has the metrics of the classic Windows sans-serif; where
  // it is missing, the system's sans-serif stands in. A point size keeps the
  // font's pixel height at 13 * dpi / 120 on every screen.
  QFont font(QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(kDesignFontHeight * 72.0 / kDesignDpi);
  return font;
}

void placeAt(QWidget* widget, const DesignRect& r) {
  widget->setGeometry(DesignScale::of(widget->window()).rect(r));
}

}  // namespace zentarile::gui
