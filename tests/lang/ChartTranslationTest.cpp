/*
 * Gathers the texts core can produce and checks that each gets an English rendering free of
 * Cyrillic, that other strings pass through untouched, and that under Russian the source text is
 * shown as it stands. The installed language is state of the one application object, so the
 * fixture puts English in before each of its tests and Russian back afterwards. The last test
 * stands outside the fixture and installs Russian itself, so the tests do not depend on their
 * order. QCoreApplication::instance() is dereferenced, so an application object must exist before
 * they run.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <set>
#include <string_view>

#include "core/Chart.h"
#include "core/ChartFields.h"
#include "core/ChartTexts.h"
#include "core/DaySign.h"
#include "core/HourSign.h"
#include "core/SignRelation.h"
#include "core/ZodiacMonth.h"
#include "lang/ChartTranslation.h"
#include "lang/Language.h"

namespace zentarile::lang {
namespace {

bool hasCyrillic(const QString& text) {
  // Matches a single letter anywhere, so a half-translated text counts as Cyrillic too.
  static const QRegularExpression kCyrillic(QStringLiteral("\\p{Cyrillic}"));
  return text.contains(kCyrillic);
}

// Every text core can put into a chart or caption a result with.
std::set<std::string_view> everyCoreText() {
  // The set drops duplicates but holds views, not copies: what the core functions return must
  // outlive it.
  std::set<std::string_view> texts(kSignNames.begin(), kSignNames.end());
  for (int a = 1; a <= 12; ++a) {
    // A relation depends on its direction (Шут+ one way, Шут- back), hence all 144 ordered pairs.
    for (int b = 1; b <= 12; ++b) texts.insert(SignRelation(Sign(a), Sign(b)));
  }
  for (std::uint16_t month = 1; month <= 12; ++month) {
    for (std::uint16_t day = 1; day <= 31; ++day) {
      // Days a month lacks read as its last day or beyond: the zodiac is the same.
      texts.insert(zodiacMonth({2000, month, day}).zodiac);
    }
  }
  for (std::string_view fixed : {kRemovedDayText, kUndeterminedHourText, kUndeterminedPositionText,
                                 kUndeterminedAltEgoText, kUndeterminedAcceptText}) {
    texts.insert(fixed);
  }
  for (const ChartField& f : kChartFields) {
    texts.insert(f.caption);
    texts.insert(f.label);
  }
  return texts;
}

class ChartTranslation : public testing::Test {
 protected:
  void SetUp() override {
    QString error;
    // A fatal failure here keeps the test body from running in the wrong language.
    ASSERT_TRUE(installLanguage(*QCoreApplication::instance(), Language::English, &error))
        << error.toStdString();
  }
  void TearDown() override {
    installLanguage(*QCoreApplication::instance(), Language::Russian, nullptr);
  }
};

TEST_F(ChartTranslation, EveryCoreTextHasItsEnglish) {
  // The floor of 45 keeps the loop below from passing on a nearly empty set; captions and labels
  // come on top.
  const std::set<std::string_view> texts = everyCoreText();
  // 12 signs, 18 relation texts, 12 zodiac signs, 3 fixed texts, the captions.
  ASSERT_GE(texts.size(), 12u + 18u + 12u + 3u);
  for (std::string_view russian : texts) {
    const QString english = translateChartText(russian);
    EXPECT_TRUE(isChartText(russian)) << russian;
    // An empty result holds no Cyrillic, so the next check alone would let it through.
    EXPECT_FALSE(english.isEmpty()) << russian;
    EXPECT_FALSE(hasCyrillic(english)) << russian << " -> " << english.toStdString();
  }
  // The list holds the labels of the birth data beside a chart as well.
  for (std::string_view russian : kChartTexts) {
    const QString english = translateChartText(russian);
    EXPECT_FALSE(hasCyrillic(english)) << russian << " -> " << english.toStdString();
  }
  EXPECT_EQ(translateChartText("Дата рождения"), "Birth date");
}

// Pins the wording itself: a wrong English word would pass the Cyrillic check above.
TEST_F(ChartTranslation, TheWorkedExampleReadsInEnglish) {
  const Chart chart = computeChart(*DateValue::fromCivil(2008, 8, 6), *DateValue::fromTime(12, 30));
  EXPECT_EQ(translateChartText(chart.dayText), "Monkey");
  EXPECT_EQ(translateChartText(chart.yearText), "Rat");
  EXPECT_EQ(translateChartText(chart.zodiacText), "Leo");
  EXPECT_EQ(translateChartText(chart.hourText), "Horse");
  EXPECT_EQ(translateChartText(chart.revers), "Vector");
  EXPECT_EQ(translateChartText(chartField(FieldId::StressR).caption), "Stress reactivity");
}

TEST_F(ChartTranslation, OtherTextsPassUnchanged) {
  // A person's name, a date, an empty text: never translated.
  for (const char* text : {"Анна", "06.08.2008", ""}) {
    EXPECT_FALSE(isChartText(text)) << text;
    EXPECT_EQ(translateChartText(std::string_view(text)), QString::fromUtf8(text));
    EXPECT_EQ(translateChartText(QString::fromUtf8(text)), QString::fromUtf8(text));
  }
  // A stored card's text, as a QString.
  EXPECT_EQ(translateChartText(QStringLiteral("Вн.Вектор")), "Inner Vector");
}

TEST(ChartTranslationInRussian, EveryCoreTextShowsAsItIs) {
  ASSERT_TRUE(installLanguage(*QCoreApplication::instance(), Language::Russian, nullptr));
  for (std::string_view russian : everyCoreText()) {
    // The length is passed because a string_view need not end in a null character.
    EXPECT_EQ(translateChartText(russian),
              QString::fromUtf8(russian.data(), qsizetype(russian.size())));
  }
}

}  // namespace
}  // namespace zentarile::lang
