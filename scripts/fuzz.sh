#!/usr/bin/env bash
# Builds the libFuzzer programs with clang and runs each for SECONDS (default 30), starting from
# the seed corpora in tests/fuzz/corpus. Inputs that crash, hang or leak are kept in
# out/fuzz/artifacts; copy one into tests/fuzz/regressions/<target>/ once the fault is mended,
# so that the normal test run replays it.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-30}

./scripts/install-deps.sh clang-14 libclang-rt-14-dev

build=build-fuzz
CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQVRNX_FUZZ=ON -DQVRNX_BUILD_TESTS=OFF >/dev/null
targets=(countlog decode_utf8 count_reader exclusion_reader source_analysis)
cmake --build "$build" -j"$(nproc)" --target "${targets[@]/#/fuzz_}"

out="$PWD/out/fuzz"
mkdir -p "$out/work" "$out/artifacts"
export TEMP="$out/work"
export ASAN_OPTIONS=detect_leaks=1

failed=()
for target in "${targets[@]}"; do
    corpus="$out/corpus/$target"
    mkdir -p "$corpus"
    echo "== fuzz_$target for ${seconds}s"
    if ! "$build/bin/fuzz_$target" "$corpus" "tests/fuzz/corpus/$target" \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$out/artifacts/${target}-" 2>"$out/$target.log"; then
        failed+=("$target")
        tail -n 40 "$out/$target.log"
    else
        grep -E '^(stat::number_of_executed_units|Done)' "$out/$target.log" || true
    fi
done

if ((${#failed[@]} > 0)); then
    echo "Fuzzing found faults in: ${failed[*]} (inputs in $out/artifacts)"
    exit 1
fi
echo "Fuzzing: ${#targets[@]} targets ran ${seconds}s each without a fault."
