#!/usr/bin/env bash
# Start-up of the windowed program against a minimal Qt Widgets program that
# shows one label, timed in the same run on the same X server (Xvfb): from
# starting the process to its first window on screen (for Zentarile: its
# language installed as the program installs it, both windows built). Runs
# alternate; medians are compared. The place-of-birth list is timed in its
# own fresh process (zone_list_startup) in the same rounds, so what it would
# add to start-up can be stated too. Then one activation of the chart
# window (recompute + repaint) with Google Benchmark, offscreen.
# Usage: scripts/bench-gui.sh [build-dir] [runs]
set -euo pipefail
export LC_ALL=C  # "." as the decimal point in the timings
build=$(realpath "${1:-build}")
runs=${2:-21}

if [ -z "${ZENTARILE_BENCH_IN_X:-}" ]; then
  ZENTARILE_BENCH_IN_X=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$runs"
fi

time_ms() {  # wall time of one run, in milliseconds
  local start=$EPOCHREALTIME
  "$@" >/dev/null 2>&1
  local end=$EPOCHREALTIME
  awk -v s="$start" -v e="$end" 'BEGIN { printf "%.3f\n", (e - s) * 1000 }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { printf "%.1f", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

zentarile=() minimal=() zones=()
# One unmeasured run each warms the disk cache and the font cache.
"$build/bench/zentarile_startup" >/dev/null 2>&1
"$build/bench/qt_minimal_startup" >/dev/null 2>&1
"$build/bench/zone_list_startup" >/dev/null 2>&1
for ((i = 0; i < runs; i++)); do
  zentarile+=("$(time_ms "$build/bench/zentarile_startup")")
  minimal+=("$(time_ms "$build/bench/qt_minimal_startup")")
  zones+=("$("$build/bench/zone_list_startup" 2>/dev/null)")
done
z=$(printf '%s\n' "${zentarile[@]}" | median)
m=$(printf '%s\n' "${minimal[@]}" | median)
l=$(printf '%s\n' "${zones[@]}" | median)
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
printf 'start-up to first window shown, median of %d runs:\n' "$runs"
printf '  zentarile              %6.1f ms   ratio %s (target <= 1.20)\n' "$z" "$(ratio "$z" "$m")"
printf '  minimal Qt app (label) %6.1f ms\n' "$m"
# The list is built when the place picker is first used; were it built at
# start, start-up would take this much longer.
printf '  zone list, own process %6.1f ms   (start-up with it: ratio %s)\n' "$l" \
  "$(ratio "$(awk -v z="$z" -v l="$l" 'BEGIN { print z + l }')" "$m")"

echo
echo "one activation of the chart window (offscreen):"
QT_QPA_PLATFORM=offscreen "$build/bench/gui_bench" --benchmark_repetitions=3 \
  --benchmark_report_aggregates_only=true 2>/dev/null | grep -E 'median|Benchmark|---'
