#include "gui/TForm1.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCompleter>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextDocument>
#include <array>

#include "core/DateTimeText.h"
#include "core/OldStyle.h"
#include "gui/ErrorDisplay.h"
#include "gui/HelpWindow.h"
#include "gui/MaskedEdit.h"
#include "gui/PlacePicker.h"
#include "gui/WindowText.h"
#include "lang/Language.h"
#include "zone/BirthRoad.h"

namespace zentarile::gui {
namespace {

constexpr DesignRect kOuter{226, 169, 598, 561};
const QKeySequence kCardFileKey(Qt::CTRL | Qt::Key_K);
constexpr int kMemoMargin = 2;
// Below Memo2 (which ends at 489), the room the designed controls leave.
constexpr DesignRect kZoneLabelPlace{24, 500, 105, 16};
constexpr DesignRect kZonePlace{136, 496, 190, 24};
// The old-style mark beside it, on the same row, to the window's right edge.
constexpr DesignRect kOldStylePlace{334, 498, 252, 20};

// The two-hour bands of the signs, as a reference beside the time field.
constexpr std::array<const char*, 12> kMemo1Lines = {
    QT_TRANSLATE_NOOP("zentarile::gui::TForm1", "Петух            6-8 "),        // 1
    QT_TRANSLATE_NOOP("zentarile::gui::TForm1", "Обезъяна   8-10 "),             // 2
    QT_TRANSLATE_NOOP("zentarile::gui::TForm1", "Коза              10-12"),      // 3
    QT_TRANSLATE_NOOP("zentarile::gui::TForm1", "Лошадь       12-14"),           // 4
    QT_TRANSLATE_NOOP("zentarile::gui::TForm1", "Змея             14-16"),       // 5
    QT_TRANSLATE_NOOP("zentarile::gui::TForm1", "Дракон        16-18"),          // 6
    QT_TRANSLATE_NOOP("zentarile::gui::TForm1", "Кот                18-20   "),  // 7
    QT_TRANSLATE_NOOP("zentarile::gui::TForm1", "Тигр             20-22 "),      // 8
    QT_TRANSLATE_NOOP("zentarile::gui::TForm1", "Бык                22-24"),     // 9
    QT_TRANSLATE_NOOP("zentarile::gui::TForm1", "Крыса            0-2  "),       // 10
    QT_TRANSLATE_NOOP("zentarile::gui::TForm1", "Кабан            2-4"),         // 11
    QT_TRANSLATE_NOOP("zentarile::gui::TForm1", "Собака        4-6"),            // 12
};

// Advice on entering the time.
constexpr std::array<const char*, 16> kMemo2Lines = {
    QT_TRANSLATE_NOOP("zentarile::gui::TForm1", "О времени в СГ."),  // 1
    QT_TRANSLATE_NOOP("zentarile::gui::TForm1",
                      "1.Если Вы  родились после введения летнего "),                          // 2
    QT_TRANSLATE_NOOP("zentarile::gui::TForm1", "времени - отнимите"),                         // 3
    QT_TRANSLATE_NOOP("zentarile::gui::TForm1", " один час из летнего времени, при этом "),    // 4
    QT_TRANSLATE_NOOP("zentarile::gui::TForm1", "поясное время в СГ не "),                     // 5
    QT_TRANSLATE_NOOP("zentarile::gui::TForm1", "учитывается."),                               // 6
    QT_TRANSLATE_NOOP("zentarile::gui::TForm1", "2.Если Вы родились на границе ЧАСА по СГ,"),  // 7
    QT_TRANSLATE_NOOP("zentarile::gui::TForm1", "(два астрономических часа), "),               // 8
    QT_TRANSLATE_NOOP("zentarile::gui::TForm1", "добавьте или отнимите несколько минут, "),    // 9
    QT_TRANSLATE_NOOP("zentarile::gui::TForm1", "чтобы избежать попадения на стык двух "),     // 10
    QT_TRANSLATE_NOOP("zentarile::gui::TForm1", "временных промежутков, "),                    // 11
    QT_TRANSLATE_NOOP("zentarile::gui::TForm1",
                      "запустите подсчет два раза, один раз - за "),                  // 12
    QT_TRANSLATE_NOOP("zentarile::gui::TForm1", "минуту до границы, "),               // 13
    QT_TRANSLATE_NOOP("zentarile::gui::TForm1", "второй раз - через минуту после."),  // 14
    QT_TRANSLATE_NOOP("zentarile::gui::TForm1",
                      "Сравните результаты, определите, какой из "),  // 15
    QT_TRANSLATE_NOOP("zentarile::gui::TForm1", "них  Вам присущ."),  // 16
};

template <std::size_t N>
QString joinLines(const std::array<const char*, N>& lines) {
  QStringList list;
  for (const char* line : lines) list.append(TForm1::tr(line));
  return list.join(u'\n');
}

QPlainTextEdit* makeMemo(const char* name, const QString& text, QWidget* parent) {
  auto* memo = new QPlainTextEdit(text, parent);
  memo->setObjectName(QString::fromLatin1(name));
  memo->setTabChangesFocus(true);
  // The designed heights hold every line only with a thin inner margin.
  memo->document()->setDocumentMargin(kMemoMargin);
  return memo;
}

// Where a date's text "dd.mm.yyyy" first goes wrong, for the caret after the
// error: the first part that cannot stand, read from the left; when each part
// could stand alone (31.02.2000) the day is the one this month lacks.
// Where the year starts in "dd.mm.yyyy".
constexpr int kYearPosition = 6;

int firstWrongDatePosition(const QString& text) {
  constexpr int kDay = 0, kMonth = 3, kYear = kYearPosition;
  bool dayOk = false, monthOk = false, yearOk = false;
  const int day = text.mid(kDay, 2).trimmed().toInt(&dayOk);
  const int month = text.mid(kMonth, 2).trimmed().toInt(&monthOk);
  const int year = text.mid(kYear, 4).trimmed().toInt(&yearOk);
  if (!dayOk || day < 1 || day > 31) return kDay;
  if (!monthOk || month < 1 || month > 12) return kMonth;
  if (!yearOk || year < 1) return kYear;
  return kDay;  // a day this month lacks
}

// The same for a time "hh:mm".
int firstWrongTimePosition(const QString& text) {
  constexpr int kHour = 0, kMinute = 3;
  bool hourOk = false;
  const int hour = text.mid(kHour, 2).trimmed().toInt(&hourOk);
  if (!hourOk || hour > 23) return kHour;
  return kMinute;
}

}  // namespace

TForm1::TForm1(QWidget* parent) : DesignedWindow(tr("Вирантная карта"), kOuter, parent) {
  setObjectName(QStringLiteral("Form1"));
  const QString newUserHint = tr("Заполняется для новых пользователей");

  Button1 = new QPushButton(tr("Ввод"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  placeAt(Button1, {16, 16, 153, 33});
  Button1->setAutoDefault(true);  // Enter presses it when it has the focus, as Space does
  connect(Button1, &QPushButton::clicked, this, &TForm1::time_changed);

  Label3 = makeLabel("Label3", tr("Дата рождения"), {16, 96, 107, 16}, this);
  Label3->setToolTip(newUserHint);

  Year = new MaskedEdit(u"!99/99/0000;1;_", QStringLiteral("01.01.0001"), this);
  Year->setObjectName(QStringLiteral("Year"));
  Year->setToolTip(tr("ДД ММ ГГГГ"));
  placeAt(Year, {168, 96, 71, 24});

  Label9 = makeLabel("Label9", tr("Время"), {16, 160, 44, 16}, this);
  Label9->setToolTip(newUserHint);

  Label4 = makeLabel("Label4", tr("Часы по СГ"), {376, 16, 75, 16}, this);
  Label4->setToolTip(newUserHint);

  Memo1 = makeMemo("Memo1", joinLines(kMemo1Lines), this);
  Memo1->setReadOnly(true);
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);  // a table: its lines must not break
  // The lines fit; a horizontal bar would only take the room of the last one.
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setToolTip(newUserHint);
  // The selection stays marked when the list loses the focus.
  QPalette keepSelection = Memo1->palette();
  for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
    keepSelection.setColor(QPalette::Inactive, role, keepSelection.color(QPalette::Active, role));
  }
  Memo1->setPalette(keepSelection);
  placeAt(Memo1, {376, 40, 129, 201});

  Memo2 = makeMemo("Memo2", joinLines(kMemo2Lines), this);
  placeAt(Memo2, {24, 240, 329, 249});

  Hours = new MaskedEdit(u"!90:00;1;_", QStringLiteral("00:00"), this);
  Hours->setObjectName(QStringLiteral("Hours"));
  Hours->setToolTip(tr("ввод не обязателен"));
  placeAt(Hours, {176, 152, 41, 24});

  BirthZoneLabel = makeLabel("BirthZoneLabel", tr("&Место рождения"), kZoneLabelPlace, this);
  BirthZone = new PlacePicker(this);
  BirthZone->setObjectName(QStringLiteral("BirthZone"));
  BirthZone->setToolTip(
      tr("Часовой пояс места рождения (город или страна по-русски или по-английски): летнее "
         "время в нём вычитается само. Пусто — время берётся как введено"));
  placeAt(BirthZone, kZonePlace);
  labelControl(BirthZoneLabel, BirthZone);
  // The box's own editor is what a screen reader meets when typing.
  BirthZone->lineEdit()->setAccessibleName(tr("Место рождения"));
  // Enter there presses "Ввод" as in the other fields: picking the place is
  // the last thing a user does before it.

  OldStyle = new QCheckBox(tr("По старому стилю (до 14.02.1918)"), this);
  OldStyle->setObjectName(QStringLiteral("OldStyle"));
  OldStyle->setToolTip(
      tr("Дата дана по старому стилю (юлианскому календарю), как в русских документах до "
         "14.02.1918: карта считается по дню нового стиля"));
  placeAt(OldStyle, kOldStylePlace);

  for (QWidget* w : std::initializer_list<QWidget*>{Label3, Label9, Label4, Year, Memo1, Hours}) {
    w->setProperty(kHelpContextProperty, kBirthDataHelp);
  }
  // A screen reader names each field by the label beside it.
  labelControl(Label3, Year);
  labelControl(Label9, Hours);
  labelControl(Label4, Memo1);
  Memo2->setAccessibleName(tr("О времени в СГ"));

  // The window opens in Year; Tab then visits Memo1, Button1, Memo2, Hours.
  setTabOrder(Year, Memo1);
  setTabOrder(Memo1, Button1);
  setTabOrder(Button1, Memo2);
  setTabOrder(Memo2, Hours);
  // The place of birth comes last, after the designed fields.
  setTabOrder(Hours, BirthZone);
  setTabOrder(BirthZone, OldStyle);
  Year->setFocus(Qt::OtherFocusReason);
  const auto textChanged = [this] {
    emit birthTextChanged(Year->maskedText(), Hours->maskedText(), OldStyle->isChecked());
  };
  for (MaskedEdit* field : {Year, Hours})
    connect(field, &QLineEdit::textChanged, this, textChanged);
  connect(OldStyle, &QCheckBox::toggled, this, textChanged);

  auto* f1 = new QShortcut(QKeySequence::HelpContents, this);
  connect(f1, &QShortcut::activated, this, &TForm1::showHelp);

  // Enter in a field is "Ввод", as in a dialog; Tab still walks the window.
  for (MaskedEdit* field : {Year, Hours}) {
    connect(field, &QLineEdit::returnPressed, Button1, &QPushButton::click);
  }

  auto* cardFile = new QShortcut(kCardFileKey, this);
  connect(cardFile, &QShortcut::activated, this, &TForm1::cardFileRequested);
  // Text fields claim Ctrl+K for deleting to the end of the line; here it is
  // the window's.
  for (QWidget* w : std::initializer_list<QWidget*>{Year, Hours, Memo1, Memo2}) {
    w->installEventFilter(this);
  }
  // Enter in the place of birth presses "Ввод" as in the other fields (an
  // editable box swallows Enter otherwise); with a list of places open, it
  // takes the place chosen in it first.
  BirthZone->installEventFilter(this);
  BirthZone->lineEdit()->installEventFilter(this);
  BirthZone->completer()->popup()->installEventFilter(this);
  BirthZone->view()->installEventFilter(this);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  const bool enter = event->type() == QEvent::KeyPress &&
                     (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return ||
                      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter);
  QAbstractItemView* suggestions = BirthZone->completer()->popup();
  if (enter && (watched == suggestions || watched == BirthZone->view())) {
    // A list of places open: the one chosen in it, then "Ввод".
    const QModelIndex chosen = static_cast<QAbstractItemView*>(watched)->currentIndex();
    if (watched == suggestions) {
      if (chosen.isValid()) BirthZone->setEditText(chosen.data().toString());
      BirthZone->lineEdit()->setCursorPosition(0);  // the zone's id in sight, not the country
      suggestions->hide();
    } else {
      if (chosen.isValid()) BirthZone->setCurrentIndex(chosen.row());
      BirthZone->hidePopup();
    }
    Button1->click();
    return true;
  }
  if (enter && (watched == BirthZone || watched == BirthZone->lineEdit())) {
    Button1->click();
    return true;
  }
  if (event->type() == QEvent::ShortcutOverride) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (QKeySequence(key->keyCombination()) == kCardFileKey) {
      event->ignore();
      return true;
    }
  }
  return DesignedWindow::eventFilter(watched, event);
}

