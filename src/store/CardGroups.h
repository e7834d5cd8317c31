// Named groups of cards: a family, a team, a class ("Семья Ивановых",
// "Отдел продаж"). A card belongs to any number of them; the card file
// keeps them beside the cards (CardLayout.h, layout 6) and reads each
// card's with it (NatalCard::groups). A group is its members: there is no
// group without a card, and deleting a group deletes no card.
//
// A name is what people type, checked so that a file and a list show it
// as it is: no control characters, no ';' (which parts names in a file),
// not only invisible characters, no spaces at either end, at most
// kLongestGroupName characters.
//
//   checkGroupName("Семья Ивановых");   // nothing: a good name
//   checkGroupName("Семья; дети");      // "the group name 'Семья; дети' holds ';', which ..."
//   groupsCell({"Отдел продаж", "Семья Ивановых"});   // "Отдел продаж; Семья Ивановых"
//   readGroupsCell(" Семья Ивановых;Отдел продаж; ");  // {"Отдел продаж", "Семья Ивановых"}
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "core/Expected.h"

namespace zentarile::store {

inline constexpr int kLongestGroupName = 100;
inline constexpr char16_t kGroupSeparator = u';';

// A group and how many cards it holds.
struct CardGroup {
  QString name;
  qint64 cards = 0;
  friend bool operator==(const CardGroup&, const CardGroup&) = default;
};

// Why `name` cannot name a group, in the user's language; nothing when it can.
std::optional<Error> checkGroupName(const QString& name);

// Each name once, in the order the card file lists them (by their
// characters' codes: "Б" before "а" before "б").
QStringList sortedGroups(QStringList groups);

// A card's groups as a file's cell, and back: the names parted by "; ",
// each read trimmed and checked, empty parts passed over, each name once.
QString groupsCell(const QStringList& groups);
Expected<QStringList> readGroupsCell(const QString& cell);

}  // namespace zentarile::store
