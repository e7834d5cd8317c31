// Two people in the windows: the relations of one card of "Картотека" to
// every other, two selected cards compared, and the chart window's
// "Сравнить…" against a card chosen from the card file.
#include <QAction>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>

#include "CardFileSupport.h"
#include "GuiTest.h"
#include "core/Chart.h"
#include "core/DateTimeText.h"
#include "gui/CardChoiceDialog.h"
#include "gui/CardFileWindow.h"
#include "gui/CardFilterModel.h"
#include "gui/CardTableModel.h"
#include "gui/ComparisonWindow.h"
#include "gui/TfmMain.h"
#include "lang/ChartTranslation.h"
#include "store/CardFileWorker.h"
#include "store/CardStore.h"
#include "store/NatalCard.h"
#include "support/ChartCard.h"

namespace zentarile::gui {
namespace {

using store::CardColumn;
using RelationColumn = CardTableModel::RelationColumn;

store::NatalCard cardOf(const char* name, const char* date, const char* time) {
  store::NatalCard card = test::chartCard(date, time);
  card.name = QString::fromUtf8(name);
  return card;
}

QString cellText(const QAbstractItemModel* model, int row, int column) {
  return model->index(row, column).data().toString();
}

// The worked pair: A 06.08.2008 12:30, B 15.03.1985 09:05; sign by sign A's
// relation to B and back, as compareCharts() gives them.
const struct {
  FieldId sign;
  const char* aToB;
  const char* bToA;
} kWorkedPair[] = {
    {FieldId::Year, "Шут+", "Шут-"},
    {FieldId::Month, "Вектор", "Вн.Вектор"},  // a pair of the ring
    {FieldId::Day, "Шут+", "Шут-"},
    {FieldId::Hour, "Рыцарь+", "Рыцарь-"},
};

class TwoPeopleTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    windows_ = std::make_unique<WindowsOverACardFile>();
    QVERIFY(windows_->ok());
  }

  void cleanup() { windows_.reset(); }

  // The model alone: a card without birth data among them, cards added and
  // removed while relations are shown.
  void modelRelatesTheChosenCardToEveryOther() {
    store::NatalCard stored = cardOf("Без даты", "01.01.2000", "10:00");
    stored.birthDate = stored.birthTime = QString();  // as a fifteen-column table gives it
    CardTableModel model(nullptr);
    model.setCards(
        {cardOf("Анна", "06.08.2008", "12:30"), stored, cardOf("Борис", "15.03.1985", "09:05")});
    // Newest first: Борис 0, Без даты 1, Анна 2.
    const int storedColumns = model.columnCount();
    QCOMPARE(model.relationColumn(RelationColumn::AtoCard), -1);
    QVERIFY(!model.showRelations(1, FieldId::Year));  // no birth data, no chart to relate
    QVERIFY(!model.relationsShown());

    QVERIFY(model.showRelations(2, FieldId::Month));
    QCOMPARE(model.columnCount(), storedColumns + 2);
    const int ab = model.relationColumn(RelationColumn::AtoCard);
    const int ba = model.relationColumn(RelationColumn::CardToA);
    QCOMPARE(model.headerData(ab, Qt::Horizontal).toString(), QStringLiteral("Месяц: A → карта"));
    QCOMPARE(model.headerData(ba, Qt::Horizontal).toString(), QStringLiteral("Месяц: карта → A"));
    QCOMPARE(cellText(&model, 0, ab), QStringLiteral("Вектор"));
    QCOMPARE(cellText(&model, 0, ba), QStringLiteral("Вн.Вектор"));
    QCOMPARE(cellText(&model, 1, ab), QString());  // no birth data
    QCOMPARE(cellText(&model, 2, ab), QString());  // A itself
    QVERIFY(model.index(2, 0).data(Qt::FontRole).value<QFont>().bold());
    QVERIFY(!model.index(0, ab).data(Qt::FontRole).isValid());
    QVERIFY(model.searchText(0).contains(QStringLiteral("вн.вектор")));

    // A card saved meanwhile is related at once; A's row moves down with it.
    model.prependCard(cardOf("Вера", "15.03.1985", "09:05"));
    QCOMPARE(model.chosenRow(), 3);
    QCOMPARE(cellText(&model, 0, ba), QStringLiteral("Вн.Вектор"));
    model.removeCardAt(0);
    QCOMPARE(model.chosenRow(), 2);
    // Read again: A is found by its key.
    std::vector<store::NatalCard> again = {cardOf("Анна", "06.08.2008", "12:30"),
                                           cardOf("Борис", "15.03.1985", "09:05")};
    again[0].id = 7;
    model.removeCardAt(2);  // A gone: nothing to relate to
    QVERIFY(!model.relationsShown());
    QCOMPARE(model.columnCount(), storedColumns);
    QVERIFY(!model.searchText(0).contains(QStringLiteral("вектор")));
    model.setCards(again);
    QVERIFY(model.showRelations(1, FieldId::Year));
    again[1].id = 8;
    std::swap(again[0], again[1]);  // the card file reads them in another order
    model.setCards(again);
    QCOMPARE(model.card(model.chosenRow()).id, 7);
    QCOMPARE(cellText(&model, 1 - model.chosenRow(), ab), QStringLiteral("Шут+"));
  }

