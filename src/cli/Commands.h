// The commands built into the command-line library itself.
#pragma once

#include "Cli.h"

namespace zentarile::cli {

void installChartCommand(CLI::App& app, Context& context);
void installBatchCommand(CLI::App& app, Context& context);

}  // namespace zentarile::cli
