// The commands of zentarile-cli; each adds its CLI11 subcommand and callback.
#pragma once

#include "cli/Cli.h"

namespace zentarile::cli {

void installChartCommand(CLI::App& app, Context& context);
void installBatchCommand(CLI::App& app, Context& context);
void installCompareCommand(CLI::App& app, Context& context);
void installGroupCommand(CLI::App& app, Context& context);
// Built with the store (Qt); see ZENTARILE_WITH_STORE.
void installCardsCommand(CLI::App& app, Context& context);
// `cards compare` and `cards relations`, under the `cards` command.
void installCardsCompare(CLI::App& cards, Context& context);
void installCardsRelations(CLI::App& cards, Context& context);
// `cards group` (a group's relations) and `cards groups` (what groups there are).
void installCardsGroup(CLI::App& cards, Context& context);
void installCardsGroups(CLI::App& cards, Context& context);
// Built with the zone room (Qt); see ZENTARILE_WITH_ZONES.
void installZonesCommand(CLI::App& app, Context& context);

}  // namespace zentarile::cli