  void relationsShowEverySignAndAreSearched() {
    CardFileWindow* window = saveThree();
    QVERIFY(window != nullptr);
    QTableView* table = window->table();
    const QAbstractItemModel* rows = table->model();
    const int storedColumns = rows->columnCount();
    auto* relations = window->findChild<QPushButton*>(QStringLiteral("Relations"));
    QVERIFY(relations != nullptr);
    QCOMPARE(relations->text(), QStringLiteral("О&тношения"));

    // Newest first: Вера (01.01.2000 00:00) 0, Борис 1, Анна 2.
    table->selectRow(2);
    QVERIFY(relations->isEnabled());
    QTest::mouseClick(relations, Qt::LeftButton);
    QCOMPARE(rows->columnCount(), storedColumns + 2);
    const int ab = window->cards()->relationColumn(RelationColumn::AtoCard);
    const int ba = window->cards()->relationColumn(RelationColumn::CardToA);
    QVERIFY(window->relationSignBox()->isVisible());
    QCOMPARE(window->relationSignBox()->currentText(), QStringLiteral("Год"));  // by default
    QCOMPARE(window->relationPerson()->text(), QStringLiteral("A: Анна, 06.08.2008 12:30"));
    QVERIFY(rows->index(2, 0).data(Qt::FontRole).value<QFont>().bold());  // A stays marked
    QCOMPARE(table->currentIndex().row(), 2);
    QVERIFY(table->columnWidth(ab) > 0);

    for (const auto& sign : kWorkedPair) {
      window->relationSignBox()->setCurrentText(
          lang::translateChartText(chartField(sign.sign).label));
      QCOMPARE(cellText(rows, 1, ab), QString::fromUtf8(sign.aToB));
      QCOMPARE(cellText(rows, 1, ba), QString::fromUtf8(sign.bToA));
      QCOMPARE(cellText(rows, 2, ab), QString());  // A has no relation to itself
      QCOMPARE(table->currentIndex().row(), 2);    // the user's place kept
    }
    // Вера's hour is undetermined: so is the hour relation, both ways.
    QCOMPARE(cellText(rows, 0, ab), QStringLiteral("Не определен"));
    QCOMPARE(cellText(rows, 0, ba), QStringLiteral("Не определен"));

    // The search covers the new columns while they are shown; no stored
    // column of the three holds this text.
    window->relationSignBox()->setCurrentText(QStringLiteral("Месяц"));
    window->searchBox()->setText(QStringLiteral("вн.вектор"));
    QVERIFY(QTest::qWaitFor([window] { return !window->reading(); }));  // the card file searches
    QCOMPARE(rows->rowCount(), 1);
    QCOMPARE(cellText(rows, 0, cardTableColumn(CardColumn::Name)), QStringLiteral("Борис"));
    window->searchBox()->clear();

    // A header click sorts by a relation column as by any other; hiding the
    // columns then ends that sort.
    window->relationSignBox()->setCurrentText(QStringLiteral("Год"));
    table->sortByColumn(ab, Qt::AscendingOrder);
    QVERIFY(QTest::qWaitFor([window] { return !window->reading(); }));  // and sorts
    QStringList sorted;
    for (int row = 0; row < rows->rowCount(); ++row) sorted << cellText(rows, row, ab);
    QStringList expected = sorted;
    std::stable_sort(expected.begin(), expected.end(), [](const QString& a, const QString& b) {
      return foldForSearch(a) < foldForSearch(b);
    });
    QCOMPARE(sorted, expected);

    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("HideRelations")),
                      Qt::LeftButton);
    QCOMPARE(rows->rowCount(), 3);
    QCOMPARE(rows->columnCount(), storedColumns);
    QVERIFY(!window->relationSignBox()->isVisible());
    window->searchBox()->setText(QStringLiteral("вн.вектор"));
    QVERIFY(QTest::qWaitFor([window] { return !window->reading(); }));  // the card file searches
    QCOMPARE(rows->rowCount(), 0);
    QVERIFY(windows_->errors().messages().isEmpty());
  }

  void twoSelectedCardsAreCompared() {
    CardFileWindow* window = saveThree();
    QVERIFY(window != nullptr);
    QTableView* table = window->table();
    QVERIFY(table->contextMenuPolicy() == Qt::ActionsContextMenu);
    QVERIFY(table->actions().contains(window->relationsAction()));
    QVERIFY(table->actions().contains(window->compareAction()));
    QCOMPARE(window->compareAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));

    const auto click = [table](int row, Qt::KeyboardModifiers keys) {
      const QModelIndex at = table->model()->index(row, cardTableColumn(CardColumn::Zodiak));
      QTest::mouseClick(table->viewport(), Qt::LeftButton, keys, table->visualRect(at).center());
    };
    click(2, {});
    QVERIFY(!window->compareAction()->isEnabled());  // one card: nothing to compare with
    click(1, Qt::ControlModifier);
    QCOMPARE(window->selectedViewRows(), (QList<int>{1, 2}));
    QVERIFY(window->compareAction()->isEnabled());
    QVERIFY(!window->relationsAction()->isEnabled());
    QVERIFY(activate(window));
    QTest::keyClick(window->windowHandle(), Qt::Key_R, Qt::ControlModifier);

    QTRY_COMPARE(window->findChildren<ComparisonWindow*>().size(), 1);
    const auto compared = window->findChildren<ComparisonWindow*>();
    ComparisonWindow* pair = compared.front();
    QVERIFY(pair->isVisible());
    // The upper row is A.
    QCOMPARE(pair->PersonA->text(), QStringLiteral("A: Борис 15.03.1985 09:05"));
    QCOMPARE(pair->PersonB->text(), QStringLiteral("B: Анна 06.08.2008 12:30"));
    QCOMPARE(pair->cell(FieldId::Month, ComparisonWindow::Column::AtoB)->text(),
             QStringLiteral("Вн.Вектор"));

    // Three selected (Shift-click): again nothing to compare.
    click(0, Qt::ShiftModifier);
    QCOMPARE(window->selectedViewRows().size(), 3);
    QVERIFY(!window->compareAction()->isEnabled());
    // Enter still opens the current row, whatever else is selected.
    QTest::keyClick(table, Qt::Key_Return);
    QCOMPARE(fmMain->Edit3->text(), QStringLiteral("Козерог"));  // Вера, 01.01.2000
  }

  void chartWindowComparesWithAChosenCard() {
    QVERIFY(saveThree() != nullptr);
    enter(QStringLiteral("06082008"), QStringLiteral("1230"));
    QVERIFY(QTest::qWaitForWindowActive(fmMain));
    QCOMPARE(fmMain->CompareButton->text(), QStringLiteral("Сравнить…"));
    // It stands in free space, clear of every other control.
    QVERIFY(fmMain->rect().contains(fmMain->CompareButton->geometry()));
    for (QWidget* other : fmMain->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (other == fmMain->CompareButton || !other->isVisible() || other->isWindow()) continue;
      QVERIFY2(!fmMain->CompareButton->geometry().intersects(other->geometry()),
               qPrintable(other->objectName()));
    }
    {
      CardChoiceAnswers answers;  // cancelled
      QTest::mouseClick(fmMain->CompareButton, Qt::LeftButton);
      QCOMPARE(answers.asked, 1);
      QVERIFY(fmMain->findChildren<ComparisonWindow*>().isEmpty());
    }
    CardChoiceAnswers answers;
    int offered = 0;
    answers.answer = [&offered](CardChoiceDialog& dialog) {
      // The card file answers beside the dialog.
      QVERIFY(QTest::qWaitFor([&dialog] { return !dialog.reading(); }));
      offered = dialog.table()->model()->rowCount();
      dialog.searchBox()->setText(QStringLiteral("борис"));
      QTest::keyClick(dialog.table(), Qt::Key_Return);  // not until the search has its rows
      QVERIFY(!dialog.chosen());
      QVERIFY(QTest::qWaitFor([&dialog] { return !dialog.reading(); }));
      QTest::keyClick(dialog.table(), Qt::Key_Return);
    };
    QTest::mouseClick(fmMain->CompareButton, Qt::LeftButton);
    QCOMPARE(offered, 3);
    const auto compared = fmMain->findChildren<ComparisonWindow*>();
    QCOMPARE(compared.size(), 1);
    // The chart on screen is A.
    QCOMPARE(compared.front()->PersonA->text(), QStringLiteral("A: 06.08.2008 12:30"));
    QCOMPARE(compared.front()->PersonB->text(), QStringLiteral("B: Борис 15.03.1985 09:05"));
    for (const auto& sign : kWorkedPair) {
      QCOMPARE(compared.front()->cell(sign.sign, ComparisonWindow::Column::AtoB)->text(),
               QString::fromUtf8(sign.aToB));
    }
    QVERIFY(windows_->errors().messages().isEmpty());
  }

  void choiceDialogOffersOnlyCardsWithBirthData() {
    store::NatalCard stored = cardOf("Без даты", "01.01.2000", "10:00");
    stored.birthDate = stored.birthTime = QString();  // as a fifteen-column table gives it
    const QString url = QStringLiteral("sqlite:") + windows_->filePath("choice.sqlite");
    store::CardFileWorker cards(*store::StoreUrl::parse(url));
    QVERIFY(cards.open(store::OpenMode::MayCreateFile));
    for (const store::NatalCard& card : {cardOf("Анна", "06.08.2008", "12:30"), stored}) {
      QVERIFY(cards.call<qint64>([card](store::CardStore& s) { return s.append(card); }));
    }
    CardChoiceDialog dialog(&cards, QStringLiteral("t"));
    QVERIFY(QTest::qWaitFor([&dialog] { return !dialog.reading(); }));
    QCOMPARE(dialog.table()->model()->rowCount(), 1);
    QVERIFY(dialog.chooseButton()->isEnabled());  // the first row is ready for Enter
    // Nothing in the table is changed here, the owner's tick included.
    const QModelIndex owner = dialog.table()->model()->index(0, cardTableColumn(CardColumn::Owner));
    QVERIFY(!(owner.flags() & (Qt::ItemIsUserCheckable | Qt::ItemIsEditable)));
    dialog.searchBox()->setText(QStringLiteral("никого"));
    QVERIFY(QTest::qWaitFor([&dialog] { return !dialog.reading(); }));
    QVERIFY(!dialog.chooseButton()->isEnabled());
    QTest::mouseClick(dialog.chooseButton(), Qt::LeftButton);
    QVERIFY(!dialog.chosen());
    dialog.searchBox()->clear();
    QVERIFY(QTest::qWaitFor([&dialog] { return !dialog.reading(); }));
    QTest::mouseClick(dialog.chooseButton(), Qt::LeftButton);
    QCOMPARE(dialog.chosen()->name, QStringLiteral("Анна"));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
  }

 private:
  // Анна (06.08.2008 12:30), Борис (15.03.1985 09:05) and Вера (01.01.2000,
  // hour undetermined) saved in that order; the card-file window showing them.
  CardFileWindow* saveThree() {
    {
      store::CardStore cards(*store::StoreUrl::parse(QStringLiteral("sqlite:") +
                                                     windows_->filePath("natal_cards.sqlite")));
      if (!cards.open(store::OpenMode::MayCreateFile)) return nullptr;
      for (const store::NatalCard& card :
           {cardOf("Анна", "06.08.2008", "12:30"), cardOf("Борис", "15.03.1985", "09:05"),
            cardOf("Вера", "01.01.2000", "00:00")}) {
        if (!cards.append(card)) return nullptr;
      }
    }
    CardFileWindow* window = fmMain->cardFileWindow();
    if (!cardsRead(window)) return nullptr;
    window->show();
    return window;
  }

  std::unique_ptr<WindowsOverACardFile> windows_;
};

ZENTARILE_GUI_TEST(TwoPeopleTest)

}  // namespace
}  // namespace zentarile::gui

#include "TwoPeopleTest.moc"
