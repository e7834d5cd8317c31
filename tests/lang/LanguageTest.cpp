#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>

#include "lang/ChartTranslation.h"
#include "lang/Language.h"

namespace zentarile::lang {
namespace {

TEST(Language, ChoiceFollowsOptionThenSettingThenInterfaceLanguage) {
  const std::optional<Language> none;
  const struct {
    std::optional<Language> option;
    const char* setting;
    QStringList uiLanguages;
    Language expected;
  } kCases[] = {
      {none, "", {"en-US", "ru-RU"}, Language::English},
      {none, "", {"ru-RU", "en-US"}, Language::Russian},
      // Only the first interface language counts: German first means Russian.
      {none, "", {"de-DE", "en-US"}, Language::Russian},
      // Every English: a bare code, an underscore, a script part.
      {none, "", {"en"}, Language::English},
      {none, "", {"en_GB"}, Language::English},
      {none, "", {"en-Latn-US"}, Language::English},
      // The C locale and no languages at all are Russian, as the program always was.
      {none, "", {"C"}, Language::Russian},
      {none, "", {}, Language::Russian},
      // "eng" is not "en": only the language part is compared.
      {none, "", {"eng"}, Language::Russian},
      // The setting beats the desktop, either way.
      {none, "ru", {"en-US"}, Language::Russian},
      {none, "en", {"fr-FR"}, Language::English},
      {none, " EN ", {"fr-FR"}, Language::English},
      // A setting that names no language of ours is no choice: the desktop decides.
      {none, "fr", {"en-US"}, Language::English},
      {none, "fr", {"C"}, Language::Russian},
      // The option beats both.
      {Language::Russian, "en", {"en-US"}, Language::Russian},
      {Language::English, "ru", {"ru-RU"}, Language::English},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(chooseLanguage(c.option, QString::fromUtf8(c.setting), c.uiLanguages), c.expected)
        << "setting '" << c.setting << "', ui " << c.uiLanguages.join(',').toStdString();
  }
}

TEST(Language, OnlyRuAndEnNameALanguage) {
  EXPECT_EQ(languageNamed("ru"), Language::Russian);
  EXPECT_EQ(languageNamed("en"), Language::English);
  EXPECT_EQ(languageNamed("En"), Language::English);
  for (const char* other : {"", "de", "english", "ru-RU", "e"}) {
    EXPECT_EQ(languageNamed(other), std::nullopt) << other;
  }
  EXPECT_EQ(languageCode(Language::Russian), "ru");
  EXPECT_EQ(languageCode(Language::English), "en");
}

TEST(Language, InstallingSwitchesTheTextsAndBack) {
  QString error;
  ASSERT_TRUE(installLanguage(*QCoreApplication::instance(), Language::English, &error))
      << error.toStdString();
  EXPECT_EQ(currentLanguage(), Language::English);
  EXPECT_EQ(translateChartText("Обезъяна"), "Monkey");
  ASSERT_TRUE(installLanguage(*QCoreApplication::instance(), Language::Russian, &error));
  EXPECT_EQ(currentLanguage(), Language::Russian);
  EXPECT_EQ(translateChartText("Обезъяна"), "Обезъяна");
  // Qt's own texts speak Russian too (Debian's qt6-translations-l10n).
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Отмена");
}

TEST(Language, TheEnglishTranslationIsFoundInTheBuildFolder) {
  EXPECT_TRUE(QFileInfo::exists(translationsFolder() + "/zentarile_en.qm"))
      << translationsFolder().toStdString();
}

}  // namespace
}  // namespace zentarile::lang
