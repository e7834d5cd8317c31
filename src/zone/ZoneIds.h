// The ids of the system's time-zone database, read from its text form
// (tzdata.zi, which Debian's tzdata installs beside the compiled zones):
// every zone and every link ("Europe/Kiev", an old name kept for
// "Europe/Kyiv"). Nothing else is a zone here: not a POSIX rule ("<+03>-3"),
// not an abbreviation ("MSK"), not a city alone ("Moscow").
//
//   canonicalZoneId("europe/moscow")   // "Europe/Moscow": the database's spelling
//   canonicalZoneId("Moscow")          // nothing
//   suggestZone("Moscow")              // "Europe/Moscow": the city of a zone
//   suggestZone("Europe/Moscw")        // "Europe/Moscow": one letter off
//   suggestZone("Anna")                // "": nothing close
//
// Where the text form is missing, the compiled zones' list stands in.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace zentarile::zone {

// Every id, sorted; read once.
const std::vector<QByteArray>& databaseZoneIds();

// The other names the database keeps for zone `zoneId` (links to it), the
// nearest spelling of its city first: "Europe/Kiev", "Europe/Uzhgorod", ...
// for "Europe/Kyiv".
std::vector<QByteArray> linksTo(const QByteArray& zoneId);

// The id as the database spells it, for an id given in any letter case.
std::optional<QByteArray> canonicalZoneId(const QString& text);

// The id closest to a text that is none: the zone whose city it names, or an
// id a couple of letters off; empty when none is close.
QByteArray suggestZone(const QString& text);

}  // namespace zentarile::zone
