/*
 * Turns a mask string into one slot per position, either a digit or a fixed literal, and answers
 * questions about a field's text by walking those slots. The constructor fills the slots once and
 * the other methods only read them. handedOver() and firstMissing() first pass their input through
 * shown(), so they also take text of the wrong length, and readPaste() uses shown() as its last
 * check.
 */
#include "gui/EditMask.h"

#include <QDate>
#include <QList>
#include <QRegularExpression>

namespace zentarile::gui {
namespace {

// Dates and times are always written with "." and ":", whatever the locale,
// so that the text converts the same way on every machine.
constexpr QChar kDateSeparator = u'.';
// readPaste() spells "." and ":" again in its format strings. If a constant changed here alone,
// its final comparison would refuse pastes for masks built with that separator.
constexpr QChar kTimeSeparator = u':';

}  // namespace

EditMask::EditMask(QStringView mask) {
  const QList<QStringView> fields = mask.split(u';');
  // In "!99/99/0000;1;_" the third field gives "_"; with fewer fields, or an empty third one, the
  // default blank stays.
  if (fields.size() >= 3 && !fields[2].isEmpty()) blank_ = fields[2].front();
  QStringView pattern = fields.front();
  if (pattern.startsWith(u'!')) pattern = pattern.mid(1);
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    const QChar c = pattern[i];
    if (c == u'9') {
      slots_.push_back({Kind::OptionalDigit, {}});
    } else if (c == u'0') {
      slots_.push_back({Kind::RequiredDigit, {}});
    } else if (c == u'/') {
      slots_.push_back({Kind::Literal, kDateSeparator});
      date_ = true;
    } else if (c == u':') {
      slots_.push_back({Kind::Literal, kTimeSeparator});
    } else if (c == u'\\' && i + 1 < pattern.size()) {
      // The increment consumes the escaped character, so "\9" makes one literal slot and no digit.
      // A backslash at the very end has nothing to escape and falls through to the branch below as
      // a literal itself.
      slots_.push_back({Kind::Literal, pattern[++i]});
    } else {
      slots_.push_back({Kind::Literal, c});
    }
  }
}

bool EditMask::isEditable(int pos) const {
  return pos >= 0 && pos < length() && slots_[pos].kind != Kind::Literal;
}

bool EditMask::isRequired(int pos) const {
  return pos >= 0 && pos < length() && slots_[pos].kind == Kind::RequiredDigit;
}

bool EditMask::accepts(int pos, QChar c) const {
  if (!isEditable(pos)) return false;
  if (c >= u'0' && c <= u'9') return true;
  return c == u' ' && !isRequired(pos);
}

int EditMask::nextEditable(int pos) const {
  for (int i = std::max(pos, 0); i < length(); ++i) {
    if (isEditable(i)) return i;
  }
  return length();
}

int EditMask::previousEditable(int pos) const {
  // Capping at length() lets a caret standing past the last slot step back onto it; the search
  // excludes `pos` itself.
  for (int i = std::min(pos, length()) - 1; i >= 0; --i) {
    if (isEditable(i)) return i;
  }
  return -1;
}

QString EditMask::shown(QStringView text) const {
  // Starting from all blanks means only digits need copying: a space, a letter or a missing tail
  // leaves its position blank. Literals come from the slots, never from `text`.
  QString out(length(), blank_);
  for (int i = 0; i < length(); ++i) {
    if (!isEditable(i)) {
      out[i] = slots_[i].literal;
    } else if (i < text.size() && text[i] >= u'0' && text[i] <= u'9') {
      out[i] = text[i];
    }
  }
  return out;
}

QString EditMask::handedOver(QStringView shownText) const {
  QString out = shown(shownText);
  for (int i = 0; i < length(); ++i) {
    if (isEditable(i) && out[i] == blank_) out[i] = u' ';
  }
  return out;
}

int EditMask::firstMissing(QStringView shownText) const {
  const QString text = shown(shownText);
  for (int i = 0; i < length(); ++i) {
    // Optional positions don't count: for "90:00", "_9:05" gives -1, though position 0 is blank.
    if (isRequired(i) && text[i] == blank_) return i;
  }
  return -1;
}

QString EditMask::readPaste(QStringView pasted) const {
  const QString text = pasted.toString().trimmed();
  QString placed;
  if (date_) {
    // Day and month first with "." or "/" (as written here), or the ISO order.
    static const QRegularExpression dayFirst(
        QStringLiteral("^([0-9]{1,2})([./])([0-9]{1,2})\\2([0-9]{4})$"));
    static const QRegularExpression yearFirst(
        QStringLiteral("^([0-9]{4})-([0-9]{1,2})-([0-9]{1,2})$"));
    int day = 0, month = 0, year = 0;
    // The backreference in the pattern makes both separators agree, so "6.8/2008" matches neither
    // form.
    if (const auto m = dayFirst.match(text); m.hasMatch()) {
      day = m.captured(1).toInt();
      month = m.captured(3).toInt();
      year = m.captured(4).toInt();
    } else if (const auto iso = yearFirst.match(text); iso.hasMatch()) {
      year = iso.captured(1).toInt();
      month = iso.captured(2).toInt();
      day = iso.captured(3).toInt();
    }
    // The year is still 0 when neither pattern matched, so this line refuses unreadable text as
    // well as dates such as 31.02.2000.
    if (year < 1 || !QDate(year, month, day).isValid()) return {};
    placed = QStringLiteral("%1.%2.%3")
                 .arg(day, 2, 10, QLatin1Char('0'))
                 .arg(month, 2, 10, QLatin1Char('0'))
                 .arg(year, 4, 10, QLatin1Char('0'));
  } else {
    static const QRegularExpression time(QStringLiteral("^([0-9]{1,2}):([0-9]{2})$"));
    const auto m = time.match(text);
    if (!m.hasMatch()) return {};
    const int hour = m.captured(1).toInt();
    const int minute = m.captured(2).toInt();
    if (hour > 23 || minute > 59) return {};
    placed = QStringLiteral("%1:%2")
                 .arg(hour, 2, 10, QLatin1Char('0'))
                 .arg(minute, 2, 10, QLatin1Char('0'));
  }
  // Only what this mask can show in full.
  if (placed.size() != length() || shown(placed) != placed) return {};
  // Reached only when the mask reproduces the text unchanged, with the same length and the same
  // literals in the same places.
  return placed;
}

}  // namespace zentarile::gui
