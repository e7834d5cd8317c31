#include "zone/ZoneIds.h"

#include <QFile>
#include <QTimeZone>
#include <algorithm>
#include <map>

namespace zentarile::zone {
namespace {

// The text form of the database: "Z Europe/Moscow 2:30:17 - LMT 1880",
// "L Europe/Kyiv Europe/Kiev" (a link: target, then the name).
constexpr char kDatabaseText[] = "/usr/share/zoneinfo/tzdata.zi";

struct Database {
  std::vector<QByteArray> ids;
  std::multimap<QByteArray, QByteArray> links;  // target -> link name
};

Database readDatabase() {
  Database db;
  std::vector<QByteArray>& ids = db.ids;
  QFile file(QString::fromLatin1(kDatabaseText));
  if (file.open(QIODevice::ReadOnly)) {
    while (!file.atEnd()) {
      const QList<QByteArray> words = file.readLine().simplified().split(' ');
      if (words.size() >= 2 && words[0] == "Z") ids.push_back(words[1]);
      if (words.size() >= 3 && words[0] == "L") {
        ids.push_back(words[2]);
        db.links.emplace(words[1], words[2]);
      }
    }
  }
  if (ids.empty()) {
    for (const QByteArray& id : QTimeZone::availableTimeZoneIds()) ids.push_back(id);
  }
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  return db;
}

const Database& database() {
  static const Database db = readDatabase();
  return db;
}

QString folded(const QString& text) {
  QString f = text.trimmed().toCaseFolded();
  f.replace(QLatin1Char(' '), QLatin1Char('_'));
  return f;
}

// Edits (insert, delete, replace) that turn a into b; stops counting past `limit`.
int editDistance(const QString& a, const QString& b, int limit) {
  if (std::abs(a.size() - b.size()) > limit) return limit + 1;
  std::vector<int> row(static_cast<std::size_t>(b.size()) + 1);
  for (std::size_t j = 0; j < row.size(); ++j) row[j] = static_cast<int>(j);
  for (qsizetype i = 1; i <= a.size(); ++i) {
    int diagonal = row[0];
    row[0] = static_cast<int>(i);
    int best = row[0];
    for (qsizetype j = 1; j <= b.size(); ++j) {
      const auto at = static_cast<std::size_t>(j);
      const int replaced = diagonal + (a[i - 1] == b[j - 1] ? 0 : 1);
      diagonal = row[at];
      row[at] = std::min({replaced, row[at] + 1, row[at - 1] + 1});
      best = std::min(best, row[at]);
    }
    if (best > limit) return limit + 1;
  }
  return row.back();
}

QString city(const QByteArray& id) {
  return QString::fromLatin1(id.mid(id.lastIndexOf('/') + 1));
}

}  // namespace

const std::vector<QByteArray>& databaseZoneIds() {
  return database().ids;
}

std::vector<QByteArray> linksTo(const QByteArray& zoneId) {
  std::vector<QByteArray> names;
  const auto [from, to] = database().links.equal_range(zoneId);
  for (auto it = from; it != to; ++it) names.push_back(it->second);
  // The old spelling of the zone's own city first: Kiev for Kyiv, then
  // Uzhgorod, a city merged into it.
  const QString own = folded(city(zoneId));
  const auto distance = [&](const QByteArray& name) {
    constexpr int kFar = 1000;
    return editDistance(own, folded(city(name)), kFar);
  };
  std::stable_sort(names.begin(), names.end(), [&](const QByteArray& a, const QByteArray& b) {
    return distance(a) < distance(b);
  });
  return names;
}

std::optional<QByteArray> canonicalZoneId(const QString& text) {
  const QString wanted = text.toCaseFolded();
  if (wanted.isEmpty()) return std::nullopt;
  for (const QByteArray& id : databaseZoneIds()) {
    if (QString::fromLatin1(id).toCaseFolded() == wanted) return id;
  }
  return std::nullopt;
}

QByteArray suggestZone(const QString& text) {
  const QString wanted = folded(text);
  if (wanted.isEmpty()) return {};
  // A city's name alone: "Moscow", "new york", "sao_paulo".
  for (const QByteArray& id : databaseZoneIds()) {
    if (id.contains('/') && folded(city(id)) == wanted) return id;
  }
  // A slip of a letter (two in a longer text), in the whole id or in the
  // city; too short a text is close to everything.
  if (wanted.size() < 4) return {};
  const int mostEdits = wanted.size() >= 8 ? 2 : 1;
  QByteArray best;
  int bestEdits = mostEdits + 1;
  for (const QByteArray& id : databaseZoneIds()) {
    const QString whole = QString::fromLatin1(id).toCaseFolded();
    const int edits = std::min(editDistance(wanted, whole, mostEdits),
                               editDistance(wanted, folded(city(id)), mostEdits));
    if (edits < bestEdits) {
      best = id;
      bestEdits = edits;
    }
  }
  return best;
}

}  // namespace zentarile::zone
