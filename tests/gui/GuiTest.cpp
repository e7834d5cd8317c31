#include "GuiTest.h"

#include <QApplication>
#include <QWidget>

#include "MaskedEdit.h"
#include "Startup.h"
#include "TForm1.h"

namespace zentarile::gui {

StartedWindows::StartedWindows() {
  ok_ = startZentarile() && QTest::qWaitForWindowActive(Form1);
}

StartedWindows::~StartedWindows() {
  destroyWindows();
}

void playKeys(QWidget* widget, const QString& script) {
  for (const QChar c : script) {
    switch (c.unicode()) {
      case u'^':
        QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
        break;
      case u'<':
        QTest::keyClick(widget, Qt::Key_Left);
        break;
      case u'>':
        QTest::keyClick(widget, Qt::Key_Right);
        break;
      case u'H':
        QTest::keyClick(widget, Qt::Key_Home);
        break;
      case u'B':
        QTest::keyClick(widget, Qt::Key_Backspace);
        break;
      case u'D':
        QTest::keyClick(widget, Qt::Key_Delete);
        break;
      case u'E':
        QTest::keyClick(widget, Qt::Key_Escape);
        break;
      case u'T':
        QTest::keyClick(widget, Qt::Key_Tab);
        break;
      default:
        QTest::keyClicks(widget, QString(c));
    }
  }
}

void retype(MaskedEdit* field, const QString& text) {
  field->setFocus(Qt::TabFocusReason);
  field->selectAll();
  QTest::keyClicks(field, text);
}

bool activate(QWidget* window) {
  window->activateWindow();
  return QTest::qWaitForWindowActive(window);
}

}  // namespace zentarile::gui
