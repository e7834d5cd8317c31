#!/usr/bin/env bash
# "Картотека" over a card file of a million cards, on SQLite and on
# PostgreSQL (the throwaway server of scripts/test-postgres.sh): open to the
# first painted page, a search keystroke, a header click, scrolling, and the
# program's peak memory (bench/CardPagesBench.cpp). The card files are made
# once and kept in the work folder, since filling them takes minutes.
# Usage: scripts/bench-card-pages.sh [build-dir] [cards] [work-dir]
set -euo pipefail
build=${1:-build}
count=${2:-1000000}
work=${3:-/tmp/zentarile-card-pages}
here=$(cd "$(dirname "$0")" && pwd)
bench="$build/bench/card_pages_bench"
mkdir -p "$work"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

sqlite="sqlite:$work/cards-$count.sqlite"
if [ ! -f "$work/cards-$count.sqlite" ]; then
  "$bench" make "$sqlite" "$count"
fi
echo "== SQLite, $count cards"
"$bench" window "$sqlite"

# shellcheck source=test-postgres.sh
source "$here/test-postgres.sh"
if [ -z "${ZENTARILE_TEST_PG_URL:-}" ]; then
  start_test_postgres
  trap stop_test_postgres EXIT
fi
if [ -n "${ZENTARILE_TEST_PG_URL:-}" ]; then
  server=${ZENTARILE_TEST_PG_URL%/*}
  psql "$server/postgres" -qc "CREATE DATABASE zentarile_bench_$count" 2>/dev/null && fresh=1 || fresh=0
  postgres="$server/zentarile_bench_$count"
  if [ "$fresh" = 1 ]; then
    "$bench" make "$postgres" "$count"
    psql "$postgres" -qc "VACUUM ANALYZE natal_cards"
  fi
  echo "== PostgreSQL, $count cards"
  "$bench" window "$postgres"
fi
echo "machine load: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
