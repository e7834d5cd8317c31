/*
 * Reads the translation file and checks that each message is finished, in English and complete.
 * messages flattens the XML into a list in file order, and the test then looks at every entry's
 * type, text and placeholders. ZENTARILE_TS_FILES has to be a string literal with a single path,
 * because it goes straight to one QFile.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

struct Message {
  QString source;
  QString translation;
  QString type;  // "unfinished", "vanished", ...; empty when done
};

QList<Message> messages(const QString& path) {
  QFile file(path);
  // ASSERT cannot be used in a function that returns a value, so a failed open is only recorded
  // here.
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  QList<Message> list;
  QXmlStreamReader xml(&file);
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    if (xml.name() == u"message") {
      list.push_back({});
    } else if (xml.name() == u"source" && !list.isEmpty()) {
      list.back().source = xml.readElementText();
    } else if (xml.name() == u"translation" && !list.isEmpty()) {
      // The attribute is read first: readElementText moves the reader on to the closing tag, which
      // has no attributes.
      list.back().type = xml.attributes().value("type").toString();
      list.back().translation = xml.readElementText();
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return list;
}

TEST(TranslationFile, EveryEnglishTextIsFinishedAndEnglish) {
  static const QRegularExpression kCyrillic(QStringLiteral("\\p{Cyrillic}"));
  static const QRegularExpression kPlaceholder(QStringLiteral("%\\d"));
  const QList<Message> list = messages(QStringLiteral(ZENTARILE_TS_FILES));
  ASSERT_FALSE(list.isEmpty());
  for (const Message& m : list) {
    const std::string source = m.source.toStdString();
    EXPECT_TRUE(m.type.isEmpty()) << source << " is " << m.type.toStdString();
    EXPECT_FALSE(m.translation.trimmed().isEmpty()) << source;
    EXPECT_FALSE(m.translation.contains(kCyrillic)) << source;
    // Every %1, %2 of the Russian has its place in the English.
    auto it = kPlaceholder.globalMatch(m.source);
    while (it.hasNext()) {
      const QString placeholder = it.next().captured();
      EXPECT_TRUE(m.translation.contains(placeholder))
          << source << " lacks " << placeholder.toStdString();
    }
  }
}

}  // namespace
