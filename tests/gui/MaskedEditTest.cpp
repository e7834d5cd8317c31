#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QVBoxLayout>

#include "GuiTest.h"
#include "gui/MaskedEdit.h"

namespace zentarile::gui {
namespace {

constexpr char16_t kDateMask[] = u"!99/99/0000;1;_";
constexpr char16_t kTimeMask[] = u"!90:00;1;_";
const QString kInvalidInput =
    QStringLiteral("Invalid input value.  Use escape key to abandon changes.");

// A masked field and a plain one after it, to leave the masked field for.
struct Form {
  QWidget window;
  MaskedEdit* field;
  QLineEdit* next;

  Form(const char16_t* mask, const QString& text) {
    field = new MaskedEdit(mask, text, &window);
    next = new QLineEdit(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(field);
    layout->addWidget(next);
    window.show();
  }
  bool ready() {
    if (!activate(&window)) return false;
    field->setFocus(Qt::TabFocusReason);
    return field->hasFocus();
  }
};

class MaskedEditTest : public QObject {
  Q_OBJECT

 private slots:
  void typingFollowsTheMask() {
    // Key scripts: "^" select all, "H" Home, ">" Right, "B" Backspace, "D" Delete.
    const struct {
      const char16_t* mask;
      const char16_t* initial;
      const char16_t* keys;
      const char16_t* shown;
      const char16_t* handedOver;
    } kCases[] = {
        {kDateMask, u"01.01.0001", u"^06082008", u"06.08.2008", u"06.08.2008"},
        // Optional day digits left blank hand over spaces.
        {kDateMask, u"01.01.0001", u"^  031985", u"__.03.1985", u"  .03.1985"},
        {kTimeMask, u"00:00", u"^ 905", u"_9:05", u" 9:05"},
        // Typed separators are skipped: the mask supplies its own.
        {kDateMask, u"01.01.0001", u"^06.08.2008", u"06.08.2008", u"06.08.2008"},
        // With the caret before a separator a digit lands after it.
        {kDateMask, u"01.01.0001", u"H>>1", u"01.11.0001", u"01.11.0001"},
        // Backspace after a separator blanks the digit before it; nothing shifts.
        {kDateMask, u"01.01.0001", u"H>>>B", u"0_.01.0001", u"0 .01.0001"},
        {kTimeMask, u"12:30", u"HD", u"_2:30", u" 2:30"},
        // Letters are ignored, and so is a space where a digit is required.
        {kTimeMask, u"00:00", u"^1a2b30", u"12:30", u"12:30"},
        {kTimeMask, u"00:00", u"^1 230", u"12:30", u"12:30"},
        // Nothing is typed past the last position.
        {kTimeMask, u"00:00", u"^123456", u"12:34", u"12:34"},
    };
    for (const auto& c : kCases) {
      Form form(c.mask, QString::fromUtf16(c.initial));
      QVERIFY(form.ready());
      playKeys(form.field, QString::fromUtf16(c.keys));
      QCOMPARE(form.field->text(), QString::fromUtf16(c.shown));
      QCOMPARE(form.field->maskedText(), QString::fromUtf16(c.handedOver));
    }
  }

  void escapeRestoresTheTextOnEntry() {
    ErrorCapture errors;
    Form form(kDateMask, QStringLiteral("01.01.0001"));
    QVERIFY(form.ready());
    playKeys(form.field, QStringLiteral("^06082008T"));  // a complete date, left
    QVERIFY(form.next->hasFocus());
    form.field->setFocus(Qt::TabFocusReason);
    playKeys(form.field, QStringLiteral("H1999E"));
    QCOMPARE(form.field->text(), QStringLiteral("06.08.2008"));  // as on entering, not initially
    QVERIFY(!form.field->isModified());
    QVERIFY(errors.messages().isEmpty());
  }

