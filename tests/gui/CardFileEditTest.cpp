// "Картотека" changes a card only when asked: which keys edit, search or
// open, undo and redo of every change, the new card's name on its own row,
// and a save that happens once.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QUndoStack>
#include <memory>

#include "CardFileSupport.h"
#include "GuiTest.h"
#include "gui/CardFileWindow.h"
#include "gui/CardFilterModel.h"
#include "gui/CardTableModel.h"
#include "gui/MaskedEdit.h"
#include "gui/TForm1.h"
#include "gui/TfmMain.h"
#include "store/CardFileWorker.h"
#include "store/CardStore.h"
#include "store/StoreUrl.h"
#include "support/ChartCard.h"
#include "support/SmallDisk.h"

namespace zentarile::gui {
namespace {

using store::CardColumn;
using store::NatalCard;

// What a card file holds, in a form that compares: each card's id, name,
// family name and comment.
QStringList summary(const std::vector<NatalCard>& cards) {
  QStringList lines;
  for (const NatalCard& c : cards)
    lines << QStringLiteral("%1 %2|%3|%4").arg(c.id).arg(c.name, c.familyName, c.comment);
  return lines;
}

class CardFileEditTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    windows_ = std::make_unique<WindowsOverACardFile>();
    QVERIFY(windows_->ok());
    url_ = windows_->url();
  }

  void cleanup() { windows_.reset(); }

  // Each key pressed on a cell of a named card: what it must change, and
  // that the card file stays as it was.
  void keysOnARowChangeOnlyWhatTheyShould() {
    const struct {
      const char* what;
      CardColumn column;
      Qt::Key key;
      Qt::KeyboardModifiers modifiers;
      const char16_t* text;    // the key's text, if it has one
      bool edits;              // a cell editor opens
      const char16_t* search;  // what the search box holds afterwards
      bool searchFocused;
      bool opens;  // the card goes to the birth-data window
    } kKeys[] = {
        {"a letter searches",
         CardColumn::Name,
         Qt::Key_unknown,
         {},
         u"ю",
         false,
         u"ю",
         true,
         false},
        // Once the fault: a letter typed over a comment replaced it.
        {"a letter on the comment searches",
         CardColumn::Comment,
         Qt::Key_unknown,
         {},
         u"x",
         false,
         u"x",
         true,
         false},
        {"a digit searches", CardColumn::BirthDate, Qt::Key_1, {}, u"1", false, u"1", true, false},
        // Space would tick the owner box; it is a search letter like any other.
        {"space on the owner searches",
         CardColumn::Owner,
         Qt::Key_Space,
         {},
         u" ",
         false,
         u" ",
         true,
         false},
        {"Ctrl+F goes to the search", CardColumn::Name, Qt::Key_F, Qt::ControlModifier, u"", false,
         u"", true, false},
        {"F2 edits the name", CardColumn::Name, Qt::Key_F2, {}, u"", true, u"", false, false},
        // Once the fault: Enter on the name, the first cell Tab reaches, edited it.
        {"Enter on the name opens",
         CardColumn::Name,
         Qt::Key_Return,
         {},
         u"",
         false,
         u"",
         false,
         true},
        {"Enter on the comment opens",
         CardColumn::Comment,
         Qt::Key_Return,
         {},
         u"",
         false,
         u"",
         false,
         true},
        {"F2 edits the comment", CardColumn::Comment, Qt::Key_F2, {}, u"", true, u"", false, false},
        {"F2 on a chart text edits nothing",
         CardColumn::Zodiak,
         Qt::Key_F2,
         {},
         u"",
         false,
         u"",
         false,
         false},
        {"Enter on a chart text opens",
         CardColumn::Zodiak,
         Qt::Key_Return,
         {},
         u"",
         false,
         u"",
         false,
         true},
        {"Delete asks, and no changes nothing",
         CardColumn::Name,
         Qt::Key_Delete,
         {},
         u"",
         false,
         u"",
         false,
         false},
    };
    CardFileWindow* window = namedCard();
    QVERIFY(window != nullptr);
    QTableView* table = window->table();
    const QStringList before = summary(storedCards(url_));
    for (const auto& k : kKeys) {
      window->searchBox()->clear();
      Form1->Year->setMaskedText(QStringLiteral("15.03.1985"));
      QVERIFY(bringToFront(window));
      const QModelIndex cell = table->model()->index(0, cardTableColumn(k.column));
      table->setCurrentIndex(cell);
      table->setFocus();
      if (k.text[0] != 0) {
        QTest::sendKeyEvent(QTest::Click, table, k.key, QString::fromUtf16(k.text), k.modifiers);
      } else {
        QTest::keyClick(table, k.key, k.modifiers);
      }
      QVERIFY2(editingCell(table) == k.edits, k.what);
      QVERIFY2(window->searchBox()->text() == QString::fromUtf16(k.search), k.what);
      QVERIFY2(window->searchBox()->hasFocus() == k.searchFocused, k.what);
      QVERIFY2((Form1->Year->maskedText() == QStringLiteral("06.08.2008")) == k.opens, k.what);
      // An editor closed without typing writes nothing.
      if (k.edits) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
      QVERIFY2(summary(storedCards(url_)) == before, k.what);
    }
    QVERIFY(windows_->errors().messages().isEmpty());
  }

