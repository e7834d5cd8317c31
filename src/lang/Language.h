// The program's language: Russian, the language its texts are written in and
// the default, or English, through Qt's translation system.
//
// Which one, first found: an explicit choice (--lang ru|en); the setting
// ui/language (QSettings "Zentarile", "Zentarile"); the user's interface
// languages (QLocale::uiLanguages()), English when the first of them is an
// English one and Russian for every other language and for the C locale.
//
//   chooseLanguage(std::nullopt, "", {"en-GB", "ru-RU"});   // English
//   chooseLanguage(std::nullopt, "", {"de-DE", "en-US"});   // Russian: German comes first
//   chooseLanguage(Language::Russian, "en", {"en-US"});     // Russian: the option wins
//   chooseLanguage(std::nullopt, "fr", {"C"});              // Russian: "fr" is no choice of ours
//
//   installLanguage(app, chooseLanguage(...), &error);      // before the first window
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QCoreApplication;

namespace zentarile::lang {

enum class Language { Russian, English };

// The setting that keeps the user's choice.
inline constexpr char kLanguageSettingKey[] = "ui/language";

// "ru" or "en" (any case, surrounding spaces ignored); nothing for any other text.
std::optional<Language> languageNamed(const QString& code);
// "ru", "en".
QString languageCode(Language language);

Language chooseLanguage(std::optional<Language> option, const QString& setting,
                        const QStringList& uiLanguages);

// The value of ui/language in the user's settings; empty when unset.
QString languageSetting();
// chooseLanguage() with the user's setting and the system's interface languages.
Language usersLanguage(std::optional<Language> option);

// Where the program's .qm files are: beside the installed programs
// (BINDIR/../share/zentarile/translations), else the build folder's.
QString translationsFolder();

// Installs the translators of `language` on the running application: for
// English the program's own zentarile_en.qm; for Russian Qt's own Russian
// (qtbase_ru.qm), so Qt's dialogs speak it too. False, with the reason in
// `error`, when the program's translation cannot be loaded; the texts then
// stay Russian. Qt's own Russian is a nicety: without it nothing fails.
bool installLanguage(QCoreApplication& app, Language language, QString* error);

// The windows speak Russian through and through: the messages of the card
// file, of writing files and of printing, which those rooms write in English
// for the command line, are translated too (zentarile_ru.qm). For the windows
// only, after installLanguage(app, Russian, ...); installLanguage() removes
// it again. False, with the reason in `error`, when it cannot be loaded.
bool installRussianMessages(QCoreApplication& app, QString* error);

// The language installLanguage() last installed; Russian before any.
Language currentLanguage();

}  // namespace zentarile::lang