  void leavingWithABlankRequiredPositionIsRefused() {
    const struct {
      const char16_t* mask;
      const char16_t* keys;
      int caret;  // the first blank required position
    } kCases[] = {
        {kDateMask, u"^0608", 6},     // year missing
        {kDateMask, u"^0608201", 9},  // last year digit missing
        {kTimeMask, u"^12", 3},       // minutes missing
        {kTimeMask, u"^ ", 1},        // hour's required digit missing
    };
    for (const auto& c : kCases) {
      ErrorCapture errors;
      Form form(c.mask, QString());
      form.field->setMaskedText(c.mask == kDateMask ? QStringLiteral("01.01.0001")
                                                    : QStringLiteral("00:00"));
      QVERIFY(form.ready());
      playKeys(form.field, QString::fromUtf16(c.keys));
      playKeys(form.field, QStringLiteral("T"));
      QTRY_COMPARE(errors.messages(), QStringList{kInvalidInput});
      QCOMPARE(errors.beeps(), 1);
      QVERIFY(form.field->hasFocus());
      QCOMPARE(form.field->cursorPosition(), c.caret);
    }
  }

  void leavingIsAllowedWhenOnlyOptionalPositionsAreBlank() {
    ErrorCapture errors;
    Form form(kTimeMask, QStringLiteral("00:00"));
    QVERIFY(form.ready());
    playKeys(form.field, QStringLiteral("^ 905T"));
    QCoreApplication::sendPostedEvents();  // the check after leaving is queued
    QVERIFY(form.next->hasFocus());
    QVERIFY(errors.messages().isEmpty());
  }

  void unchangedFieldIsNeverRefused() {
    ErrorCapture errors;
    Form form(kTimeMask, QStringLiteral("1"));  // loaded incomplete: "1_:__"
    QVERIFY(form.ready());
    playKeys(form.field, QStringLiteral(">>T"));
    QCoreApplication::sendPostedEvents();  // the check after leaving is queued
    QVERIFY(form.next->hasFocus());
    QVERIFY(errors.messages().isEmpty());
  }

  void escapeAfterARefusalAbandonsTheChange() {
    ErrorCapture errors;
    Form form(kDateMask, QStringLiteral("01.01.0001"));
    QVERIFY(form.ready());
    playKeys(form.field, QStringLiteral("^0608T"));
    QTRY_COMPARE(errors.messages().size(), 1);
    // The error box takes the window's activation and gives it back.
    QWidget box;
    box.show();
    QVERIFY(activate(&box));
    QVERIFY(activate(&form.window));
    QVERIFY(form.field->hasFocus());
    playKeys(form.field, QStringLiteral("ET"));  // Escape, then leave again
    QCoreApplication::sendPostedEvents();        // the check after leaving is queued
    QCOMPARE(form.field->text(), QStringLiteral("01.01.0001"));
    QVERIFY(form.next->hasFocus());
    QCOMPARE(errors.messages().size(), 1);
  }

