/*
 * Sizes a top-level window from its designed outer rectangle and has its placement remembered when
 * it is hidden.
 */
#include "gui/DesignedWindow.h"

#include "gui/WindowPlacement.h"

namespace zentarile::gui {

DesignedWindow::DesignedWindow(const QString& caption, const DesignRect& outer, QWidget* parent)
    : QWidget(parent, Qt::Window), scale_(DesignScale::of(this)) {
  setWindowTitle(caption);
  setFont(DesignScale::windowFont());
  setAutoFillBackground(true);  // the button face colour of the palette's Window role
  move(scale_.px(outer.left), scale_.px(outer.top));
  // resize() excludes the frame, so that comes off first: 598 x 561 gives 590 x 529, at 96 dpi 472
  // x 423.
  resize(scale_.px(outer.width - kFrameWidth), scale_.px(outer.height - kFrameHeight));
  setMinimumSize(size());
}

void DesignedWindow::hideEvent(QHideEvent* event) {
  if (!isMinimized()) rememberPlacement(*this);
  QWidget::hideEvent(event);
}

}  // namespace zentarile::gui
