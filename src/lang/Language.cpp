/*
 * Chooses between Russian and English and keeps the matching Qt translators on the application.
 * The choice itself touches no translator; installLanguage() first takes down what an earlier call
 * put up, then loads anew. installRussianMessages() adds one more translator on top, so it has to
 * come after installLanguage(), which would remove it. The file-level pointers hold this state
 * between calls, while the application object is the translators' parent.
 */
#include "lang/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QSettings>
#include <QTranslator>

namespace zentarile::lang {
namespace {

// One translator of each kind at a time; installing again replaces them.
QPointer<QTranslator> ownTranslator;
QPointer<QTranslator> qtTranslator;
QPointer<QTranslator> messagesTranslator;
Language installed = Language::Russian;

// Deleting a translator clears its QPointer, so all three are null afterwards and a repeated call
// does nothing.
void removeTranslators() {
  for (QPointer<QTranslator>* t : {&ownTranslator, &qtTranslator, &messagesTranslator}) {
    if (*t) {
      QCoreApplication::removeTranslator(*t);
      delete t->data();
    }
  }
}

bool isEnglish(const QString& uiLanguage) {
  // "en", "en-US", "en_GB", "en-Latn-US": the language is the first part.
  const QString language =
      uiLanguage.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
  return language.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0;
}

}  // namespace

std::optional<Language> languageNamed(const QString& code) {
  const QString c = code.trimmed().toLower();
  if (c == QLatin1String("ru")) return Language::Russian;
  if (c == QLatin1String("en")) return Language::English;
  return std::nullopt;
}

QString languageCode(Language language) {
  return language == Language::English ? QStringLiteral("en") : QStringLiteral("ru");
}

Language chooseLanguage(std::optional<Language> option, const QString& setting,
                        const QStringList& uiLanguages) {
  if (option) return *option;
  // A setting that names neither language is passed over, not reported: with "fr" stored and
  // "en-GB" first in the list, the result is English.
  if (const std::optional<Language> chosen = languageNamed(setting)) return *chosen;
  return !uiLanguages.isEmpty() && isEnglish(uiLanguages.front()) ? Language::English
                                                                  : Language::Russian;
}

QString languageSetting() {
  const QSettings settings(QStringLiteral("Zentarile"), QStringLiteral("Zentarile"));
  return settings.value(QLatin1String(kLanguageSettingKey)).toString();
}

Language usersLanguage(std::optional<Language> option) {
  if (option) return *option;  // the settings file is not even read
  return chooseLanguage(option, languageSetting(), QLocale::system().uiLanguages());
}

QString translationsFolder() {
  const QString installedFolder = QDir(QCoreApplication::applicationDirPath())
                                      .filePath(QStringLiteral(ZENTARILE_TRANSLATIONS_FROM_BIN));
  const QString buildFolder = QStringLiteral(ZENTARILE_BUILD_TRANSLATIONS);
  for (const QString& folder : {installedFolder, buildFolder}) {
    // The English file stands for the whole folder: installRussianMessages() looks in the folder
    // chosen here too, so zentarile_ru.qm has to lie beside it.
    if (QFileInfo::exists(QDir(folder).filePath(QStringLiteral("zentarile_en.qm"))))
      return QDir::cleanPath(folder);
  }
  // With the file in neither place the installed folder is still returned, so a failed load names
  // that path in its error.
  return QDir::cleanPath(installedFolder);
}

bool installLanguage(QCoreApplication& app, Language language, QString* error) {
  // Removal and the reset to Russian come before loading, so a failed English load leaves the
  // untranslated Russian texts, not the previous language.
  removeTranslators();
  installed = Language::Russian;
  if (language == Language::Russian) {
    auto* qt = new QTranslator(&app);
    if (qt->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                 QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      QCoreApplication::installTranslator(qt);
      qtTranslator = qt;
    } else {
      delete qt;
    }
    return true;
  }
  auto* own = new QTranslator(&app);
  const QString folder = translationsFolder();
  if (!own->load(QStringLiteral("zentarile_en"), folder)) {
    delete own;
    if (error != nullptr) {
      *error = QStringLiteral("cannot load the English translation from '%1'")
                   .arg(QDir::toNativeSeparators(folder));
    }
    return false;
  }
  QCoreApplication::installTranslator(own);
  ownTranslator = own;
  installed = language;
  return true;
}

bool installRussianMessages(QCoreApplication& app, QString* error) {
  // A repeated call keeps the translator already there and succeeds without reading the file
  // again.
  if (messagesTranslator) return true;
  auto* messages = new QTranslator(&app);
  const QString folder = translationsFolder();
  if (!messages->load(QStringLiteral("zentarile_ru"), folder)) {
    delete messages;
    if (error != nullptr) {
      *error = QStringLiteral("cannot load the Russian messages from '%1'")
                   .arg(QDir::toNativeSeparators(folder));
    }
    return false;
  }
  // Qt asks the translator installed last first, so these messages take precedence over Qt's own
  // Russian.
  QCoreApplication::installTranslator(messages);
  messagesTranslator = messages;
  return true;
}

Language currentLanguage() {
  // The translator goes with the application object it belongs to.
  return ownTranslator ? installed : Language::Russian;
}

}  // namespace zentarile::lang
