/*
 * Shows two people's comparison as text fields and a picture, and prints or exports it as a sheet
 * page. The constructor builds everything empty, with the buttons disabled. setPeople() then
 * computes one sheet and fills the labels, fields and picture from it; the buttons draw their page
 * from that same kept sheet when clicked, so paper and screen agree. Fields are found by position:
 * a row in kComparedSigns and a column in the order of Column.
 */
#include "gui/ComparisonWindow.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/SheetDialogs.h"
#include "gui/WindowText.h"
#include "lang/ChartTranslation.h"
#include "sheet/ComparisonPicture.h"

namespace zentarile::gui {
namespace {

// The window's texts, kept together.
// The window's texts, translated when it is made.
const char* const kContext = "zentarile::gui::ComparisonWindow";
const char* const kTitle =
    QT_TRANSLATE_NOOP("zentarile::gui::ComparisonWindow", "Вирантная карта: сравнение");
const char* const kPrint = QT_TRANSLATE_NOOP("zentarile::gui::ComparisonWindow", "Печать");
const char* const kPrintTip =
    QT_TRANSLATE_NOOP("zentarile::gui::ComparisonWindow", "Напечатать лист сравнения");
const char* const kExport = QT_TRANSLATE_NOOP("zentarile::gui::ComparisonWindow", "Экспорт");
const char* const kExportTip = QT_TRANSLATE_NOOP("zentarile::gui::ComparisonWindow",
                                                 "Сохранить лист сравнения в файл PDF или PNG");
const char* const kFileName = QT_TRANSLATE_NOOP("zentarile::gui::ComparisonWindow", "Сравнение");

// The lookup goes by context and source text together, so kContext must be spelled exactly as in
// the marks above, which only make the strings known to the translation tools. A text with no
// translation comes back in Russian.
QString text(const char* russian) {
  return QCoreApplication::translate(kContext, russian);
}
const QString kBirth = QStringLiteral("%1: %2  %3 %4");  // "A: Анна  06.08.2008 12:30"
// In the order of Column, which setPeople() and cell() follow too; the three must change together.
const std::array<QString, 4> kHeads = {QStringLiteral("A"), QStringLiteral("B"),
                                       QStringLiteral("A → B"), QStringLiteral("B → A")};

// The comparison picture, white like the paper, scaled to the room it has.
class PictureView : public QWidget {
 public:
  explicit PictureView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ComparisonPicture"));
    // Qt no longer clears the background before painting, so paintEvent() must cover the whole
    // widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(530, 280);
  }
  void setComparison(const Comparison& comparison) {
    comparison_ = comparison;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(palette().color(QPalette::Mid));
    // A one-pixel outline is drawn one pixel past the rectangle's width and height; without the -1
    // the right and bottom edges would fall outside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (comparison_)
      sheet::paintComparisonPicture(painter, QRectF(rect()).adjusted(4, 4, -4, -4), *comparison_);
  }

 private:
  std::optional<Comparison> comparison_;
};

// The person's line says what the sheet says of the birth, in one line.
QString personLine(const QString& letter, const QString& name, const sheet::SheetBirth& birth) {
  // All four values go in with one arg() call, so a "%1" inside a name stays as typed.
  // simplified() closes the gap an empty name leaves: "A:   06.08.2008 12:30" becomes "A:
  // 06.08.2008 12:30".
  QString line = kBirth.arg(letter, name, birth.date, birth.time).simplified();
  if (!birth.place.isEmpty()) line += QStringLiteral(", ") + birth.place;
  if (!birth.note.isEmpty()) line += QStringLiteral("; ") + birth.note;
  return line;
}

}  // namespace