void TForm1::time_changed() {
  // A half-filled field is reported as leaving it would report it.
  if (!Year->validateEdit() || !Hours->validateEdit()) return;
  const QString dateText = Year->maskedText();
  const QString timeText = Hours->maskedText();
  const DateStyle style = OldStyle->isChecked() ? DateStyle::Old : DateStyle::New;
  const Expected<TypedBirth> birth =
      readTypedBirth(dateText.toStdString(), timeText.toStdString(), {}, style);
  if (!birth) {
    // The date is read first: a time that then fails finds the new date
    // already handed on (it is charted with the old time on the next
    // activation), and the chart window stays where it is.
    const ErrorKind kind = birth.errorKind();
    const bool dateRefused = kind != ErrorKind::InvalidTime;
    if (!dateRefused) {
      if (const Expected<TypedBirth> date = readTypedBirth(dateText.toStdString(), "", {}, style))
        emit dateEntered(date->birth.date, date->oldStyleDate);
    }
    ErrorDisplay::showError(refusal(kind, dateRefused ? dateText : timeText));
    // Back to the text that was refused, at the part to correct: an old-style
    // date out of range is a date, but not one of the old style.
    MaskedEdit* refused = dateRefused ? Year : Hours;
    refused->setFocus(Qt::OtherFocusReason);
    refused->setCursorPosition(
        kind == ErrorKind::OldStyleTooEarly || kind == ErrorKind::OldStyleTooLate ? kYearPosition
        : dateRefused ? firstWrongDatePosition(dateText)
                      : firstWrongTimePosition(timeText));
    return;
  }
  QString zoneId = birthZone();
  if (!zoneId.isEmpty()) {
    TypedBirth zoned = *birth;
    zoned.zone = zoneId.toStdString();
    const zone::BirthOutcome drawn = zone::drawUpBirth(zoned, {0, false});
    if (drawn) {
      zoneId = QString::fromStdString(drawn.chart->typed.zone);  // the database's spelling
    } else {
      ErrorDisplay::showError(zone::problemText(drawn.problem));
      // Back to what is to correct: the place, or the time the clocks skipped.
      if (drawn.problem.kind == ErrorKind::UnknownZone) {
        BirthZone->setFocus(Qt::OtherFocusReason);
        BirthZone->lineEdit()->selectAll();
      } else {
        Hours->setFocus(Qt::OtherFocusReason);
        Hours->setCursorPosition(0);
      }
      return;
    }
  }
  emit birthEntered(birth->birth, zoneId, birth->oldStyleDate);
}

