// The card file from the windows: save a chart, open the card file, edit a
// name, filter, reopen a card, delete one.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCursor>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "CardFileSupport.h"
#include "GuiTest.h"
#include "gui/CardFileWindow.h"
#include "gui/CardFilterModel.h"
#include "gui/CardTableModel.h"
#include "gui/MaskedEdit.h"
#include "gui/TForm1.h"
#include "gui/TfmMain.h"
#include "lang/Language.h"
#include "store/CardFileWorker.h"
#include "store/CardImport.h"
#include "store/CardStore.h"
#include "support/SmallDisk.h"

namespace zentarile::gui {
namespace {

using store::CardColumn;

class CardFileTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    url_ = QStringLiteral("sqlite:") + dir_->filePath(QStringLiteral("natal_cards.sqlite"));
    windows_ = std::make_unique<StartedWindows>();
    QVERIFY(windows_->ok());
    fmMain->setCardFileUrl(url_);
  }

  void cleanup() {
    windows_.reset();
    dir_.reset();
  }

  void saveAppendsTheChartAndOpensItsNameForTyping() {
    enter(QStringLiteral("06082008"), QStringLiteral("1230"));
    QVERIFY(activate(fmMain));
    QTest::keyClick(fmMain->windowHandle(), Qt::Key_S, Qt::ControlModifier);
    // A shortcut clicks its button a moment later, as a click would look.
    QTRY_COMPARE(storedCards(url_).size(), 1u);
    const auto stored = storedCards(url_);
    QCOMPARE(stored[0].year, QStringLiteral("Крыса"));
    QCOMPARE(stored[0].accept, QStringLiteral("Вектор"));
    QCOMPARE(stored[0].name, QString());
    QCOMPARE(stored[0].birthDate, QStringLiteral("2008-08-06"));

    CardFileWindow* window = fmMain->cardFileWindow();

    QVERIFY(cardsRead(window));
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Картотека"));
    QCOMPARE(window->table()->currentIndex().row(), 0);
    QCOMPARE(window->table()->currentIndex().column(), cardTableColumn(CardColumn::Name));
    // Naming the card is typing and Enter: the name cell's editor has the focus.
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto* editor = window->table()->findChild<QLineEdit*>();
    QVERIFY(editor != nullptr);
    QTRY_VERIFY(editor->hasFocus());
    typeText(editor, QStringLiteral("Анна"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(storedCards(url_)[0].name, QStringLiteral("Анна"));
    QCOMPARE(window->cards()->card(0).name, QStringLiteral("Анна"));

    // Ticking the owner box is saved at once too.
    QAbstractItemModel* rows = window->table()->model();
    QVERIFY(rows->setData(rows->index(0, cardTableColumn(CardColumn::Owner)), Qt::Checked,
                          Qt::CheckStateRole));
    QVERIFY(storedCards(url_)[0].owner);
    QVERIFY(windows_->errors().messages().isEmpty());
  }

  void twoSavesGiveTwoEqualRows() {
    enter(QStringLiteral("06082008"), QStringLiteral("0000"));
    fmMain->Button2Click();
    fmMain->Button2Click();
    const auto stored = storedCards(url_);
    QCOMPARE(stored.size(), 2u);
    QCOMPARE(stored[0].hour, QStringLiteral("Не определен"));
    QCOMPARE(stored[1].position, QStringLiteral("Не определено"));
  }

  void searchFiltersOnAnyColumn() {
    const struct {
      const char16_t* date;
      const char16_t* time;
    } kBirths[] = {{u"06082008", u"1230"}, {u"15031985", u"0905"}, {u"01012000", u"0000"}};
    for (const auto& b : kBirths) {
      enter(QString::fromUtf16(b.date), QString::fromUtf16(b.time));
      fmMain->Button2Click();
    }
    CardFileWindow* window = fmMain->cardFileWindow();
    QVERIFY(cardsRead(window));
    QCOMPARE(window->table()->model()->rowCount(), 3);

    const struct {
      const char16_t* search;
      int rows;
    } kSearches[] = {
        {u"лев", 1},           // the zodiac of 06.08.2008
        {u"ОБЕЗЪЯНА", 2},      // the day sign of one, the hour sign of another; any letter case
        {u"не определен", 1},  // the undetermined hour of 01.01.2000
        {u"вождь-5", 1},       // a role
        {u"15.03.1985", 1},    // a birth date as shown
        {u"ничего", 0},       {u"", 3},
    };
    for (const auto& s : kSearches) {
      window->searchBox()->clear();
      typeText(window->searchBox(), QString::fromUtf16(s.search));
      QVERIFY(cardsRead(window));  // the card file searches beside the window
      QCOMPARE(window->table()->model()->rowCount(), s.rows);
    }
  }

  void doubleClickReopensTheCardInBothWindows() {
    enter(QStringLiteral("06082008"), QStringLiteral("1230"));
    fmMain->Button2Click();
    enter(QStringLiteral("15031985"), QStringLiteral("0905"));
    QCOMPARE(fmMain->Edit3->text(), QStringLiteral("Рыбы"));

    CardFileWindow* window = fmMain->cardFileWindow();

    QVERIFY(cardsRead(window));
    QTableView* table = window->table();
    const QModelIndex first = table->model()->index(0, cardTableColumn(CardColumn::Zodiak));
    // The name cell is still open for typing: a click elsewhere ends that first.
    table->scrollTo(first);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(first).center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(first).center());

    QCOMPARE(Form1->Year->maskedText(), QStringLiteral("06.08.2008"));
    QCOMPARE(Form1->Hours->maskedText(), QStringLiteral("12:30"));
    QVERIFY(fmMain->isVisible());
    QCOMPARE(fmMain->Edit3->text(), QStringLiteral("Лев"));
    QCOMPARE(fmMain->Edit9->text(), QStringLiteral("Лошадь"));

    // Enter on a selected row does the same.
    enter(QStringLiteral("15031985"), QStringLiteral("0905"));
    table->setCurrentIndex(first);
    QTest::keyClick(table, Qt::Key_Return);
    QCOMPARE(Form1->Year->maskedText(), QStringLiteral("06.08.2008"));
    QCOMPARE(fmMain->Edit3->text(), QStringLiteral("Лев"));
  }

  // A card reopened from "Картотека" lends the chart its name; saving it
  // again asks, and updates that card instead of adding a copy. Other birth
  // data drop the name, and their save is a new card without a question.
  void aReopenedCardKeepsItsNameAndSaveUpdatesIt() {
    enter(QStringLiteral("06082008"), QStringLiteral("1230"));
    fmMain->Button2Click();
    fmMain->cardFileWindow()->hide();  // shown again, it reads the card file afresh
    {
      store::CardStore cards(*store::StoreUrl::parse(url_));
      QVERIFY(cards.open().ok());
      const qint64 id = cards.cards()->at(0).id;
      QVERIFY(cards.setText(id, CardColumn::Name, QStringLiteral("Анна")).ok());
      QVERIFY(cards.setText(id, CardColumn::FamilyName, QStringLiteral("Иванова")).ok());
    }
    {
      // A chart text from an older program: updating the card mends it.
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("old"));
      db.setDatabaseName(dir_->filePath(QStringLiteral("natal_cards.sqlite")));
      QVERIFY(db.open());
      QVERIFY(QSqlQuery(db).exec(QStringLiteral("UPDATE natal_cards SET Year = 'старое'")));
      db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("old"));
    enter(QStringLiteral("15031985"), QStringLiteral("0905"));
    CardFileWindow* window = fmMain->cardFileWindow();
    QVERIFY(cardsRead(window));
    QVERIFY(window != nullptr);
    window->table()->setCurrentIndex(
        window->table()->model()->index(0, cardTableColumn(CardColumn::Zodiak)));
    QTest::keyClick(window->table(), Qt::Key_Return);

    QCOMPARE(fmMain->Edit3->text(), QStringLiteral("Лев"));
    QVERIFY(fmMain->ShownBirth->text().contains(QStringLiteral("Анна Иванова")));
    QCOMPARE(fmMain->currentSheet().name, QStringLiteral("Анна Иванова"));

    const struct {
      bool update;
      std::size_t cardsAfter;
    } kAnswers[] = {{true, 1u}, {false, 2u}};
    for (const auto& answer : kAnswers) {
      windows_->errors().clear();
      windows_->errors().setConfirmAnswer(answer.update);
      fmMain->Button2Click();
      QCOMPARE(windows_->errors().questions().size(), 1);
      QVERIFY(windows_->errors().questions()[0].contains(QStringLiteral("Анна Иванова")));
      const auto stored = storedCards(url_);
      QCOMPARE(stored.size(), answer.cardsAfter);
      QCOMPARE(stored[0].year, QStringLiteral("Крыса"));
      QCOMPARE(stored[0].name, QStringLiteral("Анна"));
    }
    QVERIFY(windows_->errors().messages().isEmpty());

    enter(QStringLiteral("15031985"), QStringLiteral("0905"));
    QVERIFY(!fmMain->ShownBirth->text().contains(QStringLiteral("Анна")));
    QVERIFY(fmMain->currentSheet().name.isEmpty());
    windows_->errors().clear();
    fmMain->Button2Click();
    QVERIFY(windows_->errors().questions().isEmpty());
    QCOMPARE(storedCards(url_).size(), 3u);
    QCOMPARE(storedCards(url_)[2].name, QString());
  }

