#!/usr/bin/env bash
# cobtrace_trace.sh - qvrnx-cobtrace count on GnuCOBOL traces of 5 and 10 million lines: the
# time of the whole process and its peak resident memory. The trace is read in one streaming
# pass, so the memory should not grow with the trace.
#
# The traces repeat a real one: samples/gnucobol is compiled with cobc -ftraceall and run once
# with COB_SET_TRACE=Y; its trace is repeated until it holds the wanted number of lines.
#
# Environment (all optional):
#   QVRNX_BENCH_BUILD   build folder (default <repo>/build-bench, Release, configured if absent)
#   QVRNX_BENCH_OUT     folder for the traces (default <repo>/out/bench/cobtrace; ~1.4 GB)
#   QVRNX_BENCH_LINES   the two sizes in lines (default "5000000 10000000")
set -euo pipefail

REPO=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${QVRNX_BENCH_BUILD:-$REPO/build-bench}
OUT=${QVRNX_BENCH_OUT:-$REPO/out/bench}/cobtrace
SIZES=${QVRNX_BENCH_LINES:-"5000000 10000000"}
SAMPLE=$REPO/samples/gnucobol

if [[ ! -f $BUILD/build.ninja ]]; then
    cmake -S "$REPO" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQVRNX_BUILD_TESTS=OFF \
        >/dev/null
fi
cmake --build "$BUILD" -j2 --target qvrnx-cobtrace >/dev/null

mkdir -p "$OUT"
cobc -x -ftraceall -I "$SAMPLE/copy" -o "$OUT/stockrpt" "$SAMPLE/STOCKRPT.cob" \
    "$SAMPLE/PRICECHK.cob"
(cd "$OUT" && COB_SET_TRACE=Y COB_TRACE_FILE="$OUT/seed.trace" ./stockrpt >/dev/null)

echo "lines      MB  seconds  peak_RSS_MiB  lines_per_second"
for lines in $SIZES; do
    trace=$OUT/run-$lines.trace
    awk -v n="$lines" '{ seed[NR] = $0 } END { for (i = 0; i < n; i++) print seed[i % NR + 1] }' \
        "$OUT/seed.trace" >"$trace"
    /usr/bin/time -f "%e %M" -o "$OUT/time.txt" "$BUILD/bin/qvrnx-cobtrace" count \
        --source "$SAMPLE/STOCKRPT.cob" --source "$SAMPLE/PRICECHK.cob" -I "$SAMPLE/copy" \
        --mode NUMBER --trace "$trace" --out "$OUT/run-$lines.cnt"
    read -r seconds kib <"$OUT/time.txt"
    megabytes=$(($(stat -c %s "$trace") / 1048576))
    awk -v l="$lines" -v mb="$megabytes" -v s="$seconds" -v k="$kib" \
        'BEGIN { printf "%-9d %5d %8.2f %13.1f %17.0f\n", l, mb, s, k / 1024, l / s }'
    rm -f "$trace"
done
