// The program by keyboard alone, as a person who uses no mouse goes through
// it: a birth typed with its place, the chart, the card saved with a name,
// found again in "Картотека" and reopened.
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "CardFileSupport.h"
#include "GuiTest.h"
#include "gui/CardFileWindow.h"
#include "gui/MaskedEdit.h"
#include "gui/PlacePicker.h"
#include "gui/TForm1.h"
#include "gui/TfmMain.h"

namespace zentarile::gui {
namespace {

using namespace Qt::StringLiterals;

// Where the keys go: the focused control, or the active window itself.
QWidget* focus() {
  QWidget* w = QApplication::focusWidget();
  return w != nullptr ? w : QApplication::activeWindow();
}

// A key as the keyboard gives it: to the active window, whose shortcuts,
// focused control or open list take it.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(QApplication::activeWindow()->windowHandle(), key, modifiers);
}

class KeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    windows_ = std::make_unique<WindowsOverACardFile>();
    QVERIFY(windows_->ok());
  }

  void cleanup() { windows_.reset(); }

  void aBirthWithItsPlaceFromTypingToTheReopenedCard() {
    // The window opens in the date; Tab visits the reference list, "Ввод",
    // the advice and then the time, then the place of birth.
    QCOMPARE(focus(), static_cast<QWidget*>(Form1->Year));
    QTest::keyClicks(focus(), QStringLiteral("01071985"));
    for (int i = 0; i < 4; ++i) press(Qt::Key_Tab);
    QCOMPARE(focus(), static_cast<QWidget*>(Form1->Hours));
    QTest::keyClicks(focus(), QStringLiteral("1230"));
    press(Qt::Key_Tab);
    QVERIFY(Form1->BirthZone->isAncestorOf(focus()) || focus() == Form1->BirthZone);
    typeText(focus(), QStringLiteral("моск"));
    QAbstractItemView* suggestions = Form1->BirthZone->completer()->popup();
    QTRY_VERIFY(suggestions->isVisible());
    // Down to the first place found, Enter: the place taken and the chart drawn up.
    QTest::keyClick(suggestions, Qt::Key_Down);
    QTest::keyClick(suggestions, Qt::Key_Return);
    QVERIFY(QTest::qWaitForWindowActive(fmMain));
    QCOMPARE(Form1->birthZone(), QStringLiteral("Europe/Moscow"));
    QVERIFY2(
        fmMain->ShownBirth->text().startsWith(QStringLiteral("01.07.1985 12:30, Europe/Moscow")),
        qPrintable(fmMain->ShownBirth->text()));
    QCOMPARE(fmMain->Edit9->text(), QStringLiteral("Коза"));  // 11:30 after summer time

    // Ctrl+S saves it and opens its name for typing; Enter ends the name.
    // (A shortcut clicks its button a moment later, as a click would look.)
    press(Qt::Key_S, Qt::ControlModifier);
    CardFileWindow* cards = fmMain->cardFileWindow();
    QVERIFY(cards != nullptr);
    QTRY_VERIFY(cards->isActiveWindow());
    QTRY_VERIFY(editingCell(cards->table()));
    typeText(focus(), QStringLiteral("Анна"));
    press(Qt::Key_Return);
    QTRY_COMPARE(storedCards(windows_->url()).size(), std::size_t{1});
    QCOMPARE(storedCards(windows_->url()).front().name, QStringLiteral("Анна"));
    // A second card, so that the search has something to leave out.
    QVERIFY(activate(fmMain));
    press(Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY(cards->isActiveWindow());
    QTRY_VERIFY(editingCell(cards->table()));
    typeText(focus(), QStringLiteral("Борис"));
    press(Qt::Key_Return);
    QTRY_COMPARE(storedCards(windows_->url()).size(), std::size_t{2});

    // Ctrl+F, the name, Enter: on the card found, in the table.
    press(Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(focus(), static_cast<QWidget*>(cards->searchBox()));
    typeText(focus(), QStringLiteral("анна"));
    press(Qt::Key_Return);
    QTRY_COMPARE(focus(), static_cast<QWidget*>(cards->table()));
    QCOMPARE(cards->table()->currentIndex().row(), 0);
    QCOMPARE(cards->table()->model()->rowCount(), 1);
    // Tab leaves the table and Shift+Tab comes back, not cell by cell.
    const QModelIndex on = cards->table()->currentIndex();
    press(Qt::Key_Tab);
    QVERIFY(focus() != cards->table() && !cards->table()->isAncestorOf(focus()));
    press(Qt::Key_Backtab);
    QCOMPARE(focus(), static_cast<QWidget*>(cards->table()));
    QCOMPARE(cards->table()->currentIndex(), on);
    // Arrows move within it.
    press(Qt::Key_Right);
    QCOMPARE(cards->table()->currentIndex().column(), on.column() + 1);

    // Enter reopens the card, whatever the cell: the chart of Анна's birth.
    Form1->Year->setMaskedText(QStringLiteral("15.03.1985"));
    press(Qt::Key_Return);
    QVERIFY(QTest::qWaitForWindowActive(fmMain));
    QCOMPARE(Form1->Year->maskedText(), QStringLiteral("01.07.1985"));
    QCOMPARE(Form1->birthZone(), QStringLiteral("Europe/Moscow"));
    QVERIFY2(fmMain->ShownBirth->text().startsWith(
                 QStringLiteral("01.07.1985 12:30, Europe/Moscow — Анна")),
             qPrintable(fmMain->ShownBirth->text()));
    QVERIFY(windows_->errors().messages().isEmpty());
  }

  // Tab goes through "Картотека" as the eye reads it, top to bottom and
  // left to right: once the fault was the buttons before the search box
  // and "Отношения" before the table.
  void tabGoesThroughTheCardFileInTheOrderItIsRead() {
    CardFileWindow* cards =
        windows_->savedChart(QStringLiteral("06082008"), QStringLiteral("1230"));
    QVERIFY(cards != nullptr);
    press(Qt::Key_F, Qt::ControlModifier);
    QStringList visited;
    for (int i = 0; i < 8; ++i) {
      press(Qt::Key_Tab);
      visited << focus()->objectName();
    }
    // "Сравнить" waits for two cards chosen: off, and passed by.
    QCOMPARE(visited, (QStringList{u"Table"_s, u"Open"_s, u"Relations"_s, u"Delete"_s, u"Export"_s,
                                   u"PrintSheet"_s, u"ExportSheet"_s, u"Search"_s}));
    // With the relations shown, their sign comes between the search and the table.
    QVERIFY(cards->showRelationsOfRow(0));
    cards->searchBox()->setFocus();
    press(Qt::Key_Tab);
    QCOMPARE(focus(), static_cast<QWidget*>(cards->relationSignBox()));
    press(Qt::Key_Tab);
    QCOMPARE(focus()->objectName(), u"HideRelations"_s);
    press(Qt::Key_Tab);
    QCOMPARE(focus(), static_cast<QWidget*>(cards->table()));
  }

  // Enter in the search box with nothing found stays there, with a beep.
  void enterInTheSearchWithNothingFoundStaysThere() {
    CardFileWindow* cards =
        windows_->savedChart(QStringLiteral("06082008"), QStringLiteral("1230"));
    QVERIFY(cards != nullptr);
    press(Qt::Key_F, Qt::ControlModifier);
    typeText(focus(), QStringLiteral("нет такой"));
    QVERIFY(cardsRead(cards));
    press(Qt::Key_Return);
    QCOMPARE(focus(), static_cast<QWidget*>(cards->searchBox()));
    QCOMPARE(windows_->errors().beeps(), 1);
  }

  // The place of birth's lists show each whole line: a city and its country
  // are not cut off at the box's edge.
  void theListsOfPlacesAreWideEnoughForTheirLines() {
    PlacePicker* picker = Form1->BirthZone;
    picker->setFocus();
    typeText(picker->lineEdit(), QStringLiteral("new y"));
    QAbstractItemView* suggestions = picker->completer()->popup();
    QTRY_VERIFY(suggestions->isVisible());
    const auto linesWhole = [](QAbstractItemView* list, const char* which) {
      // The viewport is what is left beside the scroll bar.
      const int room = list->viewport()->width();
      QVERIFY2(list->model()->rowCount() > 0, which);
      for (int r = 0; r < list->model()->rowCount(); ++r) {
        const QString line = list->model()->index(r, 0).data().toString();
        QVERIFY2(list->fontMetrics().horizontalAdvance(line) < room,
                 qPrintable(QStringLiteral("%1: «%2» needs %3 px of %4")
                                .arg(QLatin1String(which), line)
                                .arg(list->fontMetrics().horizontalAdvance(line))
                                .arg(room)));
      }
    };
    QVERIFY(suggestions->model()->index(0, 0).data().toString().startsWith(
        QStringLiteral("America/New_York — ")));
    QVERIFY(suggestions->width() > picker->width());
    linesWhole(suggestions, "the search's list");
    QTest::keyClick(suggestions, Qt::Key_Escape);
    picker->showPopup();
    QTRY_VERIFY(picker->view()->isVisible());
    linesWhole(picker->view(), "the whole list");
    picker->hidePopup();
  }

 private:
  std::unique_ptr<WindowsOverACardFile> windows_;
};

ZENTARILE_GUI_TEST(KeyboardTest)

}  // namespace
}  // namespace zentarile::gui

#include "KeyboardTest.moc"
