#include "sheet/SheetStyle.h"

namespace zentarile::sheet {

QFont sheetFont(int size, QFont::Weight weight) {
  // DejaVu Sans ships with every Debian desktop and covers Cyrillic; the
  // style hint picks another sans face where it is missing.
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(size);
  font.setWeight(weight);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

}  // namespace zentarile::sheet
