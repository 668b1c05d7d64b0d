#!/usr/bin/env bash
# Sets everything up, then runs every test: the normal build, then the same tests
# built with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS=${JOBS:-$(nproc)}
export JOBS

bash scripts/setup.sh
ctest --test-dir build --output-on-failure -j "$JOBS"

BUILD_DIR=build-sanitize BUILD_TYPE=Debug CMAKE_EXTRA="-DSR_SANITIZE=ON -DSR_BUILD_BENCH=OFF" \
  bash scripts/setup.sh
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure -j "$JOBS"
