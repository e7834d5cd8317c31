#!/usr/bin/env bash
# Times `zentarile-cli batch` over every day from 01.01.0001 to 31.12.9999,
# each with a time, writing to /dev/null; reports wall time and peak memory.
# Usage: scripts/bench-batch.sh [build-dir]
set -euo pipefail
build=${1:-build}
input=$(mktemp /tmp/zentarile-days.XXXXXX.csv)
trap 'rm -f "$input"' EXIT
python3 - "$input" <<'PY'
import datetime, sys
d, end, one = datetime.date(1, 1, 1), datetime.date(9999, 12, 31), datetime.timedelta(days=1)
n = 0
with open(sys.argv[1], "w") as f:
    while True:
        f.write(f"{d.day:02}.{d.month:02}.{d.year:04},{n % 24:02}:{(n * 7) % 60:02}\n")
        n += 1
        if d == end:
            break
        d += one
print(f"{n} lines", file=sys.stderr)
PY
/usr/bin/time -f "wall %e s, peak RSS %M KiB" "$build/src/cli/zentarile-cli" batch "$input" >/dev/null
