#!/usr/bin/env bash
# One-card work on a small and a large card file, on SQLite and (when a
# server is given) PostgreSQL: `cards add` (one new card), `cards compare` of
# the two newest cards and `cards relations` of a card filtered to one
# relation (the card itself found by its number, the rest walked), each the
# median of five runs. One card should cost one card: add and compare at the
# large size within 1.5× of the small one (relations excepted, which relates
# the card to every other one).
# Then the import of the large file into an empty card file, against the
# database's own bulk load of the same rows (sqlite3 .import, psql \copy)
# into a bare copy of the table, with the same indexes made afterwards: the
# import within 1.5× of it.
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
      psql -q "$server/postgres" -c "SET client_min_messages = warning" -c "DROP DATABASE IF EXISTS zentarile_bench_$count" \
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
  # The bulk-load anchor: the very rows the import wrote, every column and
  # the search text, loaded by the database's own tool into a bare copy of
  # the table, with the same indexes and full-text index made afterwards.
  large_store=$(store_url "$backend" "$large")
  if [[ $backend == sqlite ]]; then
    file=${large_store#sqlite:}
    sqlite3 -csv "$file" "SELECT * FROM natal_cards" >"$work/rows.csv"
    sqlite3 "$file" ".schema natal_cards" | grep '^CREATE TABLE' >"$work/table.sql"
    { sqlite3 "$file" ".schema" | grep -E '^CREATE (INDEX|VIRTUAL TABLE|TRIGGER)' | sed '/;$/!s/$/;/'
      echo "INSERT INTO natal_cards_search (natal_cards_search) VALUES ('rebuild');"; } >"$work/indexes.sql"
    sqlite3 "$work/bulk.sqlite" <"$work/table.sql"
    bulk=$(ms_of sh -c "sqlite3 '$work/bulk.sqlite' '.import --csv $work/rows.csv natal_cards' &&
      { echo 'BEGIN;'; cat '$work/indexes.sql'; echo 'COMMIT;'; } | sqlite3 '$work/bulk.sqlite'")
  else
    psql -q "$large_store" -c "\\copy natal_cards TO '$work/rows.csv' CSV"
    psql -qAt "$large_store" -c "SELECT replace(replace(indexdef, ' ON public.natal_cards ', ' ON bulk '),
      'INDEX natal_cards_', 'INDEX bulk_') || ';' FROM pg_indexes WHERE tablename = 'natal_cards'
      " >"$work/indexes.sql"
    psql -q "$large_store" -c "SET client_min_messages = warning" -c "DROP TABLE IF EXISTS bulk" -c "CREATE TABLE bulk (LIKE natal_cards INCLUDING DEFAULTS)"
    bulk=$(ms_of psql -q "$large_store" -c "\\copy bulk FROM '$work/rows.csv' CSV" -f "$work/indexes.sql")
  fi
  echo "$backend: the database's own bulk load of the same $large cards ${bulk} ms; the import $(awk -v i="$import" -v b="$bulk" 'BEGIN { printf "%.2f", i / b }') times it (target <= 1.5)"
done
echo "machine load: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
