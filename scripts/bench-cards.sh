#!/usr/bin/env bash
# Times `zentarile-cli cards import` of 100,000 cards (one transaction) into a
# new card file, the same import again (every card skipped), and measures the
# peak memory of `cards list` and `cards export` of all of them, and the
# relations of the first card to all others (`cards relations`), on SQLite and
# on a throwaway PostgreSQL server on loopback (scripts/test-postgres.sh;
# skipped when no server can be started).
# Usage: scripts/bench-cards.sh [build-dir] [count]
set -euo pipefail
build=${1:-build}
count=${2:-100000}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d /tmp/zentarile-cards.XXXXXX)
# shellcheck source=scripts/test-postgres.sh
source "$here/test-postgres.sh"
trap 'stop_test_postgres; rm -rf "$work"' EXIT
python3 - "$work/cards.csv" "$count" <<'PY'
import datetime, sys
start, one = datetime.date(1900, 1, 1), datetime.timedelta(days=1)
with open(sys.argv[1], "w") as f:
    f.write("date,time,name,family,comment,owner\n")
    for n in range(int(sys.argv[2])):
        d = start + one * (n * 7 % 40000)
        f.write(f"{d.day:02}.{d.month:02}.{d.year:04},{n % 24:02}:{(n * 7) % 60:02},"
                f"Имя {n},Фамилия {n % 977},\"комментарий, №{n}\",{'true' if n % 50 == 0 else 'false'}\n")
PY
cli="$build/src/cli/zentarile-cli"

bench() {  # bench NAME STORE
  local name=$1 store=$2
  /usr/bin/time -f "$name import:        wall %e s, peak RSS %M KiB" \
    "$cli" cards import "$work/cards.csv" --store "$store" >/dev/null
  /usr/bin/time -f "$name import again:  wall %e s, peak RSS %M KiB" \
    "$cli" cards import "$work/cards.csv" --store "$store" >/dev/null
  /usr/bin/time -f "$name list:          wall %e s, peak RSS %M KiB" \
    "$cli" cards list --store "$store" >/dev/null
  /usr/bin/time -f "$name export (CSV):  wall %e s, peak RSS %M KiB" \
    "$cli" cards export --store "$store" >/dev/null
  /usr/bin/time -f "$name export (JSON): wall %e s, peak RSS %M KiB" \
    "$cli" cards export --format json --store "$store" >/dev/null
  /usr/bin/time -f "$name relations:     wall %e s, peak RSS %M KiB" \
    "$cli" cards relations 1 --store "$store" >/dev/null
  /usr/bin/time -f "$name relations (JSON, hour): wall %e s, peak RSS %M KiB" \
    "$cli" cards relations 1 --sign hour --json --store "$store" >/dev/null
  /usr/bin/time -f "$name relations КОРОЛЬ: wall %e s, peak RSS %M KiB" \
    "$cli" cards relations 1 --relation КОРОЛЬ --store "$store" >/dev/null
}

bench SQLite "sqlite:$work/cards.sqlite"
start_test_postgres
if [ -n "${ZENTARILE_TEST_PG_URL:-}" ]; then
  bench PostgreSQL "$ZENTARILE_TEST_PG_URL"
fi
