// zentarile-cli zones [TEXT] [--lang ru|en]
// The places of birth --zone takes: the zone ids of the system's database
// that the text finds by id, city or country (in Russian or English, ё and е
// alike), one a line with the city and the country after a tab each:
//
//   $ zentarile-cli zones моск
//   Europe/Moscow	Москва	Россия
//
// Without TEXT every zone that belongs to a country. Nothing found is
// status 1, as grep has it.
#include <CLI/CLI.hpp>
#include <memory>
#include <string>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "zone/ZoneList.h"

namespace zentarile::cli {

void installZonesCommand(CLI::App& app, Context& context) {
  struct Options {
    std::string text;
    std::string lang = "ru";
  };
  auto options = std::make_shared<Options>();
  CLI::App* cmd = app.add_subcommand(
      "zones", "List the places of birth (time zones) that a text finds, for --zone");
  cmd->add_option("TEXT", options->text,
                  "Part of a zone id, a city or a country, in Russian or English (e.g. Москва, "
                  "moscow, Россия)")
      ->check(kUtf8Text);
  cmd->add_option("--lang", options->lang, "Language of the city and country names: ru or en")
      ->check(CLI::IsMember({"ru", "en"}));
  cmd->final_callback([options, &context] {
    const std::vector<zone::ZoneEntry> found =
        zone::findZones(zone::zoneList(QString::fromStdString(options->lang)),
                        QString::fromStdString(options->text));
    if (found.empty()) return context.fail(1, "no time zone matches '" + options->text + "'");
    for (const zone::ZoneEntry& e : found) {
      context.out << e.id.toStdString() << '\t' << e.city.toStdString() << '\t'
                  << e.country.toStdString() << '\n';
    }
  });
}

}  // namespace zentarile::cli
