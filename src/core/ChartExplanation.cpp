/*
 * Turns the numbers recorded in a ChartTrace into readable steps, each a heading, its lines and
 * the results it accounts for. explainBirth() puts the steps taken before the chart (old style,
 * then a candidate or summer time) in front of those explainChart() makes for the date, the signs
 * and the roles. A Writer carries the language through all of them, filling Russian templates or
 * their translations. The signs, remainders and table rows come from the trace and are not worked
 * out again, so the trace must be that of the chart shown. The smaller functions give single lines
 * and texts of a birth in the same wording.
 */
#include "core/ChartExplanation.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "core/DaySign.h"
#include "core/HourSign.h"
#include "core/TranslationMark.h"

namespace zentarile {
namespace {

// clang-format off
constexpr const char* kDateHeading = ZENTARILE_TRANSLATE_NOOP("Explanation", "Дата рождения %1, время %2");
// The Russian text is itself what Writer hands to the language's text function, so a changed
// wording must be changed in the translations as well. The numbers after % are positions in the
// argument list: a translation may reorder them, the calls may not.
constexpr const char* kDateValue = ZENTARILE_TRANSLATE_NOOP("Explanation", "Значение даты: %1 (дней от 30.12.1899; до неё — отрицательное).");

constexpr const char* kSignValue = ZENTARILE_TRANSLATE_NOOP("Explanation", "%1 «%2»");
constexpr const char* kRemovedValue = ZENTARILE_TRANSLATE_NOOP("Explanation", "«%1» (знак %2)");
constexpr const char* kHeading = ZENTARILE_TRANSLATE_NOOP("Explanation", "%1: %2");

constexpr const char* kDayEarlier = ZENTARILE_TRANSLATE_NOOP("Explanation", "От опорной даты 06.08.2008 (знак 9 «%1») назад: %2 дн.");
constexpr const char* kDayLater = ZENTARILE_TRANSLATE_NOOP("Explanation", "От опорной даты 06.08.2008 (знак 9 «%1») вперёд: %2 дн.");
constexpr const char* kDayJulian = ZENTARILE_TRANSLATE_NOOP("Explanation", "Юлианская поправка (дата до 21.10.1582): +1 дн. за каждое 28 февраля века, високосного у Юлия, но не у Григория, лежащее после даты: %1 — +%2.");
// Used when no century year is left to list, where kDayJulian would show an empty list.
constexpr const char* kDayNoJulian = ZENTARILE_TRANSLATE_NOOP("Explanation", "Юлианская поправка (дата до 21.10.1582): все 28 февраля таких веков (100–1500) уже позади: +0.");
constexpr const char* kDayChange = ZENTARILE_TRANSLATE_NOOP("Explanation", "Дата раньше 21.10.1582 (смена календаря): −10 дн.");
constexpr const char* kDayCount = ZENTARILE_TRANSLATE_NOOP("Explanation", "Итого %1 дн.; остаток от деления на 12: %2.");
// Both formulas give the reference date's own sign 9 at remainder 0. At remainder 5 this one gives
// (13 mod 12) + 1 = 2, the one below 3 + 1 = 4. In the one below, mod must be read as never
// negative: at remainder 11, 8 − 11 = −3 counts as 9, which gives sign 10.
constexpr const char* kDaySignEarlier = ZENTARILE_TRANSLATE_NOOP("Explanation", "Назад от опорной даты: знак = ((%1 + 8) mod 12) + 1 = %2.");
constexpr const char* kDaySignLater = ZENTARILE_TRANSLATE_NOOP("Explanation", "Вперёд от опорной даты: знак = ((8 − %1) mod 12) + 1 = %2.");
constexpr const char* kDayRemoved = ZENTARILE_TRANSLATE_NOOP("Explanation", "22.10.1582–31.10.1582 — дни, изъятые сменой календаря: вместо имени «%1»; номер %2 идёт в роли.");

constexpr const char* kYearCycle = ZENTARILE_TRANSLATE_NOOP("Explanation", "Место года в двенадцатилетнем цикле от 2008: (%1 − 2008) mod 12 = %2 → знак %3.");
constexpr const char* kYearJanuaryApplied = ZENTARILE_TRANSLATE_NOOP("Explanation", "Январское правило: в этом году дни января до %1-го — знак прошлого года; %2 < %1 → знак %3.");
constexpr const char* kYearJanuaryNot = ZENTARILE_TRANSLATE_NOOP("Explanation", "Январское правило: в этом году дни января до %1-го — знак прошлого года; %2-е уже не раньше — знак года остаётся.");
constexpr const char* kYearNoJanuary = ZENTARILE_TRANSLATE_NOOP("Explanation", "Январского правила в этом году нет (оно есть только у нечётных лет).");

constexpr const char* kZodiacHeading = ZENTARILE_TRANSLATE_NOOP("Explanation", "%1: «%2»; %3: %4");
constexpr const char* kZodiacEarly = ZENTARILE_TRANSLATE_NOOP("Explanation", "Месяц %1 делится на %2-е число; день %3 раньше → «%4», знак месяца %5.");
constexpr const char* kZodiacLate = ZENTARILE_TRANSLATE_NOOP("Explanation", "Месяц %1 делится на %2-е число; день %3 — это число или позже → «%4», знак месяца %5.");

constexpr const char* kHourBand = ZENTARILE_TRANSLATE_NOOP("Explanation", "Время %1 лежит строго между %2:00 и %3:00 → знак %4.");
constexpr const char* kHourNotGiven = ZENTARILE_TRANSLATE_NOOP("Explanation", "Время 00:00 значит «время не указано» → час не определен.");
// %3 stands twice, since the two bands share the boundary; one argument fills both places.
constexpr const char* kHourBoundary = ZENTARILE_TRANSLATE_NOOP("Explanation", "Время %1 — ровно граница полос %2–%3 и %3–%4, а границы в полосы не входят → час не определен.");

// A template of its own, because kHourBoundary filled in for hour 0 would name a band from −2 to
// 0.
constexpr const char* kHourBoundaryMidnight = ZENTARILE_TRANSLATE_NOOP("Explanation", "Время %1 — ровно граница полос 22–24 и 0–2 (время указано, а не пропущено), а границы в полосы не входят → час не определен.");

constexpr const char* kOldStyleStep = ZENTARILE_TRANSLATE_NOOP("Explanation", "Старый стиль: %1 ст. ст. = %2 (+%3 дн.)");
constexpr const char* kOldStyleWhy = ZENTARILE_TRANSLATE_NOOP("Explanation", "Дата дана по старому стилю — юлианскому календарю, которым Россия считала дни до 31.01.1918; карта считается по новому стилю, григорианскому.");
constexpr const char* kOldStyleDays = ZENTARILE_TRANSLATE_NOOP("Explanation", "Новый стиль в это время впереди на %1 дн.: к 10 дням 1582 года прибавляется по дню за каждое 29 февраля, которое есть у старого стиля, но не у нового (1700, 1800, 1900), прошедшее до даты; карта считается по %2.");
constexpr const char* kOldStyleAsTyped = ZENTARILE_TRANSLATE_NOOP("Explanation", "Дата дана по старому стилю — юлианскому календарю. Даты до 21.10.1582 карта и сама читает по юлианскому календарю (поправки — у знака дня): дата берётся как есть, без пересчёта, иначе её перевели бы в новый стиль дважды.");
constexpr const char* kOldStyleNamedDay = ZENTARILE_TRANSLATE_NOOP("Explanation", "Без отметки %1 — один из дней 22.10–31.10.1582, которые карта зовёт «%2»; здесь это настоящий день, следующий за 20.10.1582 ст. ст., и знак дня назван.");
constexpr const char* kOldStyleMark = ZENTARILE_TRANSLATE_NOOP("Explanation", "ст. ст.");
constexpr const char* kOldStyleLine = ZENTARILE_TRANSLATE_NOOP("Explanation", "%1 ст. ст. = %2");
constexpr const char* kSummerTimeStep = ZENTARILE_TRANSLATE_NOOP("Explanation", "Летнее время: %1 (%2); расчёт по %3");
constexpr const char* kSummerTimeTaken = ZENTARILE_TRANSLATE_NOOP("Explanation", "Часы в %1 в это время шли по летнему времени, на %2 впереди солнечного; карта считается по %3.");
constexpr const char* kSummerTimeLine = ZENTARILE_TRANSLATE_NOOP("Explanation", "Летнее время: %1, расчёт по %2");
constexpr const char* kHours = ZENTARILE_TRANSLATE_NOOP("Explanation", "%1 ч");
constexpr const char* kMinutes = ZENTARILE_TRANSLATE_NOOP("Explanation", "%1 мин");
constexpr const char* kTimeNotGiven = ZENTARILE_TRANSLATE_NOOP("Explanation", "время не указано");
constexpr const char* kCandidateStep = ZENTARILE_TRANSLATE_NOOP("Explanation", "%1: %2 (введено %3)");
constexpr const char* kCandidateBefore = ZENTARILE_TRANSLATE_NOOP("Explanation", "За минуту до границы часа");
constexpr const char* kCandidateAfter = ZENTARILE_TRANSLATE_NOOP("Explanation", "Через минуту после границы часа");
constexpr const char* kCandidateRepeated = ZENTARILE_TRANSLATE_NOOP("Explanation", "Второй раз, когда часы показали это время");
constexpr const char* kCandidateBoundaryLine = ZENTARILE_TRANSLATE_NOOP("Explanation", "Введённое время лежит у границы полос часа; эта карта — по другую её сторону или по эту, чтобы показать оба ответа.");
constexpr const char* kCandidateRepeatedLine = ZENTARILE_TRANSLATE_NOOP("Explanation", "Часы в месте рождения перевели назад, и введённое время было дважды; эта карта — второго раза, по зимнему времени.");

constexpr const char* kRoleSigns = ZENTARILE_TRANSLATE_NOOP("Explanation", "Знаки: %1 %2 и %3 %4; разность %5 − %6 = %7.");
constexpr const char* kRoleByDifference = ZENTARILE_TRANSLATE_NOOP("Explanation", "Таблица разностей, строка %1 → «%2».");
constexpr const char* kRoleByPair = ZENTARILE_TRANSLATE_NOOP("Explanation", "Таблица разностей, строка %1, дала бы «%2», но пара (%3, %4) — строка %5 таблицы пар → «%6».");
constexpr const char* kRoleUndetermined = ZENTARILE_TRANSLATE_NOOP("Explanation", "Час не определен → «%1».");

// These four are put into kRoleSigns after the sign, so they stand in the genitive: "9 «Обезъяна»
// дня".
constexpr const char* kOfDay = ZENTARILE_TRANSLATE_NOOP("Explanation", "дня");
constexpr const char* kOfYear = ZENTARILE_TRANSLATE_NOOP("Explanation", "года");
constexpr const char* kOfMonth = ZENTARILE_TRANSLATE_NOOP("Explanation", "месяца");
constexpr const char* kOfHour = ZENTARILE_TRANSLATE_NOOP("Explanation", "часа");
// clang-format on

// The roles in the order the chart computes them, with the result each one
// is, and whose signs it relates.
struct RoleRow {
  TracedRole role;
  FieldId field;
  // Whose sign is the first and whose the second, in the order computeChart() passes them to the
  // relation. The signs come from the trace and only these words from here, so a swapped pair
  // would call the year's sign the day's.
  const char* first;
  const char* second;
};

// explainChart() writes the role steps in this order.
constexpr std::array<RoleRow, 6> kRoleRows = {{
    {TracedRole::Revers, FieldId::Revers, kOfYear, kOfDay},
    {TracedRole::Avers, FieldId::Avers, kOfYear, kOfMonth},
    {TracedRole::StressR, FieldId::StressR, kOfMonth, kOfDay},
    {TracedRole::Position, FieldId::Position, kOfHour, kOfDay},
    {TracedRole::AltEgo, FieldId::AltEgo, kOfHour, kOfMonth},
    {TracedRole::Accept, FieldId::Accept, kOfHour, kOfYear},
}};

// A signed number as the text shows it: a real minus sign, no plus.
std::string number(long long n) {
  // The magnitude is converted without its sign, as std::to_string() would write an ASCII hyphen.
  return n < 0 ? "−" + std::to_string(-n) : std::to_string(n);
}

std::string twoDigits(unsigned n) {
  return n < 10 ? "0" + std::to_string(n) : std::to_string(n);
}

std::string dateText(CivilDate d) {
  // Padded to four digits: 987 becomes "0987". The min() keeps the unsigned subtraction from
  // wrapping round for a year of more than four digits.
  std::string year = std::to_string(d.year);
  year.insert(0, 4 - std::min<std::size_t>(4, year.size()), '0');
  return twoDigits(d.day) + "." + twoDigits(d.month) + "." + year;
}

std::string timeText(int hour, int minute) {
  // Hour and minute must not be negative, as the cast would turn −1 into a huge number.
  return twoDigits(static_cast<unsigned>(hour)) + ":" + twoDigits(static_cast<unsigned>(minute));
}

class Writer {
 public:
  explicit Writer(const ExplanationLanguage& language) : language_(language) {}

