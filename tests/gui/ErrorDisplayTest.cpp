#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "GuiTest.h"
#include "gui/ErrorDisplay.h"

namespace zentarile::gui {
namespace {

class ErrorDisplayTest : public QObject {
  Q_OBJECT

 private slots:
  void addsFullStopAfterCharactersAboveIt() {
    const struct {
      const char16_t* message;
      const char16_t* shown;
    } kCases[] = {
        {u"'31.02.2000' is not a valid date", u"'31.02.2000' is not a valid date."},
        {u"Ошибка", u"Ошибка."},           // Cyrillic letters are above "."
        {u"Done.", u"Done."},              // already ends in one
        {u"Stop!", u"Stop!"},              // "!" is below "."
        {u"(see above)", u"(see above)"},  // so is ")"
        {u"a/", u"a/."},                   // "/" is the first character above "."
        {u"", u""},                        // nothing to add to
    };
    for (const auto& c : kCases) {
      QCOMPARE(ErrorDisplay::withFullStop(QString::fromUtf16(c.message)),
               QString::fromUtf16(c.shown));
    }
  }

  void captureRecordsWhatWouldBeShown() {
    ErrorCapture capture;
    ErrorDisplay::showError(QStringLiteral("'24:00' is not a valid date"));
    ErrorDisplay::beep();
    QCOMPARE(capture.messages(), QStringList{QStringLiteral("'24:00' is not a valid date.")});
    QCOMPARE(capture.beeps(), 1);
  }

  void boxIsCaptionedZentarileWithErrorIconAndOk() {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QAbstractButton*> buttons;
    // The box is modal: read and close it from inside its own event loop.
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible()) return;
      poll.stop();
      title = box->windowTitle();
      text = box->text();
      icon = box->icon();
      buttons = box->buttons();
      box->button(QMessageBox::Ok)->click();
    });
    poll.start();
    // Should the box never be found, close it anyway, so the test fails
    // instead of hanging.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, [] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(w); box != nullptr && box->isVisible())
          box->reject();
      }
    });
    watchdog.start(5000);
    ErrorDisplay::showError(
        QStringLiteral("Invalid input value.  Use escape key to abandon changes"));
    QCOMPARE(title, QStringLiteral("Zentarile"));
    QCOMPARE(text, QStringLiteral("Invalid input value.  Use escape key to abandon changes."));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons.size(), 1);
  }
};

ZENTARILE_GUI_TEST(ErrorDisplayTest)

}  // namespace
}  // namespace zentarile::gui

#include "ErrorDisplayTest.moc"