  // Once the fault: Ctrl+F, a word and Tab wrote the word over a card's name.
  void searchingFromARowNeverWritesIntoIt() {
    CardFileWindow* window = namedCard();
    QVERIFY(window != nullptr);
    QTableView* table = window->table();
    const QStringList before = summary(storedCards(url_));
    QVERIFY(bringToFront(window));
    table->setCurrentIndex(table->model()->index(0, cardTableColumn(CardColumn::Name)));
    table->setFocus();
    QTest::keyClick(table, Qt::Key_F, Qt::ControlModifier);
    typeText(QApplication::focusWidget(), QStringLiteral("Europe"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    typeText(QApplication::focusWidget(), QStringLiteral("Анна"));
    QCOMPARE(summary(storedCards(url_)), before);
    QVERIFY(window->searchBox()->text().startsWith(QStringLiteral("Europe")));
  }

  // F2 where nothing can be typed says why, beside the cell, with a beep.
  void f2WhereNothingIsTypedSaysWhy() {
    CardFileWindow* window = namedCard();
    QVERIFY(window != nullptr);
    QTableView* table = window->table();
    const struct {
      CardColumn column;
      const char16_t* why;  // empty: F2 edits
    } kCells[] = {
        {CardColumn::Name, u""},
        {CardColumn::Zodiak, u"«Зодиак» не изменяется: изменяются имя, фамилия и комментарий."},
        {CardColumn::BirthDate,
         u"«Дата рождения» не изменяется: изменяются имя, фамилия и комментарий."},
        {CardColumn::Owner, u"Владельца отмечают щелчком по флажку."},
    };
    for (const auto& c : kCells) {
      windows_->errors().clear();
      QToolTip::hideText();
      QVERIFY(bringToFront(window));
      table->setCurrentIndex(table->model()->index(0, cardTableColumn(c.column)));
      table->setFocus();
      QTest::keyClick(table, Qt::Key_F2);
      const QString why = QString::fromUtf16(c.why);
      QCOMPARE(editingCell(table), why.isEmpty());
      QCOMPARE(windows_->errors().beeps(), why.isEmpty() ? 0 : 1);
      if (!why.isEmpty()) QTRY_COMPARE(QToolTip::text(), why);
      if (why.isEmpty()) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
      // The menu's entry does what F2 does.
      if (!why.isEmpty()) {
        QToolTip::hideText();
        window->findChild<QAction*>(QStringLiteral("EditCellAction"))->trigger();
        QCOMPARE(windows_->errors().beeps(), 2);
        QTRY_COMPARE(QToolTip::text(), why);
      }
    }
  }

  // A double-click edits a name or comment, and opens the card elsewhere.
  void doubleClickEditsAnEditableCellAndOpensOtherwise() {
    CardFileWindow* window = namedCard();
    QVERIFY(window != nullptr);
    QTableView* table = window->table();
    const struct {
      CardColumn column;
      bool edits;
    } kCells[] = {{CardColumn::Name, true}, {CardColumn::Comment, true}, {CardColumn::Year, false}};
    for (const auto& c : kCells) {
      Form1->Year->setMaskedText(QStringLiteral("15.03.1985"));
      QVERIFY(bringToFront(window));
      const QModelIndex cell = table->model()->index(0, cardTableColumn(c.column));
      table->scrollTo(cell);
      // A real double-click begins with a press and a release.
      QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
      QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
      QCOMPARE(editingCell(table), c.edits);
      QCOMPARE(Form1->Year->maskedText() == QStringLiteral("06.08.2008"), !c.edits);
      if (c.edits) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }
  }

  // Ctrl+Z takes back a rename, a comment and a delete, newest first, in
  // the table and the card file; Ctrl+Shift+Z makes them again. The deleted
  // card comes back under its own id.
  void undoAndRedoEveryChange() {
    CardFileWindow* window = namedCard();
    QVERIFY(window != nullptr);
    QTableView* table = window->table();
    const qint64 id = window->cards()->card(0).id;
    const QString named = QStringLiteral("%1 Анна||").arg(id);
    QCOMPARE(summary(storedCards(url_)), QStringList{named});
    QVERIFY(bringToFront(window));

    // Rename by F2, comment by Enter, both typed; then Delete.
    const auto typeInto = [&](CardColumn column, Qt::Key start, const QString& text) {
      table->setCurrentIndex(table->model()->index(0, cardTableColumn(column)));
      table->setFocus();
      QTest::keyClick(table, start);
      if (!QTest::qWaitFor([table] { return editingCell(table); })) return false;
      QWidget* editor = QApplication::focusWidget();
      QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
      typeText(editor, text);
      QTest::keyClick(editor, Qt::Key_Return);
      return QTest::qWaitFor([table] { return !editingCell(table); });
    };
    QVERIFY(typeInto(CardColumn::Name, Qt::Key_F2, QStringLiteral("Вера")));
    QVERIFY(typeInto(CardColumn::Comment, Qt::Key_F2, QStringLiteral("сестра")));
    windows_->errors().setConfirmAnswer(true);
    QTRY_VERIFY(table->hasFocus());
    QTest::keyClick(table, Qt::Key_Delete);

    const QString unnamed = QStringLiteral("%1 ||").arg(id);
    const QString renamed = QStringLiteral("%1 Вера||").arg(id);
    const QString commented = QStringLiteral("%1 Вера||сестра").arg(id);
    const struct {
      const char* what;
      Qt::KeyboardModifiers modifiers;
      QStringList stored;  // the card file afterwards
    } kSteps[] = {
        {"undo the delete", Qt::ControlModifier, {commented}},
        {"undo the comment", Qt::ControlModifier, {renamed}},
        {"undo the rename", Qt::ControlModifier, {named}},
        {"undo the naming after the save", Qt::ControlModifier, {unnamed}},
        {"nothing left to undo", Qt::ControlModifier, {unnamed}},
        {"redo the naming", Qt::ControlModifier | Qt::ShiftModifier, {named}},
        {"redo the rename", Qt::ControlModifier | Qt::ShiftModifier, {renamed}},
        {"redo the comment", Qt::ControlModifier | Qt::ShiftModifier, {commented}},
        {"redo the delete", Qt::ControlModifier | Qt::ShiftModifier, {}},
        {"undo the delete again", Qt::ControlModifier, {commented}},
    };
    QCOMPARE(summary(storedCards(url_)), QStringList{});
    for (const auto& step : kSteps) {
      QVERIFY(bringToFront(window));
      table->setFocus();
      QTest::keyClick(table, Qt::Key_Z, step.modifiers);
      QVERIFY2(summary(storedCards(url_)) == step.stored, step.what);
      // The table shows what the card file holds.
      QVERIFY2(window->cards()->rowCount() == step.stored.size(), step.what);
    }
    QCOMPARE(window->cards()->card(0).comment, QStringLiteral("сестра"));
    QVERIFY(windows_->errors().messages().isEmpty());
  }

  // The undo and redo entries are in "Правка", reached by Alt+Р, and say
  // when there is nothing to take back.
  void editMenuEntriesFollowTheStack() {
    CardFileWindow* window = namedCard();
    QVERIFY(window != nullptr);
    QVERIFY(window->undoAction()->isEnabled());  // the name typed in namedCard()
    QVERIFY(!window->redoAction()->isEnabled());
    window->undoAction()->trigger();
    QVERIFY(!window->undoAction()->isEnabled());
    QVERIFY(window->redoAction()->isEnabled());
    QCOMPARE(storedCards(url_)[0].name, QString());
    QCOMPARE(window->undoAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QVERIFY(
        window->redoAction()->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));
  }

  // Once the fault: sorted by any column, the name typed after a save went
  // into the card on the first row, and the new card stayed nameless.
  void theNewCardsNameGoesIntoTheNewCardWhateverTheSortAndSearch() {
    CardFileWindow* window = namedCard();
    QVERIFY(window != nullptr);
    enter(QStringLiteral("15031985"), QStringLiteral("0905"));
    fmMain->Button2Click();
    nameTheEditedCard(QStringLiteral("Борис"));
    // The newest card last: birth dates ascending puts 1985 before 2008.
    clickHeader(window->table(), CardColumn::BirthDate);
    clickHeader(window->table(), CardColumn::BirthDate);
    QVERIFY(cardsRead(window));  // the card file searches and sorts beside the window
    QCOMPARE(columnTexts(window->table(), CardColumn::BirthDate),
             (QStringList{"06.08.2008", "15.03.1985"}));
    // And a search that the new card does not match.
    typeText(window->searchBox(), QStringLiteral("Анна"));

    enter(QStringLiteral("01012000"), QStringLiteral("0000"));
    fmMain->Button2Click();
    nameTheEditedCard(QStringLiteral("Вера"));
    const auto stored = storedCards(url_);
    QCOMPARE(stored.size(), 3u);
    QCOMPARE(stored[0].name, QStringLiteral("Анна"));
    QCOMPARE(stored[1].name, QStringLiteral("Борис"));
    QCOMPARE(stored[2].name, QStringLiteral("Вера"));
    QCOMPARE(stored[2].birthDate, QStringLiteral("2000-01-01"));
  }

  // Once the fault: a double-click on "Сохранить в картотеку" saved two cards.
  void aDoubleClickOnSaveSavesOnce() {
    enter(QStringLiteral("06082008"), QStringLiteral("1230"));
    QVERIFY(activate(fmMain));
    // A real double-click: press, release, the double-click, release.
    QTest::mouseClick(fmMain->Button2, Qt::LeftButton);
    QTest::mouseDClick(fmMain->Button2, Qt::LeftButton);
    QTest::mouseRelease(fmMain->Button2, Qt::LeftButton);
    QCOMPARE(storedCards(url_).size(), 1u);
  }

  // Another writer holds the card file past the save's wait: the button
  // stays off (a second save cannot start), the note says the save goes on,
  // and when the card file answers, the outcome is told once, as good news,
  // in Russian; the note follows, and the button comes back.
  void aLateSaveIsToldOnceAndCannotBeMadeTwice() {
    enter(QStringLiteral("06082008"), QStringLiteral("1230"));
    fmMain->Button2Click();  // creates the card file
    fmMain->cardFileWindow()->hide();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    fmMain->setCardFilePatience(std::chrono::milliseconds(100));
    fmMain->setCardFileUrl(url_);
    // Opened before the lock is taken: the save, not the open, is to be late.
    QTRY_VERIFY(fmMain->cardFileWindow() != nullptr);
    fmMain->cardFileWindow()->hide();
    {
      QSqlDatabase db =
          QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("busy"));
      db.setDatabaseName(windows_->filePath(QStringLiteral("natal_cards.sqlite")));
      QVERIFY(db.open());
      QVERIFY(QSqlQuery(db).exec(QStringLiteral("BEGIN IMMEDIATE")));
      windows_->errors().clear();
      fmMain->Button2Click();
      QVERIFY(!fmMain->Button2->isEnabled());
      QVERIFY(fmMain->ShownBirth->text().contains(QStringLiteral("Сохранение ещё идёт")));
      QCOMPARE(windows_->errors().messages().size(), 1);  // busy: the outcome comes later
      fmMain->Button2Click();                             // a second save does not start
      QVERIFY(QSqlQuery(db).exec(QStringLiteral("COMMIT")));
      db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("busy"));
    QTRY_VERIFY(fmMain->Button2->isEnabled());
    QCOMPARE(storedCards(url_).size(), 2u);
    QCOMPARE(windows_->errors().informations(),
             QStringList{QStringLiteral(
                 "Карточка сохранена в картотеку: картотека ответила с опозданием.")});
    QCOMPARE(windows_->errors().messages().size(), 1);
    QVERIFY(fmMain->ShownBirth->text().contains(QStringLiteral("Сохранено в картотеку")));
  }

  // A card file on a read-only disk: no editing, no "Удалить", no undo,
  // and a line that says why; the cards are still there to open.
  void aReadOnlyCardFileLooksReadOnly() {
    test::SmallDisk disk;
    if (!disk.mount()) QSKIP(disk.why().c_str());
    const QString path = QString::fromStdString((disk.path() / "cards.sqlite").string());
    {
      store::CardStore cards(*store::StoreUrl::parse(QStringLiteral("sqlite:") + path));
      QVERIFY(cards.open().ok());
      QVERIFY(cards.append(test::chartCard("06.08.2008", "12:30")).ok());
    }
    if (!disk.makeReadOnly()) QSKIP(disk.why().c_str());
    fmMain->setCardFileUrl(QStringLiteral("sqlite:") + path);
    CardFileWindow* window = fmMain->cardFileWindow();
    QVERIFY(cardsRead(window));
    QVERIFY(window != nullptr);
    window->show();
    QVERIFY(bringToFront(window));
    auto* line = window->findChild<QLabel*>(QStringLiteral("ReadOnly"));
    QVERIFY(line != nullptr && line->isVisible());
    QCOMPARE(
        line->text(),
        QStringLiteral("Картотека открыта только для чтения: the file %1 is read-only.").arg(path));
    QVERIFY(!window->findChild<QPushButton*>(QStringLiteral("Delete"))->isEnabled());
    QTableView* table = window->table();
    const QStringList keys = {QStringLiteral("F2"), QStringLiteral("Enter"),
                              QStringLiteral("double-click")};
    for (const QString& how : keys) {
      const QModelIndex name = table->model()->index(0, cardTableColumn(CardColumn::Name));
      table->setCurrentIndex(name);
      table->setFocus();
      if (how == QStringLiteral("F2")) QTest::keyClick(table, Qt::Key_F2);
      if (how == QStringLiteral("Enter")) QTest::keyClick(table, Qt::Key_Return);
      if (how == QStringLiteral("double-click")) {
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(name).center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(name).center());
      }
      QVERIFY2(!editingCell(table), qPrintable(how));
      // F2 says why nothing can be typed.
      if (how == QStringLiteral("F2")) {
        QCOMPARE(windows_->errors().beeps(), 1);
        QTRY_COMPARE(
            QToolTip::text(),
            QStringLiteral("Картотека открыта только для чтения: карты в ней не изменяются."));
      }
    }
    // Enter and the double-click opened the card instead.
    QCOMPARE(Form1->Year->maskedText(), QStringLiteral("06.08.2008"));
    QVERIFY(windows_->errors().messages().isEmpty());
  }

