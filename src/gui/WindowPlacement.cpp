#include "gui/WindowPlacement.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <algorithm>

#include "gui/DesignScale.h"

namespace zentarile::gui {
namespace {

constexpr int kGap = 8;  // between the two windows side by side

QSettings settings() {
  return QSettings(QStringLiteral("Zentarile"), QStringLiteral("Zentarile"));
}

QString key(const QWidget& window, const char* what) {
  return QStringLiteral("windows/%1/%2").arg(window.objectName(), QLatin1String(what));
}

// The frame around a window's client area: as the window system drew it once
// shown, else the one the windows were designed with (4 px sides, a 24 px
// caption), at the window's scale.
QMargins frameOf(const QWidget& window) {
  const QRect outer = window.frameGeometry();
  const QRect inner = window.geometry();
  if (outer != inner) {
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
  }
  const DesignScale scale = DesignScale::of(&window);
  return {scale.px(4), scale.px(28), scale.px(4), scale.px(4)};
}

QRect outerRect(const QWidget& window, const QPoint& pos, const QSize& size) {
  const QMargins m = frameOf(window);
  return {pos, size.grownBy(m)};
}

QRect outerRect(const QWidget& window) {
  return outerRect(window, window.pos(), window.size());
}

void setOuterRect(QWidget& window, const QRect& outer) {
  window.move(outer.topLeft());
  window.resize(outer.size().shrunkBy(frameOf(window)));
}

QRect availableAreaFor(const QRect& outer) {
  const QScreen* screen = QGuiApplication::screenAt(outer.center());
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry() : outer;
}

// Where the user left the window, when that still fits one of the screens.
bool restorePlacement(QWidget& window) {
  const QSettings s = settings();
  const QPoint pos = s.value(key(window, "pos")).toPoint();
  const QSize size = s.value(key(window, "size")).toSize();
  if (!size.isValid() || size.width() < window.minimumWidth() ||
      size.height() < window.minimumHeight())
    return false;
  const QRect outer = outerRect(window, pos, size);
  const auto screens = QGuiApplication::screens();
  const bool fits = std::any_of(screens.begin(), screens.end(), [&](const QScreen* screen) {
    return screen->availableGeometry().contains(outer);
  });
  if (!fits) return false;
  window.move(pos);
  window.resize(size);
  return true;
}

void fitToScreen(QWidget& window) {
  const QRect outer = outerRect(window);
  const QSize minimum = window.minimumSize().grownBy(frameOf(window));
  setOuterRect(window, fitInto(outer, minimum, availableAreaFor(outer)));
}

}  // namespace

QRect fitInto(QRect frame, QSize minimum, const QRect& area) {
  frame.setWidth(std::max(std::min(frame.width(), area.width()), minimum.width()));
  frame.setHeight(std::max(std::min(frame.height(), area.height()), minimum.height()));
  const int left = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
  const int top = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
  frame.moveTo(left, top);
  return frame;
}

QRect besideOf(const QRect& chart, const QRect& birth, const QRect& area) {
  if (chart.width() + kGap + birth.width() > area.width()) return chart;
  QRect moved = chart;
  if (birth.right() + kGap + chart.width() <= area.right()) {
    moved.moveLeft(birth.right() + 1 + kGap);
  } else if (birth.left() - kGap - chart.width() >= area.left()) {
    moved.moveRight(birth.left() - 1 - kGap);
  } else {
    // Room for both only when the birth-data window moves too: the chart
    // window takes the area's right edge, the other the left.
    moved.moveRight(area.right());
  }
  return moved;
}

QRect clearOf(const QRect& chart, QSize minimum, int fieldsRight, const QRect& area) {
  QRect moved = chart;
  moved.moveLeft(std::max(chart.left(), fieldsRight + 1 + kGap));
  if (moved.right() > area.right()) moved.setRight(area.right());
  if (moved.width() < minimum.width()) return chart;
  moved.setHeight(std::max(moved.height(), minimum.height()));
  return moved;
}

void placeWindows(QWidget& birth, QWidget& chart, const QList<QWidget*>& keepFree) {
  const bool birthWhereLeft = restorePlacement(birth);
  if (!birthWhereLeft) fitToScreen(birth);
  if (restorePlacement(chart)) return;
  fitToScreen(chart);
  const QRect birthOuter = outerRect(birth);
  const QRect area = availableAreaFor(birthOuter);
  QRect beside = besideOf(outerRect(chart), birthOuter, area);
  if (beside.intersects(birthOuter) && !birthWhereLeft) {
    // Only the birth-data window's moving left makes room; one the user
    // placed stays where it is.
    QRect birthMoved = birthOuter;
    birthMoved.moveLeft(std::max(area.left(), beside.left() - kGap - birthOuter.width()));
    if (!birthMoved.intersects(beside)) setOuterRect(birth, birthMoved);
  }
  const QSize chartMinimum = chart.minimumSize().grownBy(frameOf(chart));
  QRect placed = fitInto(beside, chartMinimum, area);
  if (!keepFree.isEmpty()) {
    // Too narrow for both side by side: the chart window may cover the rest
    // of the birth-data window, but not the fields the birth is typed into.
    const QRect birthNow = outerRect(birth);
    const QPoint client = birthNow.topLeft() + QPoint(frameOf(birth).left(), frameOf(birth).top());
    QRect fields;
    for (const QWidget* field : keepFree)
      fields |= QRect(client + field->mapTo(&birth, QPoint(0, 0)), field->size());
    if (placed.intersects(fields)) {
      if (!birthWhereLeft && birthNow.left() > area.left()) {
        // The birth-data window to the area's left edge gives the most room.
        const int shift = birthNow.left() - area.left();
        setOuterRect(birth, birthNow.translated(-shift, 0));
        fields.translate(-shift, 0);
      }
      placed = clearOf(placed, chartMinimum, fields.right(), area);
    }
  }
  setOuterRect(chart, placed);
}

void rememberPlacement(const QWidget& window) {
  QSettings s = settings();
  s.setValue(key(window, "pos"), window.pos());
  s.setValue(key(window, "size"), window.size());
}

}  // namespace zentarile::gui
