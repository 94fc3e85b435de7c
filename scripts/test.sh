#!/usr/bin/env bash
# Installs what is needed, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer,
# checks the formatting, runs each fuzzer for a short while and then runs every test. Last, the
# Windows build: cross-built with mingw-w64, its tests run under wine, its commands compared on
# the samples with those of the Linux build above (scripts/build-windows.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh

build=build-test
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQVRNX_SANITIZE=ON -DQVRNX_WERROR=ON
cmake --build "$build" -j"$(nproc)"

./scripts/format.sh --check

./scripts/fuzz.sh "${QVRNX_FUZZ_SECONDS:-30}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"

QVRNX_LINUX_BIN="$build/bin" ./scripts/build-windows.sh