ComparisonWindow::ComparisonWindow(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ComparisonWindow"));
  setWindowTitle(text(kTitle));
  auto* layout = new QVBoxLayout(this);

  PersonA = new QLabel(this);
  PersonA->setObjectName(QStringLiteral("PersonA"));
  PersonB = new QLabel(this);
  PersonB->setObjectName(QStringLiteral("PersonB"));
  for (QLabel* person : {PersonA, PersonB}) {
    person->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(person);
  }

  auto* table = new QGridLayout;
  for (int c = 0; c < 4; ++c) {
    auto* head = new QLabel(kHeads[static_cast<std::size_t>(c)], this);
    head->setAlignment(Qt::AlignCenter);
    table->addWidget(head, 0, c + 1);
  }
  // Grid row 0 holds the heads and column 0 the sign names, so field [r][c] sits at grid place (r
  // + 1, c + 1).
  for (std::size_t r = 0; r < kComparedSigns.size(); ++r) {
    const ChartField& field = chartField(kComparedSigns[r]);
    table->addWidget(new QLabel(lang::translateChartText(field.label), this),
                     static_cast<int>(r) + 1, 0);
    for (std::size_t c = 0; c < 4; ++c) {
      auto* edit = new QLineEdit(this);
      edit->setReadOnly(true);  // selectable and copyable, not editable
      edit->setObjectName(fromUtf8(field.key) + QString::number(c));
      // "Год, A → B": the row's sign and the column's head, as the eye reads them.
      edit->setAccessibleName(
          QStringLiteral("%1, %2").arg(lang::translateChartText(field.label), kHeads[c]));
      table->addWidget(edit, static_cast<int>(r) + 1, static_cast<int>(c) + 1);
      cells_[r][c] = edit;
    }
  }
  layout->addLayout(table);

  Picture = new PictureView(this);
  // The only stretch in this layout: spare height goes to the picture first.
  layout->addWidget(Picture, 1);

  auto* buttons = new QHBoxLayout;
  PrintButton = new QPushButton(text(kPrint), this);
  PrintButton->setObjectName(QStringLiteral("PrintButton"));
  PrintButton->setToolTip(text(kPrintTip));
  ExportButton = new QPushButton(text(kExport), this);
  ExportButton->setObjectName(QStringLiteral("ExportButton"));
  ExportButton->setToolTip(text(kExportTip));
  buttons->addStretch();
  buttons->addWidget(PrintButton);
  buttons->addWidget(ExportButton);
  layout->addLayout(buttons);
  for (QPushButton* button : {PrintButton, ExportButton}) button->setEnabled(false);

  connect(PrintButton, &QPushButton::clicked, this, [this] {
    if (sheet_) printSheetPages(this, {sheet::comparisonPage(*sheet_)});
  });
  connect(ExportButton, &QPushButton::clicked, this, [this] {
    if (!sheet_) return;
    QStringList name = {text(kFileName)};
    // An empty name gives way to the birth date, so the suggested file name still tells the people
    // apart: "Сравнение Анна 06.08.2008".
    name << (sheet_->nameA.isEmpty() ? sheet_->birthA.date : sheet_->nameA)
         << (sheet_->nameB.isEmpty() ? sheet_->birthB.date : sheet_->nameB);
    exportSheetPages(this, {sheet::comparisonPage(*sheet_)}, name.join(QLatin1Char(' ')));
  });
  resize(720, 720);
}

void ComparisonWindow::setPeople(const ComparedBirth& a, const ComparedBirth& b) {
  // Replaces the earlier sheet whole, so the window can be given new people any number of times.
  sheet_ = sheet::comparisonSheet(a.birth, b.birth, a.name, b.name);
  PersonA->setText(personLine(QStringLiteral("A"), sheet_->nameA, sheet_->birthA));
  PersonB->setText(personLine(QStringLiteral("B"), sheet_->nameB, sheet_->birthB));
  // Rows are matched to fields by index alone: the comparison's rows must come in kComparedSigns
  // order, or cell() would return another sign's field.
  for (std::size_t r = 0; r < sheet_->comparison.rows.size(); ++r) {
    const ComparedSign& row = sheet_->comparison.rows[r];
    const std::string_view texts[] = {row.aText, row.bText, row.ab, row.ba};
    for (std::size_t c = 0; c < 4; ++c) {
      cells_[r][c]->setText(lang::translateChartText(texts[c]));
      // setText() leaves the cursor at the end, which would scroll a long text to its tail; this
      // shows its beginning.
      cells_[r][c]->setCursorPosition(0);
    }
  }
  // The header knows Picture only as a QWidget, since its class is local here; the cast holds
  // because the constructor put a PictureView there.
  static_cast<PictureView*>(Picture)->setComparison(sheet_->comparison);
  for (QPushButton* button : {PrintButton, ExportButton}) button->setEnabled(true);
}

// Null for a sign that is not compared, so a caller must pass one of the four.
QLineEdit* ComparisonWindow::cell(FieldId sign, Column column) const {
  for (std::size_t r = 0; r < kComparedSigns.size(); ++r) {
    if (kComparedSigns[r] == sign) return cells_[r][static_cast<std::size_t>(column)];
  }
  return nullptr;
}

}  // namespace zentarile::gui
