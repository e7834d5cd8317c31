/*
 * Checks the names of card groups and turns a card's groups into one text cell and back. Reading
 * splits the cell at the separator, puts each trimmed part through the same check as a single
 * name, and returns the names sorted without repeats. Writing only joins, so its names must be
 * checked beforehand.
 */
#include "store/CardGroups.h"

#include <QCoreApplication>
#include <algorithm>

#include "core/TerminalText.h"
#include "store/CardSearch.h"

namespace zentarile::store {
namespace {

// `why` comes untranslated, marked by QT_TRANSLATE_NOOP at the call, and is looked up here; its %1
// takes the name.
Error refused(const char* why, const QString& name) {
  return Error{QCoreApplication::translate("CardFile", why)
                   .arg(QString::fromStdString(terminalText(name.toStdString())))
                   .toStdString()};
}

}  // namespace

std::optional<Error> checkGroupName(const QString& name) {
  if (showsNothing(name.toStdString()))
    return Error{
        QCoreApplication::translate("CardFile", "a group needs a name that shows").toStdString()};
  if (std::any_of(name.begin(), name.end(),
                  [](QChar c) { return c.category() == QChar::Other_Control; }))
    return refused(QT_TRANSLATE_NOOP("CardFile", "the group name '%1' holds a control character"),
                   name);
  if (name.contains(QChar(kGroupSeparator)))
    return refused(QT_TRANSLATE_NOOP("CardFile",
                                     "the group name '%1' holds ';', which parts the names of "
                                     "groups in a file"),
                   name);
  // front() and back() need a non-empty string, so the test for a name that shows nothing must
  // stay ahead.
  if (name.front().isSpace() || name.back().isSpace())
    return refused(QT_TRANSLATE_NOOP("CardFile", "the group name '%1' begins or ends with a space"),
                   name);
  if (characterCount(name) > kLongestGroupName)
    return Error{
        QCoreApplication::translate("CardFile", "the group name '%1' is longer than %2 characters")
            .arg(QString::fromStdString(terminalText(name.toStdString())))
            .arg(kLongestGroupName)
            .toStdString()};
  return std::nullopt;
}

QStringList sortedGroups(QStringList groups) {
  groups.sort();
  groups.removeDuplicates();
  return groups;
}

QString groupsCell(const QStringList& groups) {
  return groups.join(QStringLiteral("; "));
}

Expected<QStringList> readGroupsCell(const QString& cell) {
  QStringList groups;
  for (const QString& part : cell.split(QChar(kGroupSeparator))) {
    const QString name = part.trimmed();
    // "A; B;" splits into three parts, the last empty: no error.
    if (name.isEmpty()) continue;
    // One bad name fails the whole cell, and the names already read are dropped.
    if (std::optional<Error> bad = checkGroupName(name)) return *bad;
    groups << name;
  }
  return sortedGroups(groups);
}

}  // namespace zentarile::store
