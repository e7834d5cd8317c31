#include "gui/TfmMain.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>

#include "core/Chart.h"
#include "core/ChartFields.h"
#include "gui/CardFileSession.h"
#include "gui/ChartPictureView.h"
#include "gui/NearBoundaryPanel.h"
#include "gui/WindowText.h"
#include "lang/ChartTranslation.h"
#include "store/NatalCard.h"
#include "zone/BirthRoad.h"

namespace zentarile::gui {
namespace {

constexpr DesignRect kOuter{432, 151, 715, 502};
constexpr DesignRect kStatusBar{0, 451, 707, 19};
constexpr int kEditWidth = 153;
constexpr int kEditHeight = 24;

// Each result under its legacy names: the label beside it, the edit box that
// shows it, the card member that keeps it, and where label and box stand.
// This table is the only place that ties chart fields to those names.
struct ResultRow {
  FieldId field;
  QLabel* TfmMain::*label;
  const char* labelName;
  QLineEdit* TfmMain::*edit;
  const char* editName;
  QString TfmMain::*cardMember;
  DesignRect labelAt;
  int editLeft;
  int editTop;
};

constexpr ResultRow kResultRows[] = {
    // clang-format off
    {FieldId::Day,      &TfmMain::Label2,  "Label2",  &TfmMain::Edit1,  "Edit1",  &TfmMain::cardDay,      {16, 144, 40, 16},   152, 144},
    {FieldId::Year,     &TfmMain::Label3,  "Label3",  &TfmMain::Edit2,  "Edit2",  &TfmMain::cardYear,     {16, 24, 29, 16},    152, 24},
    {FieldId::Zodiac,   &TfmMain::Label5,  "Label5",  &TfmMain::Edit3,  "Edit3",  &TfmMain::cardZodiak,   {16, 104, 49, 16},   152, 104},
    {FieldId::Month,    &TfmMain::Label6,  "Label6",  &TfmMain::Edit4,  "Edit4",  &TfmMain::cardMonth,    {16, 64, 45, 16},    152, 56},
    {FieldId::Avers,    &TfmMain::Label7,  "Label7",  &TfmMain::Edit5,  "Edit5",  &TfmMain::cardAvers,    {384, 144, 40, 16},  488, 136},
    {FieldId::Revers,   &TfmMain::Label8,  "Label8",  &TfmMain::Edit6,  "Edit6",  &TfmMain::cardRevers,   {16, 320, 48, 16},   200, 312},
    {FieldId::StressR,  &TfmMain::Label10, "Label10", &TfmMain::Edit7,  "Edit7",  &TfmMain::cardStressR,  {16, 352, 142, 16},  200, 352},
    {FieldId::Position, &TfmMain::Label11, "Label11", &TfmMain::Edit8,  "Edit8",  &TfmMain::cardPosition, {16, 400, 134, 16},  200, 392},
    {FieldId::Hour,     &TfmMain::Label12, "Label12", &TfmMain::Edit9,  "Edit9",  &TfmMain::cardHour,     {16, 184, 25, 16},   152, 184},
    {FieldId::AltEgo,   &TfmMain::Label1,  "Label1",  &TfmMain::Edit10, "Edit10", &TfmMain::cardAltEgo,   {384, 192, 56, 16},  488, 184},
    {FieldId::Accept,   &TfmMain::Label4,  "Label4",  &TfmMain::Edit11, "Edit11", &TfmMain::cardAccept,   {384, 240, 49, 16},  488, 232},
    // clang-format on
};

// The card column that keeps a chart field.
store::CardColumn cardColumnOf(FieldId field) {
  for (const store::CardColumnInfo& c : store::kCardColumnTable) {
    if (c.kind == store::ColumnKind::Chart && c.field == field) return c.column;
  }
  return store::CardColumn::Year;  // unreachable: every field has its column
}

// How near a boundary is near, from the settings file; a value that is no
// whole number from 0 to 59 counts as not set.
int boundaryMinutesSetting() {
  const QSettings settings(QStringLiteral("Zentarile"), QStringLiteral("Zentarile"));
  bool ok = false;
  const int minutes = settings.value(QLatin1String(kBoundaryMinutesSettingKey)).toInt(&ok);
  return ok && minutes >= 0 && minutes <= kMaxBoundaryMinutes ? minutes : kDefaultBoundaryMinutes;
}

}  // namespace

TfmMain::TfmMain(const QString& cardFileUrl, QWidget* parent)
    : DesignedWindow(tr("Вирантная карта"), kOuter, parent),
      boundaryMinutes_(boundaryMinutesSetting()) {
  setObjectName(QStringLiteral("fmMain"));
  setAttribute(Qt::WA_QuitOnClose, false);  // closing only hides it

  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  placeAt(StatusBar1, kStatusBar);

  for (const ResultRow& row : kResultRows) {
    QLineEdit* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(row.editName));
    placeAt(edit, {row.editLeft, row.editTop, kEditWidth, kEditHeight});
    this->*row.edit = edit;
    this->*row.label = makeLabel(
        row.labelName, lang::translateChartText(chartField(row.field).caption), row.labelAt, this);
    // A screen reader names the box by its label's words: "Год", not "Год ".
    labelControl(this->*row.label, edit);
  }
  Label13 = makeLabel("Label13", tr("Ваши роли в социуме"), {384, 104, 145, 16}, this);
  Label9 = makeLabel("Label9", tr("Ваши личностные роли"), {16, 280, 159, 16}, this);

