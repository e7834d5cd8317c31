#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test through CTest.
# A second build runs the core and command-line tests under AddressSanitizer
# and UndefinedBehaviorSanitizer; a third runs each fuzz target for a short,
# fixed number of inputs. Last, the Debian package is built from the Release
# build and checked (scripts/check-package.sh). Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh --test

jobs=$(nproc 2>/dev/null || echo 2)

echo "== Release build and tests"
# run.sh may have left the tests and benchmarks out of this build folder.
# Warnings are errors in every build made here: the code stays warning-free.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DZENTARILE_BENCHMARKS=ON \
  -DZENTARILE_WERROR=ON
cmake --build build -j "$jobs"
# Tests that need PostgreSQL find a throwaway server through this variable.
source scripts/test-postgres.sh
start_test_postgres
trap stop_test_postgres EXIT
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$jobs"

echo "== Sanitizer build and tests (core, cli)"
# Without the Qt rooms: every test labelled core or cli, whatever suites those
# rooms grow, runs instrumented.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZENTARILE_SANITIZE=ON \
  -DZENTARILE_WITH_QT=OFF -DZENTARILE_BENCHMARKS=OFF -DZENTARILE_WERROR=ON
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" -L '^(core|cli)$'

echo "== Fuzz targets (clang, libFuzzer, ASan/UBSan): a short fixed run each"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++-14 \
  -DZENTARILE_FUZZ=ON -DZENTARILE_WITH_QT=OFF -DZENTARILE_BENCHMARKS=OFF -DZENTARILE_WERROR=ON
cmake --build build-fuzz -j "$jobs" --target fuzz_date_time fuzz_csv fuzz_batch
# Runs per target: a few seconds each on a 2-core machine.
for target_runs in date_time:100000 csv:20000 batch:10000; do
  target=${target_runs%%:*}
  runs=${target_runs##*:}
  # New inputs go to a scratch folder; the seed corpus in the repository stays as it is.
  scratch=$(mktemp -d)
  if ! build-fuzz/fuzz/fuzz_$target -runs="$runs" -seed=1 -print_final_stats=1 \
      "$scratch" "fuzz/corpus/$target" >"$scratch.log" 2>&1; then
    cat "$scratch.log" >&2
    rm -rf "$scratch" "$scratch.log"
    echo "fuzz_$target found a fault (its input is saved as crash-* here)" >&2
    exit 1
  fi
  echo "fuzz_$target: $(grep -E '^stat::number_of_executed_units' "$scratch.log")"
  rm -rf "$scratch" "$scratch.log"
done

echo "== Debian package"
./scripts/check-package.sh build
