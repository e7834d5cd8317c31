#include "gui/TfmMain.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QWindow>

#include "core/Chart.h"
#include "core/ChartFields.h"
#include "gui/ChartPictureView.h"
#include "gui/TForm1.h"
#include "gui/WindowText.h"
#include "lang/ChartTexts.h"
#include "store/CardStore.h"

namespace zentarile::gui {
namespace {

constexpr DesignRect kOuter{432, 151, 715, 502};
constexpr DesignRect kStatusBar{0, 451, 707, 19};
constexpr int kEditWidth = 153;
constexpr int kEditHeight = 24;

// Each result: the label beside its edit box, and where both stand. Captions
// and edit names come from kChartFields.
struct ResultRow {
  FieldId field;
  const char* label;
  DesignRect labelAt;
  int editLeft;
  int editTop;
};

constexpr ResultRow kResultRows[] = {
    {FieldId::Year, "Label3", {16, 24, 29, 16}, 152, 24},
    {FieldId::Month, "Label6", {16, 64, 45, 16}, 152, 56},
    {FieldId::Zodiac, "Label5", {16, 104, 49, 16}, 152, 104},
    {FieldId::Day, "Label2", {16, 144, 40, 16}, 152, 144},
    {FieldId::Hour, "Label12", {16, 184, 25, 16}, 152, 184},
    {FieldId::Avers, "Label7", {384, 144, 40, 16}, 488, 136},
    {FieldId::AltEgo, "Label1", {384, 192, 56, 16}, 488, 184},
    {FieldId::Accept, "Label4", {384, 240, 49, 16}, 488, 232},
    {FieldId::Revers, "Label8", {16, 320, 48, 16}, 200, 312},
    {FieldId::StressR, "Label10", {16, 352, 142, 16}, 200, 352},
    {FieldId::Position, "Label11", {16, 400, 134, 16}, 200, 392},
};

// The card members a chart fills, by the names cardTexts() gives them.
struct CardMember {
  std::string_view name;
  QString TfmMain::*member;
};

constexpr CardMember kCardMembers[] = {
    {"cardYear", &TfmMain::cardYear},       {"cardMonth", &TfmMain::cardMonth},
    {"cardDay", &TfmMain::cardDay},         {"cardHour", &TfmMain::cardHour},
    {"cardAvers", &TfmMain::cardAvers},     {"cardRevers", &TfmMain::cardRevers},
    {"cardStressR", &TfmMain::cardStressR}, {"cardPosition", &TfmMain::cardPosition},
    {"cardZodiak", &TfmMain::cardZodiak},   {"cardAccept", &TfmMain::cardAccept},
    {"cardAltEgo", &TfmMain::cardAltEgo},
};

}  // namespace

TfmMain::TfmMain(QWidget* parent) : DesignedWindow(tr("Вирантная карта"), kOuter, parent) {
  setObjectName(QStringLiteral("fmMain"));
  setAttribute(Qt::WA_QuitOnClose, false);  // closing only hides it

  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  placeAt(StatusBar1, kStatusBar);

  std::array<QLineEdit*, 11> edit{};
  for (int n = 1; n <= 11; ++n) {
    edit[n - 1] = new QLineEdit(this);
    edit[n - 1]->setObjectName(QStringLiteral("Edit%1").arg(n));
  }
  std::array<QLabel*, 14> label{};  // by number; 0 unused
  for (const ResultRow& row : kResultRows) {
    const ChartField& f = chartField(row.field);
    placeAt(edit[trailingNumber(f.edit) - 1], {row.editLeft, row.editTop, kEditWidth, kEditHeight});
    label[trailingNumber(row.label)] =
        makeLabel(row.label, lang::chartText(f.caption), row.labelAt, this);
  }
  Label13 = makeLabel("Label13", tr("Ваши роли в социуме"), {384, 104, 145, 16}, this);
  Label9 = makeLabel("Label9", tr("Ваши личностные роли"), {16, 280, 159, 16}, this);

  Edit1 = edit[0], Edit2 = edit[1], Edit3 = edit[2], Edit4 = edit[3], Edit5 = edit[4];
  Edit6 = edit[5], Edit7 = edit[6], Edit8 = edit[7], Edit9 = edit[8], Edit10 = edit[9];
  Edit11 = edit[10];
  Label1 = label[1], Label2 = label[2], Label3 = label[3], Label4 = label[4];
  Label5 = label[5], Label6 = label[6], Label7 = label[7], Label8 = label[8];
  Label10 = label[10], Label11 = label[11], Label12 = label[12];

  Edit1->setReadOnly(true);
  for (int i = 0; i + 1 < 11; ++i) setTabOrder(edit[i], edit[i + 1]);

  installCardButtons();
  installSheetControls();

  connect(qApp, &QGuiApplication::focusWindowChanged, this, &TfmMain::noteFocusWindow);
}

std::array<QLineEdit*, 11> TfmMain::edits() const {
  return {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11};
}

void TfmMain::END_PROG() {
  comingFromBirthWindow_ = false;
  const Chart chart = computeChart(BirthDate, BirthTime);
  // The boxes show the chart in the program's language; the card members
  // keep core's Russian texts, which is what the card file stores.
  Edit1->setText(lang::chartText(chart.dayText));
  const std::array<QLineEdit*, 11> edit = edits();
  const auto texts = editTexts(chart);  // Edit2 to Edit11
  for (std::size_t i = 0; i < texts.size(); ++i) edit[i + 1]->setText(lang::chartText(texts[i]));
  for (const CardText& card : cardTexts(chart)) {
    for (const CardMember& m : kCardMembers) {
      if (m.name == card.member) this->*m.member = fromUtf8(card.text);
    }
  }
  Picture->setChart(chart);
}

void TfmMain::bringUp() {
  END_PROG();
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
}

void TfmMain::noteFocusWindow(QWindow* window) {
  if (window != nullptr && Form1 != nullptr && window == Form1->windowHandle()) {
    comingFromBirthWindow_ = true;
  }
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
