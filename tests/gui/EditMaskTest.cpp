// The mask of the date and time fields, apart from any widget: what a text
// looks like in the field, what is handed on, and which position is missing.
#include <QTest>

#include "GuiTest.h"
#include "gui/EditMask.h"

namespace zentarile::gui {
namespace {

constexpr char16_t kDateMask[] = u"!99/99/0000;1;_";
constexpr char16_t kTimeMask[] = u"!90:00;1;_";

class EditMaskTest : public QObject {
  Q_OBJECT

 private slots:
  void showsHandsOverAndFindsTheMissingPosition() {
    const struct {
      const char16_t* mask;
      const char16_t* text;
      const char16_t* shown;
      const char16_t* handedOver;
      int firstMissing;
    } kCases[] = {
        {kDateMask, u"06.08.2008", u"06.08.2008", u"06.08.2008", -1},
        // The separator shows as "." whatever the pattern writes.
        {kDateMask, u"06/08/2008", u"06.08.2008", u"06.08.2008", -1},
        // Day and month digits are optional: blanks pass, as spaces.
        {kDateMask, u"  .08.2008", u"__.08.2008", u"  .08.2008", -1},
        // The year's digits are required: the first blank one is missing.
        {kDateMask, u"06.08.20", u"06.08.20__", u"06.08.20  ", 8},
        // What does not fit a position becomes a blank.
        {kDateMask, u"0a.08.2008", u"0_.08.2008", u"0 .08.2008", -1},
        {kTimeMask, u"12:30", u"12:30", u"12:30", -1},
        {kTimeMask, u" 9:05", u"_9:05", u" 9:05", -1},  // the hour's first digit optional
        // Position by position: a short text leaves the second hour digit, which
        // is required, blank.
        {kTimeMask, u"9:05", u"9_:5_", u"9 :5 ", 1},
        {kTimeMask, u"", u"__:__", u"  :  ", 1},
    };
    for (const auto& c : kCases) {
      const EditMask mask(c.mask);
      const QString shown = mask.shown(QString::fromUtf16(c.text));
      QCOMPARE(shown, QString::fromUtf16(c.shown));
      QCOMPARE(mask.handedOver(shown), QString::fromUtf16(c.handedOver));
      QCOMPARE(mask.firstMissing(shown), c.firstMissing);
    }
  }

  void editablePositionsSkipTheSeparators() {
    const EditMask date(kDateMask);
    QCOMPARE(date.length(), 10);
    QCOMPARE(date.blank(), QChar(u'_'));
    QVERIFY(!date.isEditable(2));
    QCOMPARE(date.nextEditable(2), 3);
    QCOMPARE(date.previousEditable(3), 1);
    QCOMPARE(date.nextEditable(10), 10);
    QCOMPARE(date.previousEditable(0), -1);
    QVERIFY(date.accepts(0, u' '));   // optional: may stay blank
    QVERIFY(!date.accepts(6, u' '));  // required
    QVERIFY(!date.accepts(0, u'x'));
    QVERIFY(date.isRequired(9) && !date.isRequired(0));
  }
};

ZENTARILE_GUI_TEST(EditMaskTest)

}  // namespace
}  // namespace zentarile::gui

#include "EditMaskTest.moc"
