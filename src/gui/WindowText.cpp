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

int trailingNumber(std::string_view name) {
  std::size_t start = name.size();
  while (start > 0 && name[start - 1] >= '0' && name[start - 1] <= '9') --start;
  int n = 0;
  for (const char c : name.substr(start)) n = n * 10 + (c - '0');
  return n;
}

}  // namespace zentarile::gui
