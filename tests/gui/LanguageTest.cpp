// The windows in either language: under English no Russian is left in any
// text a window shows; under Russian every caption is the designed one.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTextBrowser>
#include <QTimer>

#include "CardFileSupport.h"
#include "GuiTest.h"
#include "gui/CardFileWindow.h"
#include "gui/HelpWindow.h"
#include "gui/MaskedEdit.h"
#include "gui/TForm1.h"
#include "gui/TfmMain.h"
#include "lang/Language.h"

namespace zentarile::gui {
namespace {

// Every text a widget shows or offers, each named by where it was found.
QStringList shownTexts(const QWidget* w) {
  const QString at = w->metaObject()->className() + QStringLiteral(" ") + w->objectName() + ": ";
  QStringList texts;
  auto add = [&](const QString& what, const QString& text) {
    if (!text.isEmpty()) texts << at + what + " '" + text + "'";
  };
  if (w->isWindow()) add("title", w->windowTitle());
  add("tooltip", w->toolTip());
  add("status tip", w->statusTip());
  add("what's this", w->whatsThis());
  for (const char* property : {"text", "placeholderText", "title"}) {
    const QVariant value = w->property(property);
    if (value.canConvert<QString>()) add(property, value.toString());
  }
  if (const auto* memo = qobject_cast<const QPlainTextEdit*>(w)) add("lines", memo->toPlainText());
  if (const auto* browser = qobject_cast<const QTextBrowser*>(w))
    add("page", browser->toPlainText());
  for (const QAction* action : w->actions()) add("action", action->text());
  if (const auto* view = qobject_cast<const QAbstractItemView*>(w)) {
    const QAbstractItemModel* model = view->model();
    for (int c = 0; model && c < model->columnCount(); ++c) {
      add("header", model->headerData(c, Qt::Horizontal).toString());
      for (int r = 0; r < model->rowCount(); ++r) add("cell", model->index(r, c).data().toString());
    }
  }
  return texts;
}

// The texts of the context menu `field` opens, read while it is open.
QStringList contextMenuTexts(QWidget* field) {
  QStringList texts;
  QTimer::singleShot(0, [&texts] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      for (const QAction* a : menu->actions()) texts << a->text();
      menu->close();
    }
  });
  QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(2, 2),
                          field->mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(field, &event);
  return texts;
}

class LanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { lang::installLanguage(*qApp, lang::Language::Russian, nullptr); }

  void englishLeavesNoRussianInAnyWindow() {
    QString error;
    QVERIFY2(lang::installLanguage(*qApp, lang::Language::English, &error), qPrintable(error));
    WindowsOverACardFile app;
    QVERIFY(app.ok());
    // Two charts saved, one with a known hour and one without, so that the
    // card file shows every kind of chart text the card file holds.
    for (const char* time : {"12:30", "00:00"}) {
      Form1->Year->setMaskedText(QStringLiteral("06.08.2008"));
      Form1->Hours->setMaskedText(QString::fromLatin1(time));
      Form1->time_changed();
      fmMain->Button2Click();
    }
    QVERIFY(fmMain->isVisible());
    CardFileWindow* cards = fmMain->cardFileWindow();
    QVERIFY(cardsRead(cards));
    QVERIFY(cards != nullptr && cards->isVisible());
    QCOMPARE(cards->table()->model()->rowCount(), 2);
    cards->deleteRow(0);       // the question only: the answer is no
    QVERIFY(activate(Form1));  // F1 is the birth-data window's own key
    Form1->Year->setFocus();
    QTest::keyClick(Form1->Year, Qt::Key_F1);
    QVERIFY(Form1->helpWindow() != nullptr && Form1->helpWindow()->isVisible());

    static const QRegularExpression kCyrillic(QStringLiteral("\\p{Cyrillic}"));
    QStringList russian;
    int seen = 0;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
      QList<const QWidget*> widgets{window};
      for (const QWidget* child : window->findChildren<const QWidget*>()) widgets << child;
      for (const QWidget* w : widgets) {
        for (const QString& text : shownTexts(w)) {
          ++seen;
          if (text.contains(kCyrillic)) russian << text;
        }
      }
    }
    for (const QString& text :
         contextMenuTexts(Form1->Year) + app.errors().questions() + app.errors().messages()) {
      ++seen;
      if (text.contains(kCyrillic)) russian << text;
    }
    QVERIFY2(russian.isEmpty(), qPrintable(russian.join('\n')));
    // The walk saw the windows, not an empty screen.
    QVERIFY(seen > 100);
    QCOMPARE(Form1->windowTitle(), QStringLiteral("Virant chart"));
    QCOMPARE(fmMain->Edit1->text(), QStringLiteral("Monkey"));
    QCOMPARE(app.errors().questions().size(), 1);
    const QStringList menu = contextMenuTexts(Form1->Year);
    for (const char* item : {"Copy", "Paste", "Select all"}) QVERIFY2(menu.contains(item), item);
  }

  void englishNeverReachesTheCardFile() {
    QVERIFY(lang::installLanguage(*qApp, lang::Language::English, nullptr));
    StartedWindows app;
    QVERIFY(app.ok());
    Form1->Year->setMaskedText(QStringLiteral("06.08.2008"));
    Form1->Hours->setMaskedText(QStringLiteral("12:30"));
    Form1->time_changed();
    // The window shows English; the card members keep what the card file stores.
    QCOMPARE(fmMain->Edit2->text(), QStringLiteral("Rat"));
    QCOMPARE(fmMain->cardYear, QStringLiteral("Крыса"));
    QCOMPARE(fmMain->cardAccept, QStringLiteral("Вектор"));
    QCOMPARE(fmMain->cardZodiak, QStringLiteral("Лев"));
  }

  // The birth-data window's own refusals, told apart by their kind, come in
  // the window's language with the dates of the range put in.
  void birthRefusalsSpeakTheWindowsLanguage() {
    QVERIFY(lang::installLanguage(*qApp, lang::Language::English, nullptr));
    const struct {
      const char* date;
      bool oldStyle;
      const char* message;
    } kCases[] = {
        {"01.02.1918", true,
         "old style applies from 05.10.1582 to 31.01.1918: Russia used the new style from "
         "14.02.1918."},
        {"04.10.1582", true,
         "old style applies from 05.10.1582: an earlier date needs no mark, the chart reads it as "
         "Julian already."},
        // The class library's words, the same in either language.
        {"31.02.2000", false, "'31.02.2000' is not a valid date and time."},
    };
    for (const auto& c : kCases) {
      ErrorCapture errors;
      TForm1 form;
      form.OldStyle->setChecked(c.oldStyle);
      form.Year->setMaskedText(QString::fromLatin1(c.date));
      form.time_changed();
      QCOMPARE(errors.messages(), QStringList{QString::fromUtf8(c.message)});
    }
  }

  void russianShowsEveryDesignedCaption() {
    // Through the same start as the program, Qt's own Russian included.
    QVERIFY(lang::installLanguage(*qApp, lang::Language::Russian, nullptr));
    StartedWindows app;
    QVERIFY(app.ok());
    const struct {
      QWidget* window;
      const char* name;
      const char* caption;
    } kCases[] = {
        {Form1, "Button1", "Ввод"},
        {Form1, "Label3", "Дата рождения"},
        {Form1, "Label9", "Время"},
        {Form1, "Label4", "Часы по СГ"},
        {fmMain, "Label3", "Год "},    // trailing space kept
        {fmMain, "Label6", "Месяц "},  // trailing space kept
        {fmMain, "Label5", "Зодиак"},
        {fmMain, "Label2", "День :"},  // the space before the colon kept
        {fmMain, "Label12", "Час"},
        {fmMain, "Label13", "Ваши роли в социуме"},
        {fmMain, "Label7", "Аверс"},
        {fmMain, "Label1", "Синхрон"},
        {fmMain, "Label4", "Акцепт"},
        {fmMain, "Label9", "Ваши личностные роли"},
        {fmMain, "Label8", "Реверс"},
        {fmMain, "Label10", "Cтрес-реактивность"},  // a Latin C first
        {fmMain, "Label11", "Позиционирование"},
    };
    for (const auto& c : kCases) {
      const auto* w = c.window->findChild<QWidget*>(QString::fromLatin1(c.name));
      QVERIFY2(w != nullptr, c.name);
      QCOMPARE(w->property("text").toString(), QString::fromUtf8(c.caption));
    }
    QCOMPARE(Form1->windowTitle(), QStringLiteral("Вирантная карта"));
    QCOMPARE(fmMain->windowTitle(), QStringLiteral("Вирантная карта"));
    QCOMPARE(Form1->Year->toolTip(), QStringLiteral("ДД ММ ГГГГ"));
    QCOMPARE(Form1->Hours->toolTip(), QStringLiteral("ввод не обязателен"));
    QCOMPARE(Form1->Memo1->toPlainText().split('\n').first(),
             QStringLiteral("Петух            6-8 "));
    QCOMPARE(Form1->Memo2->toPlainText().split('\n').last(), QStringLiteral("них  Вам присущ."));
  }
};

ZENTARILE_GUI_TEST(LanguageTest)

}  // namespace
}  // namespace zentarile::gui

#include "LanguageTest.moc"
