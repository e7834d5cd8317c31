#!/usr/bin/env bash
# Installs what is missing, builds in Release and starts Zentarile.
# With arguments that name a command-line command (chart, batch, cards, ...),
# runs zentarile-cli with them instead: ./run.sh chart 06.08.2008 12:30
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh >&2
# The program alone: no test or benchmark library needed.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DZENTARILE_BENCHMARKS=OFF >/dev/null
cmake --build build -j "$(nproc 2>/dev/null || echo 2)" >&2

if [ -x build/src/gui/zentarile ] && { [ $# -eq 0 ] || [[ "$1" == --* ]]; }; then
  exec build/src/gui/zentarile "$@"
fi
exec build/src/cli/zentarile-cli "$@"