  // A template in the language shown, "%1"... replaced by `args` in order.
  std::string operator()(const char* russian, std::initializer_list<std::string> args = {}) const {
    // A language without a text function shows the Russian as it stands.
    const std::string text = language_.text ? language_.text(russian) : std::string(russian);
    std::string out;
    out.reserve(text.size() + 16 * args.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
      const char c = text[i];
      // Only one digit is read, so a template can have nine arguments at most, and "%10" would be
      // argument 1 followed by a 0.
      if (c == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
        const auto n = static_cast<std::size_t>(text[i + 1] - '1');
        // A placeholder without an argument stays in the text as written, which makes a missing
        // argument visible.
        if (n < args.size()) {
          // The argument goes straight to the output and is not searched again, so a "%1" inside a
          // zone id or a translated text is left alone.
          out += *(args.begin() + n);
          ++i;
          continue;
        }
      }
      out += c;
    }
    return out;
  }

  // For the chart's own words (sign names, zodiac signs, roles, field labels), which have a lookup
  // separate from that of the templates.
  std::string chart(std::string_view russian) const {
    return language_.chartText ? language_.chartText(russian) : std::string(russian);
  }

  // "9 «Обезъяна»"
  std::string sign(Sign s) const {
    return (*this)(kSignValue, {std::to_string(s.number()), chart(s.name())});
  }