  // The place of birth is saved with the card, shown in its column, and
  // given back to the birth-data window when the card is reopened.
  void aCardKeepsItsPlaceOfBirth() {
    Form1->setBirthZone(QStringLiteral("Europe/Moscow"));
    enter(QStringLiteral("01071985"), QStringLiteral("1230"));
    fmMain->Button2Click();
    const auto stored = storedCards(url_);
    QCOMPARE(stored.size(), 1u);
    QCOMPARE(stored[0].birthZone, QStringLiteral("Europe/Moscow"));
    QCOMPARE(stored[0].birthTime, QStringLiteral("12:30"));  // the clock reading
    QCOMPARE(stored[0].hour, QStringLiteral("Коза"));        // the chart of 11:30

    CardFileWindow* window = fmMain->cardFileWindow();

    QVERIFY(cardsRead(window));
    QTableView* table = window->table();
    const QModelIndex zone = table->model()->index(0, cardTableColumn(CardColumn::BirthZone));
    QCOMPARE(zone.data().toString(), QStringLiteral("Europe/Moscow"));
    QCOMPARE(table->model()->headerData(zone.column(), Qt::Horizontal).toString(),
             QStringLiteral("Место рождения"));

    // Another birth, without a place; then the card again.
    Form1->setBirthZone(QString());
    enter(QStringLiteral("15031985"), QStringLiteral("0905"));
    QCOMPARE(fmMain->BirthZone, QString());
    table->setCurrentIndex(zone);
    QVERIFY(bringToFront(window));
    QTest::keyClick(table, Qt::Key_Return);
    QCOMPARE(Form1->birthZone(), QStringLiteral("Europe/Moscow"));
    QCOMPARE(fmMain->BirthZone, QStringLiteral("Europe/Moscow"));
    QCOMPARE(fmMain->cardHour, QStringLiteral("Коза"));
    QVERIFY2(fmMain->ShownBirth->text().contains(
                 QStringLiteral("Europe/Moscow    Летнее время: −1 ч, расчёт по 11:30")),
             qPrintable(fmMain->ShownBirth->text()));
    QVERIFY(windows_->errors().messages().isEmpty());
  }

