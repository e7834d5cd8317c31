#!/usr/bin/env bash
# Times `zentarile-cli batch` over every day from 01.01.0001 to 31.12.9999,
# each with a time, through a pipe, paired with its anchor in the same run:
#
#   scripts/bench-batch.sh [build-dir] [runs]
#     plain batch against the pipe's own limit: `cat` of the very output
#     batch writes, through the same pipe. Also reports batch's peak memory
#     and checks its output against the copy taken for the anchor.
#   scripts/bench-batch.sh [build-dir] [runs] --zone [ZONE]
#     `batch --zone ZONE` (Europe/Moscow when not given) against plain
#     `batch` of the same input, both through a pipe; their CPU times too.
#
# Runs alternate on the same machine; medians are compared.
set -euo pipefail
export LC_ALL=C  # "." as the decimal point in the timings
build=${1:-build}
runs=${2:-7}
mode=${3:-}
zone=${4:-Europe/Moscow}
cli="$build/src/cli/zentarile-cli"
dir=$(mktemp -d /tmp/zentarile-batch.XXXXXX)
trap 'rm -rf "$dir"' EXIT
input="$dir/days.csv" output="$dir/out.csv"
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

# shellcheck source=bench-timing.sh
. "$(dirname "$0")/bench-timing.sh"

if [[ $mode == --zone ]]; then
  # The zone's rows: the skipped and repeated hours are reported, so batch
  # exits 1; the output is what is timed.
  zoned="$cli batch --zone '$zone' '$input' 2>/dev/null"
  plain="$cli batch '$input'"
  cpu="$dir/cpu"
  cpu_s() {  # user + system time of batch alone (the first command of the pipeline)
    time_s "/usr/bin/time -f '%U %S' -o '$cpu' $1 | cat >/dev/null" >/dev/null || true
    tail -1 "$cpu" | awk '{ printf "%.3f\n", $1 + $2 }'
  }
  zw=() pw=() zc=() pc=()
  for ((i = 0; i < runs; i++)); do
    zw+=("$(time_s "$zoned | cat >/dev/null || true")")
    pw+=("$(time_s "$plain | cat >/dev/null")")
    zc+=("$(cpu_s "$zoned")")
    pc+=("$(cpu_s "$plain")")
  done
  z=$(printf '%s\n' "${zw[@]}" | median) p=$(printf '%s\n' "${pw[@]}" | median)
  zu=$(printf '%s\n' "${zc[@]}" | median) pu=$(printf '%s\n' "${pc[@]}" | median)
  printf 'through a pipe, median of %d alternating runs:\n' "$runs"
  printf '  batch --zone %s | cat  wall %6.3f s  cpu %6.3f s   (wall each: %s)\n' "$zone" "$z" "$zu" "${zw[*]}"
  printf '  batch | cat (anchor)          wall %6.3f s  cpu %6.3f s   (wall each: %s)\n' "$p" "$pu" "${pw[*]}"
  printf '  ratio                         wall %6.2f    cpu %6.2f (target <= 2)\n' "$(ratio "$z" "$p")" "$(ratio "$zu" "$pu")"
  printf '  load average: %s\n' "$(cut -d' ' -f1-3 /proc/loadavg)"
  exit 0
fi

/usr/bin/time -f "batch to a file: wall %e s, peak RSS %M KiB" "$cli" batch "$input" >"$output"
ls -l "$output" | awk '{ printf "output %.0f MB\n", $5 / 1e6 }'

batch=() pipe=()
for ((i = 0; i < runs; i++)); do
  batch+=("$(time_s "'$cli' batch '$input' | cat >/dev/null")")
  pipe+=("$(time_s "cat '$output' | cat >/dev/null")")
done
b=$(printf '%s\n' "${batch[@]}" | median)
p=$(printf '%s\n' "${pipe[@]}" | median)
"$cli" batch "$input" | cmp -s - "$output" || { echo "batch output changed between runs" >&2; exit 1; }
printf 'through a pipe, median of %d alternating runs:\n' "$runs"
printf '  batch | cat          %6.3f s   (each: %s)\n' "$b" "${batch[*]}"
printf '  cat out.csv | cat    %6.3f s   (each: %s)\n' "$p" "${pipe[*]}"
printf '  ratio                %6.2f (target <= 2)\n' "$(ratio "$b" "$p")"
printf '  load average: %s\n' "$(cut -d' ' -f1-3 /proc/loadavg)"