  // The count groups its digits, and the relation columns come right after
  // the name, where they are seen.
  void theCountGroupsDigitsAndRelationsSitAfterTheName() {
    {
      store::CardStore cards(*store::StoreUrl::parse(url_));
      QVERIFY(cards.open().ok());
      QVERIFY(cards.appendAll(std::vector<NatalCard>(1234, test::chartCard("06.08.2008", "12:30")))
                  .ok());
    }
    CardFileWindow* window = fmMain->cardFileWindow();
    QVERIFY(cardsRead(window));
    QVERIFY(window != nullptr);
    window->show();
    const auto* count = window->findChild<QLabel*>(QStringLiteral("Count"));
    QCOMPARE(count->text(), QStringLiteral("Карт: 1\u00A0234 из 1\u00A0234"));
    typeText(window->searchBox(), QStringLiteral("ничего"));
    QVERIFY(cardsRead(window));  // the card file searches and sorts beside the window
    QCOMPARE(count->text(), QStringLiteral("Карт: 0 из 1\u00A0234"));
    window->searchBox()->clear();
    QVERIFY(cardsRead(window));  // the card file searches and sorts beside the window

    QVERIFY(window->showRelationsOfRow(0));
    const QHeaderView* header = window->table()->horizontalHeader();
    const int name = header->visualIndex(cardTableColumn(CardColumn::Name));
    QCOMPARE(header->visualIndex(
                 window->cards()->relationColumn(CardTableModel::RelationColumn::AtoCard)),
             name + 1);
    QCOMPARE(header->visualIndex(
                 window->cards()->relationColumn(CardTableModel::RelationColumn::CardToA)),
             name + 2);
    // Another sign makes the columns anew; they stay where they are seen.
    window->relationSignBox()->setCurrentIndex(1);
    QCOMPARE(header->visualIndex(
                 window->cards()->relationColumn(CardTableModel::RelationColumn::AtoCard)),
             name + 1);
  }

