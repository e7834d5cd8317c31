#!/usr/bin/env bash
# Instructions per chart (callgrind), the plain chart against the traced one
# in the same run: the plain path must not pay for the explanation. Each
# benchmark function runs a fixed number of charts; its inclusive count,
# divided by that number, is the cost of one chart plus one loop step.
# Usage: scripts/bench-chart-instructions.sh [build-dir] [charts]
set -euo pipefail
build=$(realpath "${1:-build}")
charts=${2:-200000}
out=$(mktemp -d /tmp/zentarile-callgrind.XXXXXX)
trap 'rm -rf "$out"' EXIT

count() {  # instructions of one benchmark function per chart
  local name=$1
  ZENTARILE_BENCH_ITERATIONS=$charts valgrind --tool=callgrind --callgrind-out-file="$out/$name" \
    --toggle-collect="*${name}(*" "$build/bench/core_bench" --benchmark_filter="^${name}(/|\$)" \
    >/dev/null 2>&1
  callgrind_annotate "$out/$name" 2>/dev/null |
    awk -v n="$charts" '/PROGRAM TOTALS/ { gsub(",", "", $1); printf "%.1f", $1 / n }'
}

plain=$(count BM_ComputeChart)
traced=$(count BM_ComputeChartTraced)
printf 'instructions per chart, %d charts each:\n' "$charts"
printf '  computeChart          %7.1f\n  computeChart, traced  %7.1f\n  ratio                 %7.2f\n' \
  "$plain" "$traced" "$(awk -v p="$plain" -v t="$traced" 'BEGIN { print p / t }')"
