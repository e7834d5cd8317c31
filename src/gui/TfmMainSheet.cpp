// The chart window's sheet: the picture below the results and the buttons
// "Печать" and "Экспорт", beside the card-file buttons.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>

#include "gui/CardFileSession.h"
#include "gui/ChartPictureView.h"
#include "gui/NearBoundaryPanel.h"
#include "gui/SheetDialogs.h"
#include "gui/TfmMain.h"
#include "lang/ExplanationLanguage.h"
#include "sheet/ChartSheet.h"
#include "store/NatalCard.h"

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
// On a screen too low for all of it, the band shrinks down to this.
constexpr int kSmallestPictureBand = 120;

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
  ShownBirth = new QLabel(this);
  ShownBirth->setObjectName(QStringLiteral("ShownBirth"));
  ShownBirth->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Picture = new ChartPictureView(this);
  Picture->setAccessibleName(tr("Картина карты"));

  connect(PrintButton, &QPushButton::clicked, this,
          [this] { printSheets(this, {currentSheet()}); });
  connect(ExportButton, &QPushButton::clicked, this,
          [this] { exportSheets(this, {currentSheet()}); });

  setMinimumHeight(height() + designScale().px(kSmallestPictureBand));
  resize(width(), height() + designScale().px(kPictureBand));
  placePicture();
}

void TfmMain::placePicture() {
  const DesignScale& s = designScale();
  const int margin = s.px(kPictureMargin);
  // The line that says what the picture shows stands above it.
  const int lineHeight = ShownBirth->sizeHint().height();
  ShownBirth->setGeometry(margin, s.px(kPictureTop), width() - 2 * margin, lineHeight);
  int top = s.px(kPictureTop) + lineHeight;
  // The candidates' panel, when there is one, between the line and the picture.
  if (NearPanel != nullptr && !NearPanel->isHidden()) {
    const int panelHeight = NearPanel->sizeHint().height();
    NearPanel->setGeometry(margin, top, width() - 2 * margin, panelHeight);
    top += panelHeight;
  }
  const int bottom = height() - StatusBar1->height() - s.px(4);
  Picture->setGeometry(margin, top, width() - 2 * margin, std::max(0, bottom - top));
}

void TfmMain::noteBirthText(const QString& dateText, const QString& timeText, bool oldStyle) {
  const Expected<TypedBirth> typed = readTypedBirth(dateText.toStdString(), timeText.toStdString(),
                                                    {}, oldStyle ? DateStyle::Old : DateStyle::New);
  typedBirthValid_ = typed.ok();
  if (typed) typedBirth_ = *typed;
  updateShownBirth();
}

void TfmMain::updateShownBirth() {
  // What the sheet says of the chart on show, in one line: the birth as
  // typed with its place and summer time, or a candidate's own date and time
  // with which one it is and what was typed.
  const sheet::SheetBirth birth = sheet::sheetBirth(shown_);
  QString chart = QStringLiteral("%1 %2").arg(birth.date, birth.time);
  if (!birth.place.isEmpty()) chart += QStringLiteral(", ") + birth.place;
  // "06.08.2008 13:59 (за минуту до границы часа; введено 06.08.2008 14:00)"
  if (shown_.candidate) {
    const ExplanationLanguage language = lang::explanationLanguage();
    QString which = QString::fromStdString(candidateHeading(*shown_.candidate, language));
    if (!which.isEmpty()) which[0] = which[0].toLower();
    chart += QLatin1Char(' ') +
             tr("(%1; введено %2)")
                 .arg(which, QString::fromStdString(typedBirthText(shown_.typed, language)));
  }
  const QString name = store::personName(cardName, cardFamilyName);
  if (!name.isEmpty()) chart += QStringLiteral(" — ") + name;
  QStringList line{chart};
  if (!shown_.candidate && !birth.note.isEmpty()) line << birth.note;
  if (entered_.hourRepeated() && !shownCandidate_)
    line << tr("Это время было дважды: показан первый раз");
  // Other birth data typed in since: this chart is not theirs until "Ввод".
  const bool changed =
      !typedBirthValid_ ||
      (typedBirth_ && (typedBirth_->birth.date.days() != BirthDate.days() ||
                       typedBirth_->birth.time.timeOfDay() != BirthTime.timeOfDay() ||
                       typedBirth_->oldStyleDate != BirthOldStyle));
  if (changed) line << tr("Данные изменены — нажмите «Ввод»");
  if (!cards_->note().isEmpty()) line << cards_->note();
  // Set apart by wide gaps for the eye, by semicolons for a screen reader.
  ShownBirth->setText(line.join(QStringLiteral("    ")));
  ShownBirth->setAccessibleName(line.join(QStringLiteral("; ")));
}

sheet::ChartSheet TfmMain::currentSheet() const {
  // The chart on show, a candidate too: the sheet names its own date and time.
  return sheet::chartSheet(shown_, store::personName(cardName, cardFamilyName));
}

}  // namespace zentarile::gui
