// The chart window's sheet: the picture below the results and the buttons
// "Печать" and "Экспорт", beside the card-file buttons.
#include <QPushButton>
#include <QStatusBar>

#include "gui/ChartPictureView.h"
#include "gui/SheetDialogs.h"
#include "gui/TfmMain.h"

namespace zentarile::gui {
namespace {

// Below the card-file buttons (384, 304 and 384, 352; 257 × 33), sharing
// their width.
constexpr DesignRect kPrintButton{384, 400, 124, 33};
constexpr DesignRect kExportButton{517, 400, 124, 33};

// The picture spans the window below the results; the window is made this
// much taller than designed to hold it, in proportion to the picture.
constexpr int kPictureTop = 444;
constexpr int kPictureMargin = 16;
constexpr int kPictureBand = 362;

}  // namespace

void TfmMain::installSheetControls() {
  PrintButton = new QPushButton(tr("Печать"), this);
  PrintButton->setObjectName(QStringLiteral("PrintButton"));
  PrintButton->setToolTip(tr("Напечатать лист карты"));
  placeAt(PrintButton, kPrintButton);
  ExportButton = new QPushButton(tr("Экспорт"), this);
  ExportButton->setObjectName(QStringLiteral("ExportButton"));
  ExportButton->setToolTip(tr("Сохранить лист карты в файл PDF или PNG"));
  placeAt(ExportButton, kExportButton);
  Picture = new ChartPictureView(this);

  connect(PrintButton, &QPushButton::clicked, this,
          [this] { printSheets(this, {currentSheet()}); });
  connect(ExportButton, &QPushButton::clicked, this,
          [this] { exportSheets(this, {currentSheet()}); });

  resize(width(), height() + designScale().px(kPictureBand));
  placePicture();
}

void TfmMain::placePicture() {
  const DesignScale& s = designScale();
  const int top = s.px(kPictureTop);
  const int margin = s.px(kPictureMargin);
  const int bottom = height() - StatusBar1->height() - s.px(4);
  Picture->setGeometry(margin, top, width() - 2 * margin, std::max(0, bottom - top));
}

sheet::ChartSheet TfmMain::currentSheet() const {
  return sheet::chartSheet(BirthDate, BirthTime, sheet::personName(cardName, cardFamilyName));
}

}  // namespace zentarile::gui
