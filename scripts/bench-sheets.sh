#!/usr/bin/env bash
# Times chart sheets written by the real program: one chart to PDF, and
# `cards export --pdf` of a card file of 1,000 cards (one page each).
# Usage: scripts/bench-sheets.sh [build-dir] [count]
set -euo pipefail
build=${1:-build}
count=${2:-1000}
cli="$build/src/cli/zentarile-cli"
work=$(mktemp -d /tmp/zentarile-sheets.XXXXXX)
trap 'rm -rf "$work"' EXIT
{
  echo "date,time,name,family"
  for ((n = 0; n < count; n++)); do
    printf '%02d.%02d.%04d,%02d:%02d,Имя %d,Фамилия %d\n' \
      $((n % 28 + 1)) $((n % 12 + 1)) $((1900 + n % 120)) $((n % 24)) $((n * 7 % 60)) "$n" "$n"
  done
} >"$work/cards.csv"
"$cli" cards import "$work/cards.csv" --store "sqlite:$work/cards.sqlite" >/dev/null
/usr/bin/time -f "one sheet (whole program): wall %e s, peak RSS %M KiB" \
  "$cli" chart 06.08.2008 12:30 --pdf "$work/one.pdf" >/dev/null
/usr/bin/time -f "$count cards to PDF: wall %e s, peak RSS %M KiB" \
  "$cli" cards export --pdf "$work/cards.pdf" --store "sqlite:$work/cards.sqlite"
pdfinfo "$work/cards.pdf" | grep -E '^(Pages|File size):'
