#include "gui/WindowText.h"

#include <QLabel>

namespace zentarile::gui {

QLabel* makeLabel(const char* name, const QString& caption, const DesignRect& at, QWidget* window) {
  auto* label = new QLabel(caption, window);
  label->setObjectName(QString::fromLatin1(name));
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  placeAt(label, at);
  const QSize needed = label->sizeHint();
  if (needed.width() > label->width() || needed.height() > label->height()) {
    label->resize(std::max(needed.width(), label->width()),
                  std::max(needed.height(), label->height()));
  }
  return label;
}

}  // namespace zentarile::gui
