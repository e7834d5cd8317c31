#include "gui/DesignedWindow.h"

namespace zentarile::gui {

DesignedWindow::DesignedWindow(const QString& caption, const DesignRect& outer, QWidget* parent)
    : QWidget(parent, Qt::Window), scale_(DesignScale::of(this)) {
  setWindowTitle(caption);
  setFont(DesignScale::windowFont());
  setAutoFillBackground(true);  // the button face colour of the palette's Window role
  move(scale_.px(outer.left), scale_.px(outer.top));
  resize(scale_.px(outer.width - kFrameWidth), scale_.px(outer.height - kFrameHeight));
}

}  // namespace zentarile::gui
