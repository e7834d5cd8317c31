#!/usr/bin/env bash
# One-card work on a small and a large card file: `cards add` (one new card),
# `cards compare` of the two newest cards and `cards relations` of a card
# filtered to one relation (the card itself found, the rest
# walked), each the median of five runs. One card should cost one card: the
# times at the large size within 1.5× of those at the small one (relations
# excepted, which relates the card to every other one).
# Usage: scripts/bench-cards-one.sh [build-dir] [small] [large]
set -euo pipefail
build=${1:-build}
small=${2:-1000}
large=${3:-100000}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d /tmp/zentarile-cards-one.XXXXXX)
trap 'rm -rf "$work"' EXIT
cli="$build/src/cli/zentarile-cli"

make_csv() {  # make_csv FILE COUNT
  python3 - "$1" "$2" <<'PY'
import datetime, sys
start, one = datetime.date(1900, 1, 1), datetime.timedelta(days=1)
with open(sys.argv[1], "w") as f:
    f.write("date,time,name,family,comment,owner\n")
    for n in range(int(sys.argv[2])):
        d = start + one * (n * 7 % 40000)
        f.write(f"{d.day:02}.{d.month:02}.{d.year:04},{n % 24:02}:{(n * 7) % 60:02},"
                f"Имя {n},Фамилия {n % 977},комментарий {n},false\n")
PY
}

median_ms() {  # median_ms COMMAND...: the median wall time of five runs, in ms
  local times=()
  for _ in 1 2 3 4 5; do
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null
    end=$(date +%s%N)
    times+=($(((end - start) / 1000000)))
  done
  printf '%s\n' "${times[@]}" | sort -n | sed -n 3p
}

for count in "$small" "$large"; do
  store="sqlite:$work/cards-$count.sqlite"
  make_csv "$work/cards-$count.csv" "$count"
  "$cli" cards import "$work/cards-$count.csv" --store "$store" >/dev/null
  newest=$("$cli" cards add 06.08.2008 12:30 --store "$store")
  add=$(median_ms "$cli" cards add 06.08.2008 12:30 --store "$store")
  compare=$(median_ms "$cli" cards compare "$newest" $((newest - 1)) --store "$store")
  relations=$(median_ms "$cli" cards relations "$newest" --relation КОРОЛЬ --store "$store")
  echo "SQLite, $count cards: add ${add} ms, compare ${compare} ms, relations ${relations} ms"
done
echo "machine load: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
