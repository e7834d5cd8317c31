#!/usr/bin/env bash
# One-card work on a small and a large card file, on SQLite and (when a
# server is given) PostgreSQL: `cards add` (one new card), `cards compare` of
# the two newest cards and `cards relations` of a card filtered to one
# relation (the card itself found by its number, the rest walked), each the
# median of five runs. One card should cost one card: add and compare at the
# large size within 1.5× of the small one (relations excepted, which relates
# the card to every other one).
# Then the import of the large file into an empty card file, against the
# database's own bulk load of the same cards (sqlite3 .import, psql \copy)
# into a table with the same index: the import within 1.5× of it.
# Usage: scripts/bench-cards-one.sh [build-dir] [small] [large] [postgresql://user@host:port]
# (the server's user must be allowed to create databases; two are made and dropped).
set -euo pipefail
build=${1:-build}
small=${2:-1000}
large=${3:-1000000}
server=${4:-}
work=$(mktemp -d /tmp/zentarile-cards-one.XXXXXX)
databases=()
cleanup() {
  rm -rf "$work"
  for db in "${databases[@]}"; do psql -q "$server/postgres" -c "DROP DATABASE IF EXISTS $db" || true; done
}
trap cleanup EXIT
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

ms_of() {  # ms_of COMMAND...: the wall time of one run, in ms
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null
  end=$(date +%s%N)
  echo $(((end - start) / 1000000))
}

median_ms() {  # median_ms COMMAND...: the median wall time of five runs, in ms
  local times=()
  for _ in 1 2 3 4 5; do times+=("$(ms_of "$@")"); done
  printf '%s\n' "${times[@]}" | sort -n | sed -n 3p
}

store_url() {  # store_url BACKEND COUNT
  if [[ $1 == sqlite ]]; then echo "sqlite:$work/cards-$2.sqlite"; else echo "$server/zentarile_bench_$2"; fi
}

backends=(sqlite)
[[ -n $server ]] && backends+=(postgresql)
for count in "$small" "$large"; do make_csv "$work/cards-$count.csv" "$count"; done

for backend in "${backends[@]}"; do
  for count in "$small" "$large"; do
    if [[ $backend == postgresql ]]; then
      psql -q "$server/postgres" -c "DROP DATABASE IF EXISTS zentarile_bench_$count" \
        -c "CREATE DATABASE zentarile_bench_$count"
      databases+=("zentarile_bench_$count")
    fi
    store=$(store_url "$backend" "$count")
    import=$(ms_of "$cli" cards import "$work/cards-$count.csv" --store "$store")
    newest=$("$cli" cards add 06.08.2008 12:30 --store "$store")
    add=$(median_ms "$cli" cards add 06.08.2008 12:30 --store "$store")
    compare=$(median_ms "$cli" cards compare "$newest" $((newest - 1)) --store "$store")
    relations=$(median_ms "$cli" cards relations "$newest" --relation КОРОЛЬ --store "$store")
    echo "$backend, $count cards: add ${add} ms, compare ${compare} ms, relations ${relations} ms; import of $count into an empty card file ${import} ms"
  done
  # The bulk-load anchor: every column of the cards as export writes them,
  # loaded by the database's own tool into a table indexed as ours is.
  "$cli" cards export --store "$(store_url "$backend" "$large")" >"$work/export.csv"
  if [[ $backend == sqlite ]]; then
    bulk=$(ms_of sqlite3 "$work/bulk.sqlite" ".import --csv $work/export.csv bulk" \
      "CREATE INDEX bulk_birth ON bulk (date, time)")
  else
    psql -q "$server/zentarile_bench_$small" -c "CREATE TABLE bulk (date TEXT, time TEXT, name TEXT,
      family TEXT, comment TEXT, owner BOOLEAN, year TEXT, month TEXT, day TEXT, hour TEXT,
      zodiac TEXT, avers TEXT, revers TEXT, stressR TEXT, position TEXT, altEgo TEXT, accept TEXT,
      zone TEXT)"
    bulk=$(ms_of psql -q "$server/zentarile_bench_$small" -c "\\copy bulk FROM '$work/export.csv' CSV HEADER" \
      -c "CREATE INDEX bulk_birth ON bulk (date, time)")
  fi
  echo "$backend: the database's own bulk load of the same $large cards ${bulk} ms"
done
echo "machine load: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