QString TForm1::refusal(ErrorKind kind, const QString& refusedText) {
  const auto date = [](CivilDate d) { return QString::fromStdString(formatDate(d)); };
  switch (kind) {
    case ErrorKind::OldStyleTooEarly:
      return tr("старый стиль — с %1: более ранняя дата не отмечается, "
                "карта и так читает её по юлианскому календарю")
          .arg(date(kFirstOldStyleDate));
    case ErrorKind::OldStyleTooLate:
      return tr("старый стиль — с %1 по %2: новый стиль в России — с %3")
          .arg(date(kFirstOldStyleDate), date(kLastOldStyleDate), date(kFirstNewStyleDate));
    default:
      // The conversion's own words, whichever text it was: the command line
      // has its more precise ones.
      return tr("'%1' is not a valid date and time").arg(refusedText);
  }
}

QString TForm1::birthZone() const {
  return BirthZone->zoneId();
}

void TForm1::setBirthZone(const QString& zoneId) {
  BirthZone->setZoneId(zoneId);
}

void TForm1::enterBirth(const QString& dateText, const QString& timeText, const QString& zoneId,
                        bool oldStyle) {
  OldStyle->setChecked(oldStyle);
  Year->setMaskedText(dateText);
  Hours->setMaskedText(timeText);
  setBirthZone(zoneId);
  time_changed();
}

bool TForm1::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) emit activated();
  return DesignedWindow::event(event);
}

void TForm1::showHelp() {
  const QWidget* control = focusWidget();
  if (!HelpWindow::hasHelp(control)) return;
  // Built on first use: a rich-text view is slow enough to delay start-up.
  if (help_ == nullptr) help_ = new HelpWindow(this);
  help_->showFor(control);
}

void TForm1::closeEvent(QCloseEvent* event) {
  event->accept();
  // The birth-data window is the main window: closing it ends the program,
  // whatever other windows are open.
  QCoreApplication::quit();
}

}  // namespace zentarile::gui
