#include "store/StoreSql.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QStringList>

namespace zentarile::store {

QString sql(const char* statement) {
  return QString::fromLatin1(statement).replace(QLatin1String("{cards}"), QLatin1String(kTable));
}

QString sortExpression(const QString& quotedColumn, CardColumn column, const QString& direction) {
  const QString suffix = direction.isEmpty() ? QString() : QLatin1Char(' ') + direction;
  // The day sign keeps its number: "2" before "10".
  if (column == CardColumn::Day)
    return QStringLiteral("length(%1)%2, %1%2").arg(quotedColumn, suffix);
  return quotedColumn + suffix;
}

Error sentence(const QString& text) {
  return Error{text.toStdString()};
}

QString placeholders(int count) {
  QStringList marks;
  for (int i = 0; i < count; ++i) marks << QStringLiteral("?");
  return marks.join(QLatin1String(", "));
}

QString withoutSeverity(QString text) {
  text = text.trimmed();
  for (const char* severity : {"ERROR:", "FATAL:", "PANIC:", "WARNING:", "DETAIL:", "HINT:"}) {
    if (text.startsWith(QLatin1String(severity))) return text.mid(qstrlen(severity)).trimmed();
  }
  return text;
}

QString databaseText(const QSqlError& error) {
  QString text = error.databaseText().trimmed();
  if (text.isEmpty()) text = error.driverText().trimmed();
  // libpq starts with the severity and may add hints on further lines.
  text = text.section(QLatin1Char('\n'), 0, 0).trimmed();
  text = withoutSeverity(text);
  // "(08006)": PostgreSQL's state code, which Qt appends; said in words instead.
  static const QRegularExpression stateCode(QStringLiteral("\\s*\\([0-9A-Z]{5}\\)$"));
  text.remove(stateCode);
  return text;
}

}  // namespace zentarile::store