  // A paste is read as a whole: a complete date or time in a common form is
  // placed as the field writes it; anything else beeps, changes nothing and
  // says why.
  void pasteIsReadAsAWhole() {
    const struct {
      const char16_t* mask;
      const char16_t* pasted;
      const char16_t* shown;  // after the paste; nullptr: refused, unchanged
    } kCases[] = {
        {kDateMask, u"06.08.2008", u"06.08.2008"},
        {kDateMask, u"6.8.2008", u"06.08.2008"},
        // The ISO order, which digit by digit gave 20.08.0806.
        {kDateMask, u"2008-08-06", u"06.08.2008"},
        {kDateMask, u"06/08/2008", u"06.08.2008"},
        // Spaces round it, which digit by digit gave _0.60.8200.
        {kDateMask, u" 06.08.2008 ", u"06.08.2008"},
        {kDateMask, u"\t06.08.2008\n", u"06.08.2008"},
        // Digits alone do not say which is the day.
        {kDateMask, u"06082008", nullptr},
        {kDateMask, u"31.02.2000", nullptr},  // no such day
        {kDateMask, u"06.08.08", nullptr},    // which century?
        {kDateMask, u"06.08/2008", nullptr},  // separators mixed
        {kDateMask, u"12:30", nullptr},
        {kDateMask, u"Анна 06.08.2008", nullptr},
        {kTimeMask, u"12:30", u"12:30"},
        {kTimeMask, u"9:05", u"09:05"},
        {kTimeMask, u" 9:05 ", u"09:05"},
        {kTimeMask, u"24:00", nullptr},
        {kTimeMask, u"1230", nullptr},
        {kTimeMask, u"06.08.2008", nullptr},
    };
    enum class Way { CtrlV, ShiftInsert, Drop };
    for (const auto& c : kCases) {
      for (const Way way : {Way::CtrlV, Way::ShiftInsert, Way::Drop}) {
        ErrorCapture errors;
        const bool date = c.mask == kDateMask;
        const QString initial = date ? QStringLiteral("01.01.0001") : QStringLiteral("00:00");
        Form form(c.mask, initial);
        QVERIFY(form.ready());
        const QString pasted = QString::fromUtf16(c.pasted);
        switch (way) {
          case Way::CtrlV:
            QApplication::clipboard()->setText(pasted);
            QTest::keyClick(form.field, Qt::Key_V, Qt::ControlModifier);
            break;
          case Way::ShiftInsert:
            QApplication::clipboard()->setText(pasted);
            QTest::keyClick(form.field, Qt::Key_Insert, Qt::ShiftModifier);
            break;
          case Way::Drop: {
            QMimeData data;
            data.setText(pasted);
            const QPointF at(2, form.field->height() / 2.0);
            QDragEnterEvent enterEvent(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton,
                                       Qt::NoModifier);
            QApplication::sendEvent(form.field, &enterEvent);
            QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(form.field, &drop);
            break;
          }
        }
        const QString expected = c.shown ? QString::fromUtf16(c.shown) : initial;
        QVERIFY2(form.field->text() == expected,
                 qPrintable(pasted + QStringLiteral(" -> ") + form.field->text()));
        QCOMPARE(errors.beeps(), c.shown ? 0 : 1);
        // A refusal says what the field takes, quoting what it refused.
        if (c.shown) {
          QVERIFY(form.field->pasteRefusal().isEmpty());
        } else {
          const QString why = form.field->pasteRefusal();
          QVERIFY2(why.contains(QStringLiteral("«") + pasted.simplified() + QStringLiteral("»")),
                   qPrintable(why));
          QVERIFY2(why.contains(date ? QStringLiteral("06.08.2008") : QStringLiteral("12:30")),
                   qPrintable(why));
        }
      }
    }
  }

  void middleClickPastesTheSelectionAsAWhole() {
    if (!QApplication::clipboard()->supportsSelection()) QSKIP("no selection clipboard here");
    Form form(kDateMask, QStringLiteral("01.01.0001"));
    QVERIFY(form.ready());
    QApplication::clipboard()->setText(QStringLiteral("2008-08-06"), QClipboard::Selection);
    QTest::mouseClick(form.field, Qt::MiddleButton);
    QCOMPARE(form.field->text(), QStringLiteral("06.08.2008"));
  }

  // Typing the separator inside a part completes it with a leading zero and
  // moves on; at a part's start it is skipped as before.
  void separatorCompletesThePart() {
    const struct {
      const char16_t* mask;
      const char16_t* initial;
      const char16_t* keys;
      const char16_t* shown;
    } kCases[] = {
        {kDateMask, u"01.01.0001", u"^6.", u"06.__.____"},
        {kDateMask, u"01.01.0001", u"^6.8.2008", u"06.08.2008"},
        {kDateMask, u"01.01.0001", u"^06.8.2008", u"06.08.2008"},
        // Typed over the old day without selecting: the digits before the caret count.
        {kDateMask, u"01.01.0001", u"H6.", u"06.01.0001"},
        // The year has no separator after it: nothing to complete.
        {kDateMask, u"01.01.0001", u"^06082.", u"06.08.2___"},
        // The date's separator does nothing in the time, and the other way round.
        {kDateMask, u"01.01.0001", u"^6:", u"6_.__.____"},
        {kTimeMask, u"00:00", u"^9:05", u"09:05"},
        {kTimeMask, u"00:00", u"^9.", u"9_:__"},
    };
    for (const auto& c : kCases) {
      Form form(c.mask, QString::fromUtf16(c.initial));
      QVERIFY(form.ready());
      playKeys(form.field, QString::fromUtf16(c.keys));
      QCOMPARE(form.field->text(), QString::fromUtf16(c.shown));
    }
  }
};

ZENTARILE_GUI_TEST(MaskedEditTest)

}  // namespace
}  // namespace zentarile::gui

#include "MaskedEditTest.moc"
