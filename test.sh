#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test through CTest.
# A second build runs the core and command-line tests under AddressSanitizer
# and UndefinedBehaviorSanitizer. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh

jobs=$(nproc 2>/dev/null || echo 2)

echo "== Release build and tests"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$jobs"
# Tests that need PostgreSQL find a throwaway server through this variable.
source scripts/test-postgres.sh
start_test_postgres
trap stop_test_postgres EXIT
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$jobs"

echo "== Sanitizer build and tests (core, cli)"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZENTARILE_SANITIZE=ON \
  -DZENTARILE_BENCHMARKS=OFF
cmake --build build-asan -j "$jobs" --target core_tests cli_tests
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" -R '^(Csv|DateValue|DateTimeText|YearSign|DaySign|ZodiacMonth|HourSign|SignRelation|Chart|ChartCommand|Batch|Cli)\.'