  // Makes the card-file window the one keys and shortcuts go to.
  static bool bringToFront(CardFileWindow* window) {
    window->activateWindow();
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
  }

  // Three cards: 06.08.2008 12:30, 15.03.1985 09:05 and 01.01.2000 00:00,
  // saved in that order (so shown newest first: 2000, 1985, 2008).
  CardFileWindow* threeCards() {
    const struct {
      const char16_t* date;
      const char16_t* time;
    } kBirths[] = {{u"06082008", u"1230"}, {u"15031985", u"0905"}, {u"01012000", u"0000"}};
    for (const auto& b : kBirths) {
      enter(QString::fromUtf16(b.date), QString::fromUtf16(b.time));
      // Each window settles before the next comes up, so the last one stays active.
      if (!QTest::qWaitForWindowActive(fmMain)) return nullptr;
      fmMain->Button2Click();
      if (!QTest::qWaitForWindowActive(fmMain->cardFileWindow())) return nullptr;
    }
    return cardsRead(fmMain->cardFileWindow()) ? fmMain->cardFileWindow() : nullptr;
  }

  // The Enter that ends a rename must not also open the card: the birth
  // fields keep what the user has typed since.
  void enterAfterRenamingOnlyEndsTheEdit() {
    enter(QStringLiteral("06082008"), QStringLiteral("1230"));
    fmMain->Button2Click();
    Form1->Year->setMaskedText(QStringLiteral("15.03.1985"));
    CardFileWindow* window = fmMain->cardFileWindow();
    QVERIFY(cardsRead(window));
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto* editor = window->table()->findChild<QLineEdit*>();
    QVERIFY(editor != nullptr);
    QTRY_VERIFY(editor->hasFocus());
    typeText(editor, QStringLiteral("Анна"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(storedCards(url_)[0].name, QStringLiteral("Анна"));
    QCOMPARE(Form1->Year->maskedText(), QStringLiteral("15.03.1985"));
    // With the edit over, Enter on a cell that is not edited opens the card.
    QTRY_VERIFY(window->table()->hasFocus());  // the editor has closed
    window->table()->setCurrentIndex(
        window->table()->model()->index(0, cardTableColumn(CardColumn::Zodiak)));
    QTest::keyClick(window->table(), Qt::Key_Return);
    QCOMPARE(Form1->Year->maskedText(), QStringLiteral("06.08.2008"));
  }

  // The search takes words in any order, each in some column, with е/ё and
  // ъ/ь alike.
  void searchFindsEveryWordInAnyColumn() {
    CardFileWindow* window = threeCards();
    QVERIFY(window != nullptr);
    CardTableModel* cards = window->cards();
    const auto name = [cards](int row, CardColumn column, const QString& text) {
      return cards->setData(cards->index(row, cardTableColumn(column)), text);
    };
    QVERIFY(name(0, CardColumn::Name, QStringLiteral("Анна")));
    QVERIFY(name(0, CardColumn::FamilyName, QStringLiteral("Иванова")));
    QVERIFY(name(1, CardColumn::Name, QStringLiteral("Пётр")));
    QVERIFY(name(2, CardColumn::Name, QStringLiteral("Анна")));
    QVERIFY(name(2, CardColumn::FamilyName, QStringLiteral("Петрова")));
    const struct {
      const char16_t* search;
      int rows;
    } kSearches[] = {
        {u"анна иванова", 1},
        {u"Иванова   Анна", 1},  // another order, more spaces
        {u"анна", 2},
        {u"петр", 2},             // Пётр, and the start of Петрова
        {u"пётр", 2},             // ё typed, е stored
        {u"обезьяна", 2},         // ь typed for the sign's ъ
        {u"анна обезъяна", 1},    // two columns of one card (06.08.2008: Обезъяна day)
        {u"анна 15.03.1985", 0},  // each word found, but not in one card
        {u"иванова петрова", 0},
    };
    for (const auto& s : kSearches) {
      window->searchBox()->clear();
      typeText(window->searchBox(), QString::fromUtf16(s.search));
      QVERIFY(cardsRead(window));  // the card file searches beside the window
      QVERIFY2(window->table()->model()->rowCount() == s.rows,
               qPrintable(QString::fromUtf16(s.search)));
    }
  }

  // Over a large card file the table has a row for every card once they
  // are counted, holds only a window of them, and gets the rows the view
  // comes to, anywhere, a page at a time: Ctrl+End, Ctrl+Home, the scroll
  // bar dragged to the middle, and page after page down to the end.
  void everyCardHasARowAndOnlyAWindowOfThemIsHeld() {
    QTemporaryDir dir;
    const QString url = QStringLiteral("sqlite:") + dir.filePath(QStringLiteral("many.sqlite"));
    constexpr int kCards = 10000;
    {
      store::CardStore cards(*store::StoreUrl::parse(url));
      QVERIFY(cards.open());
      auto import = store::CardImport::begin(cards);
      QVERIFY(import);
      for (int i = 0; i < kCards; ++i) {
        store::NatalCard card;
        card.name = QStringLiteral("Имя %1").arg(i);
        QVERIFY((*import)->add(card));
      }
      QVERIFY((*import)->commit());
    }
    store::CardFileWorker worker(*store::StoreUrl::parse(url));
    QVERIFY(worker.open(store::OpenMode::Existing));
    CardFileWindow window(&worker);
    window.reload();
    window.show();
    QVERIFY(cardsRead(&window));
    CardTableModel* cards = window.cards();
    QTableView* table = window.table();
    QTRY_COMPARE(table->model()->rowCount(), kCards);
    // Newest first: row r holds "Имя (kCards - 1 - r)".
    const auto shows = [cards](int row) {
      return cards->held(row) &&
             cards->card(row).name == QStringLiteral("Имя %1").arg(kCards - 1 - row);
    };
    table->setFocus();
    QTest::keyClick(table, Qt::Key_End, Qt::ControlModifier);
    QTRY_VERIFY(shows(kCards - 1));
    QTest::keyClick(table, Qt::Key_Home, Qt::ControlModifier);
    QTRY_VERIFY(shows(0));
    table->verticalScrollBar()->setValue(table->verticalScrollBar()->maximum() / 2);
    const int middle = table->rowAt(0);
    QVERIFY(middle > kCards / 4 && middle < kCards * 3 / 4);
    QTRY_VERIFY(shows(middle));
    for (int row = middle; row < kCards; row += 150) {
      table->scrollTo(table->model()->index(row, 0), QAbstractItemView::PositionAtTop);
      QTRY_VERIFY2(shows(row), qPrintable(QString::number(row)));
      QVERIFY(cards->heldRows() <= CardTableModel::kHeldRows);
    }
    QTRY_VERIFY(shows(kCards - 1));
    // Back up from there, a page before those held at a time.
    for (int row = kCards - 1; row > kCards - 1000; row -= 150) {
      table->scrollTo(table->model()->index(row, 0), QAbstractItemView::PositionAtTop);
      QTRY_VERIFY2(shows(row), qPrintable(QString::number(row)));
    }
  }

  // Words pasted beyond the sixteen a search takes are left out, and the
  // count line says so.
  void aPastedSearchOfManyWordsSaysWhatItLeftOut() {
    CardFileWindow* window = threeCards();
    QVERIFY(window != nullptr);
    QString pasted = QStringLiteral("анна");
    for (int i = 0; i < 19; ++i) pasted += QStringLiteral(" а%1").arg(i);
    window->searchBox()->setText(pasted);
    QVERIFY(cardsRead(window));
    auto* count = window->findChild<QLabel*>(QStringLiteral("Count"));
    QVERIFY(count != nullptr);
    QVERIFY2(
        count->text().endsWith(QStringLiteral(" (ищутся первые 16 слов, остальные 4 не учтены)")),
        qPrintable(count->text()));
    window->searchBox()->setText(QStringLiteral("анна"));
    QVERIFY(cardsRead(window));
    QVERIFY2(!count->text().contains(QStringLiteral("ищутся")), qPrintable(count->text()));
  }

  // A header click sorts by its column (dates as dates), a second click the
  // other way; the sort stays while the search changes.
  void headerClickSortsAndTheSortOutlastsTheSearch() {
    CardFileWindow* window = threeCards();
    QVERIFY(window != nullptr);
    QTableView* table = window->table();
    QCOMPARE(columnTexts(table, CardColumn::BirthDate),
             (QStringList{"01.01.2000", "15.03.1985", "06.08.2008"}));
    clickHeader(table, CardColumn::BirthDate);
    QVERIFY(cardsRead(window));  // the card file searches and sorts beside the window
    QCOMPARE(columnTexts(table, CardColumn::BirthDate),
             (QStringList{"15.03.1985", "01.01.2000", "06.08.2008"}));
    clickHeader(table, CardColumn::BirthDate);
    QVERIFY(cardsRead(window));  // the card file searches and sorts beside the window
    QCOMPARE(columnTexts(table, CardColumn::BirthDate),
             (QStringList{"06.08.2008", "01.01.2000", "15.03.1985"}));
    typeText(window->searchBox(), QStringLiteral("обезъяна"));
    QVERIFY(cardsRead(window));  // the card file searches and sorts beside the window
    QCOMPARE(columnTexts(table, CardColumn::BirthDate), (QStringList{"06.08.2008", "15.03.1985"}));
    window->searchBox()->clear();
    QVERIFY(cardsRead(window));  // the card file searches and sorts beside the window
    QCOMPARE(columnTexts(table, CardColumn::BirthDate),
             (QStringList{"06.08.2008", "01.01.2000", "15.03.1985"}));
    // A text column sorts by its text; the selected card stays selected.
    table->setCurrentIndex(table->model()->index(2, 0));
    clickHeader(table, CardColumn::Year);
    QVERIFY(cardsRead(window));  // the card file searches and sorts beside the window
    const QStringList years = columnTexts(table, CardColumn::Year);
    QStringList sorted = years;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(years, sorted);
    QCOMPARE(table->currentIndex()
                 .siblingAtColumn(cardTableColumn(CardColumn::BirthDate))
                 .data()
                 .toString(),
             QStringLiteral("15.03.1985"));
  }

  // After a delete the next card is selected (the one before, for the last).
  void deleteSelectsTheNextCard() {
    CardFileWindow* window = threeCards();
    QVERIFY(window != nullptr);
    QTableView* table = window->table();
    windows_->errors().setConfirmAnswer(true);
    table->setFocus();
    table->setCurrentIndex(table->model()->index(1, 0));
    QTest::keyClick(table, Qt::Key_Delete);
    QCOMPARE(columnTexts(table, CardColumn::BirthDate), (QStringList{"01.01.2000", "06.08.2008"}));
    QCOMPARE(table->currentIndex().row(), 1);
    QTest::keyClick(table, Qt::Key_Delete);
    QCOMPARE(table->currentIndex().row(), 0);
    QCOMPARE(table->currentIndex().data().isValid(), true);
    QCOMPARE(storedCards(url_).size(), 1u);
  }

  // Cards another program deletes go at the next F5, and when the window
  // comes up again.
  void cardsDeletedElsewhereGoAtTheNextRefresh() {
    CardFileWindow* window = threeCards();
    QVERIFY(window != nullptr);
    QVERIFY(bringToFront(window));
    store::CardStore other(*store::StoreUrl::parse(url_));
    QVERIFY(other.open());
    QVERIFY(other.remove(window->cards()->card(0).id));
    QCOMPARE(window->table()->model()->rowCount(), 3);
    QTest::keyClick(window->windowHandle(), Qt::Key_F5);
    QVERIFY(cardsRead(window));
    QCOMPARE(window->table()->model()->rowCount(), 2);
    QVERIFY(other.remove(window->cards()->card(0).id));
    window->hide();
    window->show();
    QVERIFY(cardsRead(window));
    QCOMPARE(window->table()->model()->rowCount(), 1);
    QVERIFY(windows_->errors().messages().isEmpty());
  }

  // A name typed for a card deleted elsewhere is refused with the reason,
  // and the typed text waits on the clipboard.
  void aRefusedEditKeepsTheTypedText() {
    CardFileWindow* window = threeCards();
    QVERIFY(window != nullptr);
    QVERIFY(bringToFront(window));
    store::CardStore other(*store::StoreUrl::parse(url_));
    QVERIFY(other.open());
    QVERIFY(other.remove(window->cards()->card(1).id));
    windows_->errors().clear();
    QTableView* table = window->table();
    const QModelIndex name = table->model()->index(1, cardTableColumn(CardColumn::Name));
    table->setCurrentIndex(name);
    table->edit(name);
    QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(table->isAncestorOf(editor));
    typeText(editor, QStringLiteral("Борис"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(windows_->errors().messages().size(), 1);
    const QString message = windows_->errors().messages().front();
    QVERIFY2(message.startsWith(
                 QStringLiteral("Cannot change the card: it is no longer in the card file.")),
             qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("Борис")), qPrintable(message));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Борис"));
  }

  void deleteAsksFirst() {
    enter(QStringLiteral("06082008"), QStringLiteral("1230"));
    fmMain->Button2Click();
    CardFileWindow* window = fmMain->cardFileWindow();
    QVERIFY(cardsRead(window));
    windows_->errors().setConfirmAnswer(false);
    window->deleteRow(0);
    QCOMPARE(storedCards(url_).size(), 1u);
    QCOMPARE(windows_->errors().questions().size(), 1);
    windows_->errors().setConfirmAnswer(true);
    window->deleteRow(0);
    QCOMPARE(storedCards(url_).size(), 0u);
    QCOMPARE(window->table()->model()->rowCount(), 0);
  }

  void cardWithoutBirthDataOpensAsStored() {
    {
      QSqlDatabase db =
          QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("legacy"));
      db.setDatabaseName(dir_->filePath(QStringLiteral("natal_cards.sqlite")));
      QVERIFY(db.open());
      QSqlQuery q(db);
      QVERIFY(
          q.exec(QStringLiteral("CREATE TABLE natal_cards (Year TEXT, REVERS TEXT, AVERS TEXT, "
                                "Name TEXT, \"Family Name\" TEXT, "
                                "Position TEXT, StressR TEXT, Zodiak TEXT, Accept TEXT, AltEgo "
                                "TEXT, Month TEXT, Day TEXT, "
                                "Hour TEXT, Owner BOOLEAN, Comment TEXT)")));
      // A card that program saved: its chart, no birth data.
      QVERIFY(q.exec(QStringLiteral(
          "INSERT INTO natal_cards VALUES ('Крыса', 'Вектор', 'Профессор+4', 'Старая', '', "
          "'Рыцарь+', 'Профессор+4', 'Лев', 'Вектор', 'Рыцарь-', 'Дракон', '9', 'Лошадь', 0, "
          "'')")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("legacy"));
    enter(QStringLiteral("06082008"), QStringLiteral("1230"));
    fmMain->Button2Click();
    CardFileWindow* window = fmMain->cardFileWindow();
    QVERIFY(cardsRead(window));
    window->openRow(1);  // the older card, below the one just saved
    QWidget* stored = window->findChild<QWidget*>(QStringLiteral("StoredCard"));
    QVERIFY(stored != nullptr && stored->isVisible());
    QVERIFY(windows_->errors().messages().isEmpty());
  }

  void aCardFileThatCannotOpenIsReportedOnSave() {
    QFile blocker(dir_->filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A file in the way of the folder, and a mistyped folder: neither is
    // created, as a mistyped path must not grow a new card file somewhere.
    for (const QString& folder : {QStringLiteral("file"), QStringLiteral("mistyped")}) {
      windows_->errors().clear();
      const QString path = dir_->filePath(folder + QStringLiteral("/cards.sqlite"));
      fmMain->setCardFileUrl(QStringLiteral("sqlite:") + path);
      enter(QStringLiteral("06082008"), QStringLiteral("1230"));
      QCOMPARE(fmMain->Edit3->text(),
               QStringLiteral("Лев"));  // the chart does not wait for the card file
      fmMain->Button2Click();
      QCOMPARE(windows_->errors().messages(),
               QStringList{QStringLiteral("Cannot create the card file %1: there is no folder %2.")
                               .arg(path, dir_->filePath(folder))});
    }
    QVERIFY(!QFileInfo::exists(dir_->filePath(QStringLiteral("mistyped"))));
  }

  // The windows in Russian say the card file's own messages in Russian too;
  // the command line keeps them in English.
  void cardFileMessagesReachTheWindowsInRussian() {
    QString error;
    QVERIFY2(lang::installRussianMessages(*qApp, &error), qPrintable(error));
    const QString path = dir_->filePath(QStringLiteral("mistyped/cards.sqlite"));
    fmMain->setCardFileUrl(QStringLiteral("sqlite:") + path);
    enter(QStringLiteral("06082008"), QStringLiteral("1230"));
    fmMain->Button2Click();
    QCOMPARE(windows_->errors().messages(),
             QStringList{QStringLiteral("Не удалось создать картотеку %1: нет папки %2.")
                             .arg(path, dir_->filePath(QStringLiteral("mistyped")))});

    // A statement the card file refuses: what failed and what became of the
    // card file are both said in Russian (the reason is the database's own).
    fmMain->setCardFileUrl(url_);
    fmMain->Button2Click();
    {
      QSqlDatabase db =
          QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("refuse"));
      db.setDatabaseName(dir_->filePath(QStringLiteral("natal_cards.sqlite")));
      QVERIFY(db.open());
      QVERIFY(
          QSqlQuery(db).exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON natal_cards "
                                            "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
      db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("refuse"));
    windows_->errors().clear();
    fmMain->Button2Click();
    lang::installLanguage(*qApp, lang::Language::Russian, nullptr);  // drops them again
    QCOMPARE(windows_->errors().messages().size(), 1);
    const QString refused = windows_->errors().messages().front();
    QVERIFY2(refused.startsWith(QStringLiteral("Не удалось сохранить карточку: ")) &&
                 refused.endsWith(QStringLiteral(". Ничего не изменено.")),
             qPrintable(refused));
  }

  void exportWritesTheVisibleRows() {
    enter(QStringLiteral("06082008"), QStringLiteral("1230"));
    fmMain->Button2Click();
    enter(QStringLiteral("15031985"), QStringLiteral("0905"));
    fmMain->Button2Click();
    CardFileWindow* window = fmMain->cardFileWindow();
    QVERIFY(cardsRead(window));
    window->filter()->setSearch(QStringLiteral("рыбы"));
    QVERIFY(cardsRead(window));  // the card file searches and sorts beside the window
    const QString path = dir_->filePath(QStringLiteral("visible.csv"));
    QVERIFY(window->exportVisible(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines =
        QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines[1].startsWith(QStringLiteral("15.03.1985,09:05,")));
  }

  // Another program on the same card file deletes the card while the window
  // shows it: an edit to it is refused (the model says so, the window shows
  // it) and the cell keeps its text; deleting it again says it is gone.
  void aCardDeletedElsewhereIsRefusedWithAReason() {
    enter(QStringLiteral("06082008"), QStringLiteral("1230"));
    fmMain->Button2Click();
    CardFileWindow* window = fmMain->cardFileWindow();
    QVERIFY(cardsRead(window));
    QVERIFY(window != nullptr);
    {
      store::CardStore other(*store::StoreUrl::parse(url_));
      QVERIFY(other.open());
      QVERIFY(other.remove(window->cards()->card(0).id));
    }
    windows_->errors().clear();
    QSignalSpy failed(window->cards(), &CardTableModel::saveFailed);
    const QModelIndex name = window->cards()->index(0, cardTableColumn(CardColumn::Name));
    QVERIFY(!window->cards()->setData(name, QStringLiteral("Анна")));
    QCOMPARE(failed.size(), 1);
    const QString gone =
        QStringLiteral("Cannot change the card: it is no longer in the card file.");
    QCOMPARE(windows_->errors().messages(), QStringList{gone});
    QCOMPARE(name.data().toString(), QString());

    windows_->errors().clear();
    windows_->errors().setConfirmAnswer(true);
    window->deleteRow(0);
    QCOMPARE(windows_->errors().messages().size(), 1);
    QCOMPARE(
        windows_->errors().messages(),
        QStringList{QStringLiteral("Cannot delete the card: it is no longer in the card file.")});
  }

  // Another writer holds the card file for a while: saving waits for it on
  // the card file's own thread while the windows go on running (the timer
  // that lets the other writer go fires during the wait), then succeeds once.
  void saveWaitsForABusyCardFileWithoutFreezing() {
    enter(QStringLiteral("06082008"), QStringLiteral("1230"));
    fmMain->Button2Click();  // creates the card file
    QVERIFY(storedCards(url_).size() == 1u);
    {
      QSqlDatabase db =
          QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("busy"));
      db.setDatabaseName(dir_->filePath(QStringLiteral("natal_cards.sqlite")));
      QVERIFY(db.open());
      QSqlQuery hold(db);
      QVERIFY(hold.exec(QStringLiteral("BEGIN IMMEDIATE")));
      bool released = false;
      // What the user sees while waiting: a busy cursor and a note.
      bool busyCursor = false;
      QString noteWhileWaiting;
      QTimer::singleShot(300, [&] {
        busyCursor = QGuiApplication::overrideCursor() != nullptr &&
                     QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
        noteWhileWaiting = fmMain->ShownBirth->text();
        QSqlQuery(db).exec(QStringLiteral("COMMIT"));
        released = true;
      });
      fmMain->Button2Click();
      QVERIFY(released);
      QVERIFY(busyCursor);
      QVERIFY(noteWhileWaiting.contains(QStringLiteral("Сохранение в картотеку")));
      db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("busy"));
    QVERIFY(windows_->errors().messages().isEmpty());
    QCOMPARE(storedCards(url_).size(), 2u);
    // Then the outcome, and the cursor is the user's again.
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    QVERIFY(fmMain->ShownBirth->text().contains(QStringLiteral("Сохранено в картотеку")));
  }

  void exportOnAFullDiskKeepsTheOldFileAndSaysWhy() {
    test::SmallDisk disk;
    if (!disk.mount()) QSKIP(disk.why().c_str());
    disk.put("cards.csv", "old");
    disk.fillLeaving(0);
    enter(QStringLiteral("06082008"), QStringLiteral("1230"));
    fmMain->Button2Click();
    const QString path = QString::fromStdString((disk.path() / "cards.csv").string());
    QVERIFY(!fmMain->cardFileWindow()->exportVisible(path));
    QCOMPARE(windows_->errors().messages(),
             QStringList{QStringLiteral("cannot write '%1': No space left on device.").arg(path)});
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("old"));
  }

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  QString url_;
  std::unique_ptr<StartedWindows> windows_;
};

}  // namespace

std::unique_ptr<QObject> makeCardFileTest() {
  return std::make_unique<CardFileTest>();
}

}  // namespace zentarile::gui

#include "CardFileTest.moc"
