// An input mask in the form designer's notation, e.g. "!99/99/0000;1;_":
// the pattern, whether separators are kept in the text (always "1" here),
// and the blank character that marks an unfilled position while editing.
//
// Pattern characters: "9" an optional digit, "0" a required digit, "/" the
// date separator (shown as "."), ":" the time separator, "\x" the literal x,
// anything else a literal; a leading "!" keeps blanks where they stand.
//
//   EditMask m(u"!90:00;1;_");
//   m.shown(u"00:00");            // "00:00"  (what the field displays)
//   m.handedOver(u"_9:05");       // " 9:05"  (every blank reads as a space)
//   m.firstMissing(u"_9:_5");     // 3        (the first blank required position)
//
// Positions beyond the pattern are ignored; a text shorter than the pattern
// is padded with blanks.
//
// A paste is read as a whole, never digit by digit, so that a date written
// another way cannot land in the wrong positions:
//
//   EditMask d(u"!99/99/0000;1;_");
//   d.readPaste(u" 2008-08-06 ");  // "06.08.2008"
//   d.readPaste(u"6.8.2008");      // "06.08.2008"
//   d.readPaste(u"06082008");      // ""  (refused: which digits are the day?)
//   EditMask(u"!90:00;1;_").readPaste(u"9:05");  // "09:05"
#pragma once

#include <QString>
#include <QStringView>
#include <vector>

namespace zentarile::gui {

class EditMask {
 public:
  explicit EditMask(QStringView mask);

  int length() const { return static_cast<int>(slots_.size()); }
  QChar blank() const { return blank_; }

  bool isEditable(int pos) const;
  bool isRequired(int pos) const;
  // Whether `c` may stand at editable position `pos`: a digit, or a space
  // (leaving it blank) where the digit is optional.
  bool accepts(int pos, QChar c) const;
  // The first editable position at or after `pos`, or length() if none.
  int nextEditable(int pos) const;
  // The last editable position before `pos`, or -1 if none.
  int previousEditable(int pos) const;

  // The display text for `text`: literals in place, spaces and anything that
  // does not fit a position turned into blanks.
  QString shown(QStringView text) const;
  QString handedOver(QStringView shownText) const;
  // The first required position still blank in `shownText`, or -1.
  int firstMissing(QStringView shownText) const;

  // A pasted text as this field shows it when it is a complete date (for a
  // date mask: "06.08.2008", "6.8.2008", "2008-08-06" or "06/08/2008") or a
  // time (for a time mask: "9:05", "09:05"), spaces round it allowed, and the
  // date one that exists; otherwise an empty text.
  QString readPaste(QStringView pasted) const;
  // Whether the pattern is a date's (it holds the date separator).
  bool isDate() const { return date_; }

 private:
  enum class Kind { OptionalDigit, RequiredDigit, Literal };
  struct Slot {
    Kind kind;
    QChar literal;
  };
  std::vector<Slot> slots_;
  bool date_ = false;  // the pattern holds the date separator
  QChar blank_ = u'_';
};

}  // namespace zentarile::gui