  // The boxes show the chart, not the card: what is saved is computed, so a
  // box that took typing would show one thing and save another. They stay
  // selectable for copying.
  for (QLineEdit* box : edits()) box->setReadOnly(true);
  // Tab visits the boxes in their number order, Edit1 to Edit11.
  const std::array<QLineEdit*, 11> edit = edits();
  for (std::size_t i = 0; i + 1 < edit.size(); ++i) setTabOrder(edit[i], edit[i + 1]);

  installCardButtons(cardFileUrl);
  installSheetControls();
  installCompareButton();
  installNearPanel();
  installExplanation();
}

std::array<QLineEdit*, 11> TfmMain::edits() const {
  return {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11};
}

std::optional<FieldId> TfmMain::fieldOfBox(const QWidget* box) const {
  for (const ResultRow& row : kResultRows) {
    if (box != nullptr && this->*row.edit == box) return row.field;
  }
  return std::nullopt;
}

store::NatalCard TfmMain::card() const {
  store::NatalCard card;
  for (const ResultRow& row : kResultRows)
    card.setText(cardColumnOf(row.field), this->*row.cardMember);
  card.name = cardName;
  card.familyName = cardFamilyName;
  card.comment = cardComment;
  card.owner = cardOwner;
  store::setBirth(card, enteredBirth());
  return card;
}

void TfmMain::setCard(const store::NatalCard& card) {
  for (const ResultRow& row : kResultRows)
    this->*row.cardMember = card.text(cardColumnOf(row.field));
  cardName = card.name;
  cardFamilyName = card.familyName;
  cardComment = card.comment;
  cardOwner = card.owner;
  if (const std::optional<TypedBirth> birth = store::cardTypedBirth(card)) {
    BirthDate = birth->birth.date;
    BirthTime = birth->birth.time;
    BirthZone = card.birthZone;
    BirthOldStyle = birth->oldStyleDate;
  }
}

TypedBirth TfmMain::enteredBirth() const {
  TypedBirth typed = typedBirth({BirthDate, BirthTime}, BirthZone.toStdString());
  typed.oldStyleDate = BirthOldStyle;
  return typed;
}

void TfmMain::END_PROG() {
  comingFromBirthWindow_ = false;
  cards_->clearNote();  // it spoke of the chart before
  TypedBirth typed = enteredBirth();
  zone::BirthOutcome drawn = zone::drawUpBirth(typed, {boundaryMinutes_, true});
  // The birth-data window lets no such birth through; a card of a zone this
  // machine lacks is shown as typed rather than not at all.
  if (!drawn) {
    typed.zone.clear();
    drawn = zone::drawUpBirth(typed, {boundaryMinutes_, true});
  }
  entered_ = std::move(*drawn.chart);
  const store::NatalCard computed = store::cardFromBirthChart(entered_);
  // The card members keep core's Russian texts, which is what the card file
  // stores. Name, family name, comment and owner stay as they are.
  for (const ResultRow& row : kResultRows)
    this->*row.cardMember = computed.text(cardColumnOf(row.field));
  // A new chart starts as entered.
  NearPanel->setBirth(entered_);
  placePicture();
  showCandidate(std::nullopt);
}

void TfmMain::installNearPanel() {
  NearPanel = new NearBoundaryPanel(this);
  NearBack = NearPanel->backButton();
  connect(NearPanel, &NearBoundaryPanel::chosen, this, &TfmMain::showCandidate);
}

std::vector<QPushButton*> TfmMain::candidateButtons() const {
  return NearPanel->candidateButtons();
}

void TfmMain::showCandidate(std::optional<std::size_t> index) {
  shownCandidate_ = index;
  shown_ = index ? candidateChart(entered_, *index, true) : entered_;
  // The boxes show the chart in the program's language.
  for (const ResultRow& row : kResultRows)
    (this->*row.edit)->setText(lang::translateChartText(fieldText(shown_.chart, row.field)));
  Picture->setChart(shown_.chart);
  NearPanel->setShown(index);
  updateShownBirth();
  updateExplanation();
}

void TfmMain::showBirth(const Birth& birth, const QString& zone,
                        const std::optional<CivilDate>& oldStyleDate) {
  lendReopenedCard(birth, zone, oldStyleDate);
  BirthDate = birth.date;
  BirthTime = birth.time;
  BirthZone = zone;
  BirthOldStyle = oldStyleDate;
  setEnabled(true);
  bringUp();
}

void TfmMain::birthWindowActivated() {
  comingFromBirthWindow_ = true;
}

void TfmMain::bringUp() {
  END_PROG();
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
}

bool TfmMain::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && comingFromBirthWindow_) END_PROG();
  return DesignedWindow::event(event);
}

void TfmMain::resizeEvent(QResizeEvent* event) {
  DesignedWindow::resizeEvent(event);
  // The status bar runs along the bottom edge whatever the window's size.
  const int h = StatusBar1->height();
  StatusBar1->setGeometry(0, height() - h, width(), h);
  placePicture();
}

}  // namespace zentarile::gui
