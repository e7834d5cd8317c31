# Sourced by the benchmark scripts that time whole pipelines: a wall time,
# the median of several, and the ratio of two.

time_s() {  # wall time of a pipeline given as one shell command, in seconds
  local start=$EPOCHREALTIME
  sh -c "$1"
  local end=$EPOCHREALTIME
  awk -v s="$start" -v e="$end" 'BEGIN { printf "%.3f\n", e - s }'
}
median() { sort -n | awk '{ v[NR] = $1 } END { printf "%.3f", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