  // A read of the card file runs beside the window: it says it is busy and
  // takes input meanwhile, and the cards are shown when they come.
  void aReadShowsItIsBusyAndTakesInputMeanwhile() {
    CardFileWindow* window = namedCard();
    QVERIFY(window != nullptr);
    const auto* count = window->findChild<QLabel*>(QStringLiteral("Count"));
    window->reload();
    QVERIFY(window->reading());
    QCOMPARE(count->text(), QStringLiteral("Чтение картотеки…"));
    typeText(window->searchBox(), QStringLiteral("анна"));  // input is taken at once
    QCOMPARE(window->searchBox()->text(), QStringLiteral("анна"));
    QVERIFY(cardsRead(window));
    QCOMPARE(count->text(), QStringLiteral("Карт: 1 из 1"));
  }

  // What another program saves, changes or deletes shows without F5, but
  // never under an open cell editor: the edit goes on, and the news after it.
  void changesMadeElsewhereShowWithoutF5ButNotUnderAnEdit() {
    CardFileWindow* window = namedCard();
    QVERIFY(window != nullptr);
    store::CardStore other(*store::StoreUrl::parse(url_));
    QVERIFY(other.open().ok());
    const qint64 added = other.append(test::chartCard("06.08.2008", "12:30")).value();
    QTRY_COMPARE_WITH_TIMEOUT(window->filter()->rowCount(), 2, 5000);
    QVERIFY(other.setText(added, CardColumn::Comment, QStringLiteral("клиент")).ok());
    const auto commentOf = [window](qint64 id) {
      for (int row = 0; row < window->cards()->rowCount(); ++row) {
        if (window->cards()->card(row).id == id) return window->cards()->card(row).comment;
      }
      return QStringLiteral("(no such card)");
    };
    QTRY_COMPARE_WITH_TIMEOUT(commentOf(added), QStringLiteral("клиент"), 5000);

    QTableView* table = window->table();
    int anna = 0;
    while (window->cards()
               ->card(window->filter()->mapToSource(window->filter()->index(anna, 0)).row())
               .id == added)
      ++anna;
    QVERIFY(bringToFront(window));
    table->setCurrentIndex(window->filter()->index(anna, cardTableColumn(CardColumn::Name)));
    table->setFocus();
    QTest::keyClick(table, Qt::Key_F2);
    QVERIFY(editingCell(table));
    QSignalSpy news(window->cardFile(), &store::CardFileWorker::changedElsewhere);
    QVERIFY(other.remove(added).ok());
    QVERIFY(news.wait(5000));
    // The window heard the same news, queued before the spy's.
    QCoreApplication::sendPostedEvents();
    QVERIFY(editingCell(table));
    QCOMPARE(window->filter()->rowCount(), 2);
    QWidget* editor = QApplication::focusWidget();
    typeText(editor, QStringLiteral("Мария"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(window->filter()->rowCount(), 1, 5000);
    QCOMPARE(summary(storedCards(url_)).size(), 1);
    QCOMPARE(storedCards(url_).at(0).name, QStringLiteral("Мария"));
  }

  // With a search typed, what other programs add or take away shows in the
  // total as well as in the cards found: "Карт: 1 из 3", then "из 2".
  void theTotalFollowsNewsFromElsewhereWhileASearchIsOn() {
    CardFileWindow* window = namedCard();
    QVERIFY(window != nullptr);
    auto* count = window->findChild<QLabel*>(QStringLiteral("Count"));
    QVERIFY(count != nullptr);
    window->searchBox()->setText(QStringLiteral("Анна"));
    QTRY_COMPARE(count->text(), QStringLiteral("Карт: 1 из 1"));
    store::CardStore other(*store::StoreUrl::parse(url_));
    QVERIFY(other.open().ok());
    const qint64 first = other.append(test::chartCard("06.08.2008", "12:30")).value();
    QVERIFY(other.append(test::chartCard("06.08.2008", "12:30")).ok());
    QTRY_COMPARE_WITH_TIMEOUT(count->text(), QStringLiteral("Карт: 1 из 3"), 5000);
    QVERIFY(other.remove(first).ok());
    QTRY_COMPARE_WITH_TIMEOUT(count->text(), QStringLiteral("Карт: 1 из 2"), 5000);
    QCOMPARE(window->filter()->rowCount(), 1);
  }

 private:
  static bool bringToFront(QWidget* window) {
    window->activateWindow();
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
  }

  // Types a name into the cell editor a save has opened, and Enter.
  void nameTheEditedCard(const QString& name) {
    QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr &&
                fmMain->cardFileWindow()->table()->isAncestorOf(QApplication::focusWidget()));
    QWidget* editor = QApplication::focusWidget();
    typeText(editor, name);
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(!editingCell(fmMain->cardFileWindow()->table()));
  }

  // One card, 06.08.2008 12:30, named "Анна" as a user names it after saving.
  CardFileWindow* namedCard() {
    enter(QStringLiteral("06082008"), QStringLiteral("1230"));
    fmMain->Button2Click();
    CardFileWindow* window = fmMain->cardFileWindow();
    if (!cardsRead(window) || !QTest::qWaitForWindowActive(window)) return nullptr;
    nameTheEditedCard(QStringLiteral("Анна"));
    if (!QTest::qWaitFor([this] { return storedCards(url_).at(0).name == QStringLiteral("Анна"); }))
      return nullptr;
    return window;
  }

  QString url_;
  std::unique_ptr<WindowsOverACardFile> windows_;
};

ZENTARILE_GUI_TEST(CardFileEditTest)

}  // namespace
}  // namespace zentarile::gui

#include "CardFileEditTest.moc"
