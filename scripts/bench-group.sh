#!/usr/bin/env bash
# Times `zentarile-cli group --csv` of a group of 1,000 people (999,000
# ordered pairs, each with its four signs: 3,996,000 lines), through a
# pipe, paired with its anchor in the same run: `cat` of the very output
# group writes, through the same pipe. Then peak memory, from 1,000 people
# to 10,000 (--sign year: 99,990,000 lines), which should not grow with
# the pairs.
#
#   scripts/bench-group.sh [build-dir] [runs] [people]
#
# Runs alternate on the same machine; medians are compared.
set -euo pipefail
export LC_ALL=C  # "." as the decimal point in the timings
build=${1:-build}
runs=${2:-7}
people=${3:-1000}
cli="$build/src/cli/zentarile-cli"
dir=$(mktemp -d /tmp/zentarile-group.XXXXXX)
trap 'rm -rf "$dir"' EXIT

# People with a name, a date and a time each, a tenth with no time.
make_people() {  # count file
  python3 - "$1" "$2" <<'PY'
import random, sys
count, path = int(sys.argv[1]), sys.argv[2]
random.seed(count)
with open(path, "w") as f:
    f.write("name,date,time\n")
    for n in range(count):
        time = "" if n % 10 == 0 else f"{random.randrange(24):02}:{random.randrange(60):02}"
        f.write(f"Человек {n + 1},{random.randint(1, 28):02}.{random.randint(1, 12):02}."
                f"{random.randint(1900, 2020)},{time}\n")
PY
}
make_people "$people" "$dir/group.csv"
make_people 10000 "$dir/group10k.csv"

# shellcheck source=bench-timing.sh
. "$(dirname "$0")/bench-timing.sh"

output="$dir/pairs.csv"
/usr/bin/time -f "group --csv of $people people to a file: wall %e s, peak RSS %M KiB" \
  "$cli" group --csv "$dir/group.csv" >"$output"
awk 'END { printf "output %d lines, ", NR }' "$output"
ls -l "$output" | awk '{ printf "%.0f MB\n", $5 / 1e6 }'

group=() pipe=()
for ((i = 0; i < runs; i++)); do
  group+=("$(time_s "'$cli' group --csv '$dir/group.csv' | cat >/dev/null")")
  pipe+=("$(time_s "cat '$output' | cat >/dev/null")")
done
g=$(printf '%s\n' "${group[@]}" | median)
p=$(printf '%s\n' "${pipe[@]}" | median)
"$cli" group --csv "$dir/group.csv" | cmp -s - "$output" || {
  echo "group output changed between runs" >&2
  exit 1
}
printf 'through a pipe, median of %d alternating runs:\n' "$runs"
printf '  group --csv | cat     %6.3f s   (each: %s)\n' "$g" "${group[*]}"
printf '  cat pairs.csv | cat   %6.3f s   (each: %s)\n' "$p" "${pipe[*]}"
printf '  ratio                 %6.2f\n' "$(ratio "$g" "$p")"

for count in 1000 10000; do
  file="$dir/group.csv"
  [[ $count == 10000 ]] && file="$dir/group10k.csv"
  [[ $count == 1000 && $people != 1000 ]] && { make_people 1000 "$dir/group1k.csv"; file="$dir/group1k.csv"; }
  /usr/bin/time -f "group --csv --sign year of $count people: wall %e s, peak RSS %M KiB" \
    "$cli" group --csv --sign year "$file" >/dev/null
done
printf '  load average: %s\n' "$(cut -d' ' -f1-3 /proc/loadavg)"
