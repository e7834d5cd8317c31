// What the card-file window tests share: typing as a user does, the card
// file as another program reads it, the table as the user sees it.
#pragma once

#include <QAbstractItemModel>
#include <QApplication>
#include <QHeaderView>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

#include "GuiTest.h"
#include "gui/CardFileWindow.h"
#include "gui/CardTableModel.h"
#include "gui/TfmMain.h"
#include "store/CardStore.h"

namespace zentarile::gui {

// Types any text, Cyrillic included, one key event per character.
inline void typeText(QWidget* widget, const QString& text) {
  for (const QChar c : text)
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), {});
}

// The cards as the card file holds them, read by a connection of its own.
inline std::vector<store::NatalCard> storedCards(const QString& url) {
  store::CardStore cards(*store::StoreUrl::parse(url));
  if (!cards.open()) return {};
  return cards.cards().value();
}

// A column's texts, top to bottom, as the table shows them.
inline QStringList columnTexts(const QTableView* table, store::CardColumn column) {
  QStringList texts;
  const QAbstractItemModel* rows = table->model();
  for (int r = 0; r < rows->rowCount(); ++r)
    texts << rows->index(r, cardTableColumn(column)).data().toString();
  return texts;
}

// True while a cell of the table is being edited: its editor has the focus.
inline bool editingCell(const QTableView* table) {
  QWidget* focus = QApplication::focusWidget();
  return focus != nullptr && focus != table && table->isAncestorOf(focus);
}

// Waits until the window shows what it has read from the card file.
[[nodiscard]] inline bool cardsRead(const CardFileWindow* window) {
  return window != nullptr && QTest::qWaitFor([window] { return !window->reading(); });
}

// Both windows as start-up makes them, saving to a card file of their own
// in a folder of their own, which goes with them.
class WindowsOverACardFile {
 public:
  WindowsOverACardFile()
      : url_(QStringLiteral("sqlite:") + dir_.filePath(QStringLiteral("natal_cards.sqlite"))) {
    if (windows_.ok()) fmMain->setCardFileUrl(url_);
  }
  bool ok() const { return dir_.isValid() && windows_.ok(); }
  const QString& url() const { return url_; }
  // A file in the card file's folder ("natal_cards.sqlite" is the card file).
  QString filePath(const QString& name) const { return dir_.filePath(name); }
  ErrorCapture& errors() { return windows_.errors(); }

  // Types a birth into the birth-data window ("06082008", "1230"), saves its
  // chart and gives "Картотека" once it shows the card, the card's name
  // left empty; nothing when any step did not come.
  CardFileWindow* savedChart(const QString& date, const QString& time) {
    enter(date, time);
    if (!QTest::qWaitForWindowActive(fmMain)) return nullptr;
    fmMain->Button2Click();
    CardFileWindow* window = fmMain->cardFileWindow();
    if (!cardsRead(window) || !QTest::qWaitFor([window] { return window->isActiveWindow(); }))
      return nullptr;
    // The name's editor the save opened, closed untouched.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    return window;
  }

 private:
  QTemporaryDir dir_;
  QString url_;
  StartedWindows windows_;
};

// Clicks a column's header, as a user sorting by it.
inline void clickHeader(QTableView* table, store::CardColumn column) {
  QHeaderView* header = table->horizontalHeader();
  const int section = cardTableColumn(column);
  table->scrollTo(table->model()->index(0, section));
  const QPoint at(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                  header->height() / 2);
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

}  // namespace zentarile::gui