  // Only the label is translated here; `value` must already be in the language shown.
  std::string heading(FieldId field, const std::string& value) const {
    return (*this)(kHeading, {chart(chartField(field).label), value});
  }

 private:
  // Held by reference: the language must outlive the Writer. Each public function makes its own
  // from its parameter and keeps none after returning.
  const ExplanationLanguage& language_;
};

ExplanationStep birthStep(const Writer& w, const ChartTrace& t) {
  ExplanationStep step;
  // The time is the one the hour sign recorded, and the day value below is the one the day sign
  // recorded. `fields` stays empty, since this step accounts for no single result.
  step.heading = w(kDateHeading, {dateText(t.date), timeText(t.hour.hour, t.hour.minute)});
  step.lines.push_back(w(kDateValue, {number(t.day.day)}));
  return step;
}

ExplanationStep dayStep(const Writer& w, const ChartTrace& t) {
  const DaySignSteps& d = t.day;
  ExplanationStep step;
  step.fields = {FieldId::Day};
  const std::string sign = w.sign(d.sign);
  // A removed day shows the word for it in place of the sign's name but keeps the number, because
  // the roles are still computed from that sign.
  step.heading = w.heading(
      FieldId::Day,
      d.removed ? w(kRemovedValue, {w.chart(kRemovedDayText), std::to_string(d.sign.number())})
                : sign);
  step.lines.push_back(
      w(d.earlier ? kDayEarlier : kDayLater, {w.chart(Sign(9).name()), number(d.wholeDays)}));
  // Both corrections belong only to dates before the change of calendar. By the rule in kDayJulian
  // a date in 1350 still has 1400 and 1500 ahead of it, so the lines read +2 and then −10.
  if (d.beforeChange) {
    if (d.julianDays > 0) {
      std::string years;
      // julianDays is also the number of entries of julianYears in use; nothing past them is read.
      for (int i = 0; i < d.julianDays; ++i) {
        if (i > 0) years += ", ";
        years += std::to_string(d.julianYears[static_cast<std::size_t>(i)]);
      }
      step.lines.push_back(w(kDayJulian, {years, std::to_string(d.julianDays)}));
    } else {
      step.lines.push_back(w(kDayNoJulian));
    }
    step.lines.push_back(w(kDayChange));
  }
  step.lines.push_back(w(kDayCount, {number(d.count), std::to_string(d.remainder)}));
  step.lines.push_back(
      w(d.earlier ? kDaySignEarlier : kDaySignLater, {std::to_string(d.remainder), sign}));
  // Last, because the sign is worked out as for any other day and only its name is replaced. An
  // old-style birth does not get this line: drawing it up clears `removed` and names the sign.
  if (d.removed)
    step.lines.push_back(
        w(kDayRemoved, {w.chart(kRemovedDayText), std::to_string(d.sign.number())}));
  return step;
}

ExplanationStep yearStep(const Writer& w, const ChartTrace& t) {
  const YearSignSteps& y = t.year;
  ExplanationStep step;
  step.fields = {FieldId::Year};
  step.heading = w.heading(FieldId::Year, w.sign(y.sign));
  // cycleSign is the sign before the January rule and `sign` the one after it. They may differ, so
  // the cycle line must not take the heading's sign.
  step.lines.push_back(
      w(kYearCycle, {std::to_string(y.year), std::to_string(y.remainder), w.sign(y.cycleSign)}));
  // Births in other months get no line about the rule, which cannot touch them.
  if (t.date.month == 1) {
    const std::string below = std::to_string(y.januaryBelow);
    const std::string day = std::to_string(t.date.day);
    // 0 means that the year has no January rule. It is tested first, as the other two texts would
    // name a day 0. With a limit of 20, the 19th takes the sign of the year before and the 20th
    // keeps its own.
    if (y.januaryBelow == 0)
      step.lines.push_back(w(kYearNoJanuary));
    else if (y.januaryApplied)
      step.lines.push_back(w(kYearJanuaryApplied, {below, day, w.sign(y.sign)}));
    else
      step.lines.push_back(w(kYearJanuaryNot, {below, day}));
  }
  return step;
}

ExplanationStep zodiacStep(const Writer& w, const ChartTrace& t) {
  const ZodiacMonthSteps& z = t.zodiac;
  ExplanationStep step;
  // One step for two results: the same split of the month decides both the zodiac sign and the
  // month sign.
  step.fields = {FieldId::Zodiac, FieldId::Month};
  step.heading =
      w(kZodiacHeading, {w.chart(chartField(FieldId::Zodiac).label), w.chart(z.zodiac),
                         w.chart(chartField(FieldId::Month).label), w.sign(z.monthSign)});
  // The day the month is divided at belongs to the later part. Both templates take the same
  // arguments in the same order, so the flag changes only the wording.
  step.lines.push_back(w(z.laterPart ? kZodiacLate : kZodiacEarly,
                         {std::to_string(z.month), std::to_string(z.boundary),
                          std::to_string(z.day), w.chart(z.zodiac), w.sign(z.monthSign)}));
  return step;
}

ExplanationStep hourStep(const Writer& w, const ChartTrace& t) {
  const HourSignSteps& h = t.hour;
  ExplanationStep step;
  step.fields = {FieldId::Hour};
  const std::string time = timeText(h.hour, h.minute);
  switch (h.undetermined) {
    case HourUndetermined::No:
      step.heading = w.heading(FieldId::Hour, w.sign(h.sign));
      // 12:30 has the bounds 12 and 14 and the sign 7 «Лошадь». Both bounds lie outside the band.
      step.lines.push_back(
          w(kHourBand, {time, twoDigits(static_cast<unsigned>(h.bandLower)),
                        twoDigits(static_cast<unsigned>(h.bandUpper)), w.sign(h.sign)}));
      break;
    // Only a time that was not given arrives here from drawUpBirth(). Its chartOf() changes the
    // mark to OnBoundary when a given time, such as 01:00 in summer time, was moved to 00:00.
    case HourUndetermined::NotGiven:
      step.heading = w.heading(FieldId::Hour, w.chart(kUndeterminedHourText));
      step.lines.push_back(w(kHourNotGiven));
      break;
    case HourUndetermined::OnBoundary:
      // The hour is even here, so the bands are the two hours on either side: 16:00 lies between
      // 14–16 and 16–18, and 22:00 between 20–22 and 22–24.
      step.heading = w.heading(FieldId::Hour, w.chart(kUndeterminedHourText));
      // Midnight is the bound of the last band of the day and the first.
      if (h.hour == 0)
        step.lines.push_back(w(kHourBoundaryMidnight, {time}));
      else
        step.lines.push_back(
            w(kHourBoundary, {time, std::to_string(h.hour - 2), std::to_string(h.hour),
                              std::to_string(h.hour + 2)}));
      break;
  }
  return step;
}

ExplanationStep roleStep(const Writer& w, const RoleRow& row, const RelationSteps& r) {
  ExplanationStep step;
  step.fields = {row.field};
  step.heading = w.heading(row.field, w.chart(r.text));
  // Leaves before the signs are read: for an undetermined role computeChart() resets the record
  // and fills in only the mark and the text.
  if (r.undetermined) {
    step.lines.push_back(w(kRoleUndetermined, {w.chart(r.text)}));
    return step;
  }
  // The difference goes through number() because it can be negative: year sign 1 and day sign 9
  // give 1 − 9 = −8.
  step.lines.push_back(w(kRoleSigns, {w(row.first), w.sign(r.first), w(row.second),
                                      w.sign(r.second), std::to_string(r.first.number()),
                                      std::to_string(r.second.number()), number(r.difference)}));
  // pairRow 0 means that no row of the pair table applied and the difference alone decided.
  if (r.pairRow == 0) {
    step.lines.push_back(w(kRoleByDifference, {number(r.difference), w.chart(r.text)}));
  } else {
    // Here differenceText is what the difference table would have given and `text` what the pair
    // table put in its place. Both are shown, so that a reader checking the first table sees why
    // the role differs.
    step.lines.push_back(
        w(kRoleByPair,
          {number(r.difference), w.chart(r.differenceText), std::to_string(r.first.number()),
           std::to_string(r.second.number()), std::to_string(r.pairRow), w.chart(r.text)}));
  }
  return step;
}

// "1 ч", "30 мин", "1 ч 30 мин".
std::string duration(const Writer& w, int minutes) {
  // Each part is left out when it is zero, and the space is set only between two parts. 0 minutes
  // therefore gives an empty text.
  std::string text;
  if (minutes >= 60) text += w(kHours, {std::to_string(minutes / 60)});
  if (minutes >= 60 && minutes % 60 != 0) text += ' ';
  if (minutes % 60 != 0) text += w(kMinutes, {std::to_string(minutes % 60)});
  return text;
}

// The old-style date converted to the new style: the first step of all.
ExplanationStep oldStyleStep(const Writer& w, const TypedBirth& typed) {
  const std::string days = std::to_string(typed.oldStyleDays());
  const std::string newStyle = formatDate(typed.newStyleDay());
  // The braces follow the order of the step's members: fields, heading, lines. The fields stay
  // empty, as the conversion accounts for no result of the chart.
  ExplanationStep step{{}, w(kOldStyleStep, {formatDate(typed.typedDate()), newStyle, days}), {}};
  // Up to 20.10.1582 the chart converts the date itself.
  if (typed.birth.date != typed.newStyleDay()) {
    // birth.date still holds the date as typed here: 20.10.1582 stays 20.10.1582, while its
    // new-style day is 30.10.1582.
    step.lines.push_back(w(kOldStyleAsTyped));
    return step;
  }
  // For 26.05.1799 the difference is 11 days, the 10 of 1582 and one for 1700, which leads to
  // 06.06.1799.
  step.lines = {w(kOldStyleWhy), w(kOldStyleDays, {days, newStyle})};
  // The day sign is asked afresh, since a TypedBirth carries no trace and the chart's own record
  // no longer says that the day was removed.
  if (daySign(typed.birth.date).text == kRemovedDayText)
    step.lines.push_back(w(kOldStyleNamedDay, {newStyle, w.chart(kRemovedDayText)}));
  return step;
}

// What was done to the birth data before the chart was computed from them,
// in the order it was done.
std::vector<ExplanationStep> stepsBeforeChart(const Writer& w, const BirthChart& b,
                                              const ExplanationLanguage& language) {
  std::vector<ExplanationStep> steps;
  // First, because the steps after it speak of a date already converted.
  if (b.typed.oldStyle()) steps.push_back(oldStyleStep(w, b.typed));
  if (b.candidate) {
    // The two sides of a boundary share one explanation and differ only in the heading; the
    // repeated hour has its own.
    const bool repeated = *b.candidate == CandidateKind::RepeatedHour;
    steps.push_back(
        {{},
         w(kCandidateStep, {candidateHeading(*b.candidate, language), formatBirth(b.chartBirth),
                            typedBirthText(b.typed, language)}),
         {w(repeated ? kCandidateRepeatedLine : kCandidateBoundaryLine)}});
    // A candidate gets no summer time step: candidateChart() leaves its summer time at 0, and its
    // heading already sets its time beside the typed one.
    return steps;
  }
  if (!b.hasSummerTime()) return steps;
  const ZoneFacts facts = zoneFacts(b, language);
  steps.push_back(
      {{},
       w(kSummerTimeStep, {facts.summerTime, facts.zone, facts.chartBirth}),
       {w(kSummerTimeTaken, {facts.zone, duration(w, b.summerTimeMinutes), facts.chartBirth})}});
  return steps;
}

}  // namespace

std::vector<ExplanationStep> explainBirth(const BirthChart& birth,
                                          const ExplanationLanguage& language) {
  // `birth` should be drawn up with BirthChartOptions::trace set. Without a trace the chart's
  // steps are written from a default ChartTrace and not from this birth.
  const Writer w(language);
  std::vector<ExplanationStep> steps = stepsBeforeChart(w, birth, language);
  std::vector<ExplanationStep> chart =
      explainChart(birth.trace ? *birth.trace : ChartTrace{}, language);
  // Moved, not copied: the steps own their strings, and `chart` is not used again.
  steps.insert(steps.end(), std::make_move_iterator(chart.begin()),
               std::make_move_iterator(chart.end()));
  return steps;
}

std::string summerTimeAmount(int minutes, const ExplanationLanguage& language) {
  // The minus sign says that the amount is taken off the clock: 60 minutes read "−1 ч". Meant for
  // a birth with summer time, as 0 would leave the sign standing alone.
  return "−" + duration(Writer(language), minutes);
}

ZoneFacts zoneFacts(const BirthChart& birth, const ExplanationLanguage& language) {
  // The two empty places are filled below; summerTime stays empty for a birth without summer time.
  ZoneFacts facts{birth.typed.zone, {}, formatBirth(birth.chartBirth), {}};
  if (birth.hasSummerTime()) facts.summerTime = summerTimeAmount(birth.summerTimeMinutes, language);
  // The date only when summer time moved the chart to another day.
  const bool sameDay = birth.chartBirth.date.days() == birth.typed.birth.date.days();
  // 00:30 less an hour is 23:30 of the day before, which a time alone would not tell. The
  // comparison takes birth.date, the day the chart is of, and not the date as typed, so a change
  // of calendar alone does not bring the date in.
  facts.chartClock = sameDay ? formatTime(birth.chartBirth.time) : facts.chartBirth;
  return facts;
}

std::string summerTimeLine(const BirthChart& birth, const ExplanationLanguage& language) {
  // Empty without summer time, so that a caller can leave the line out.
  if (!birth.hasSummerTime()) return {};
  const ZoneFacts facts = zoneFacts(birth, language);
  return Writer(language)(kSummerTimeLine, {facts.summerTime, facts.chartClock});
}

std::string oldStyleLine(const TypedBirth& typed, const ExplanationLanguage& language) {
  if (!typed.oldStyle()) return {};
  // Both dates come from the typed birth, so a candidate across midnight shows the same line. Up
  // to 20.10.1582 the right-hand date is not the one the chart is computed from.
  return Writer(language)(kOldStyleLine,
                          {formatDate(typed.typedDate()), formatDate(typed.newStyleDay())});
}

std::string typedDateText(const TypedBirth& typed, const ExplanationLanguage& language) {
  if (!typed.oldStyle()) return formatDate(typed.birth.date);
  // typedDate() and not birth.date, which for an old-style birth is the day of the chart:
  // 26.05.1799 keeps its date and gains the mark.
  return formatDate(typed.typedDate()) + " (" + Writer(language)(kOldStyleMark) + ")";
}

std::string typedBirthText(const TypedBirth& typed, const ExplanationLanguage& language) {
  return typedDateText(typed, language) + " " + typedTimeText(typed, language);
}

std::string timeNotGivenText(const ExplanationLanguage& language) {
  return Writer(language)(kTimeNotGiven);
}

std::string typedTimeText(const TypedBirth& typed, const ExplanationLanguage& language) {
  // Goes by the flag and not by the chart's time, so a typed 01:00 that summer time moved to 00:00
  // is still shown as typed.
  return typed.timeGiven ? formatTime(typed.birth.time) : timeNotGivenText(language);
}

std::string candidateHeading(CandidateKind kind, const ExplanationLanguage& language) {
  const Writer w(language);
  switch (kind) {
    case CandidateKind::BeforeBoundary:
      return w(kCandidateBefore);
    case CandidateKind::AfterBoundary:
      return w(kCandidateAfter);
    case CandidateKind::RepeatedHour:
      return w(kCandidateRepeated);
  }
  // Reached only by a value that is none of the three kinds. The switch has no default, so a
  // compiler can warn when a new kind is not handled.
  return {};
}

std::vector<ExplanationStep> explainChart(const ChartTrace& trace,
                                          const ExplanationLanguage& language,
                                          const std::vector<std::string>& leadingSteps) {
  const Writer w(language);
  std::vector<ExplanationStep> steps;
  // 11 is the five steps below (birth, day, year, zodiac with month, hour) and the six roles. It
  // only saves reallocation, but should follow when a step is added.
  steps.reserve(leadingSteps.size() + 11);
  // A leading step is a heading alone, taken as it comes: its text must already be in the language
  // shown.
  for (const std::string& line : leadingSteps) steps.push_back({{}, line, {}});
  steps.push_back(birthStep(w, trace));
  steps.push_back(dayStep(w, trace));
  steps.push_back(yearStep(w, trace));
  steps.push_back(zodiacStep(w, trace));
  steps.push_back(hourStep(w, trace));
  // The row gives the labels and the trace the numbers; row.role ties the two together.
  for (const RoleRow& row : kRoleRows) steps.push_back(roleStep(w, row, trace.role(row.role)));
  return steps;
}

std::string explanationText(const std::vector<ExplanationStep>& steps) {
  std::string text;
  // Headings start at the margin and their lines are set in by two spaces. Every line ends in a
  // line break, the last one too, and no steps give an empty text.
  for (const ExplanationStep& step : steps) {
    text += step.heading;
    text += '\n';
    for (const std::string& line : step.lines) {
      text += "  ";
      text += line;
      text += '\n';
    }
  }
  return text;
}

}  // namespace zentarile
