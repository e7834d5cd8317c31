#!/usr/bin/env bash
# Times `zentarile-cli cards import` of 100,000 cards into a new SQLite card
# file (one transaction per 1,000 cards), then `cards export` of all of them.
# Usage: scripts/bench-cards.sh [build-dir] [count]
set -euo pipefail
build=${1:-build}
count=${2:-100000}
work=$(mktemp -d /tmp/zentarile-cards.XXXXXX)
trap 'rm -rf "$work"' EXIT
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
/usr/bin/time -f "import: wall %e s, peak RSS %M KiB" "$cli" cards import "$work/cards.csv" --store "sqlite:$work/cards.sqlite"
/usr/bin/time -f "export: wall %e s, peak RSS %M KiB" "$cli" cards export --store "sqlite:$work/cards.sqlite" >/dev/null
