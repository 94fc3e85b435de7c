#!/usr/bin/env bash
# compare.sh - whole-process speed and memory of the two console commands, measured side by
# side with a plain tool on the same input in one run:
#   - QVRNXC64 on a ~200 MB Shift-JIS COUNT file against iconv CP932 -> UTF-16LE of that file,
#     and its peak resident memory against 48 bytes per statement line + 32 MiB;
#   - QVK7TT64 /ID (cumulative form) over 10,000 COUNTLOG files with their sources against cat
#     of all those files;
#   - both commands again at half the input size: growth per doubling of the input.
# Prints one line per figure and exits with 1 when a target is missed (2 when it cannot run).
#
# Environment (all optional):
#   QVRNX_BENCH_BUILD   build folder (default <repo>/build-bench, Release, configured if absent)
#   QVRNX_BENCH_OUT     folder for data and outputs (default <repo>/out/bench); uses ./compare
#   QVRNX_BENCH_ROUNDS  measurements of each figure, the fastest counts (default 3)
#   QVRNX_BENCH_COUNT_MB      size of the full COUNT file in MiB (default 200)
#   QVRNX_BENCH_COUNTLOGS     COUNTLOG files of the full table run (default 10000)
set -euo pipefail

REPO=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${QVRNX_BENCH_BUILD:-$REPO/build-bench}
OUT=${QVRNX_BENCH_OUT:-$REPO/out/bench}/compare
ROUNDS=${QVRNX_BENCH_ROUNDS:-3}
COUNT_MB=${QVRNX_BENCH_COUNT_MB:-200}
COUNTLOGS=${QVRNX_BENCH_COUNTLOGS:-10000}
SEED=20261212
COUNT_LINES_PER_PROGRAM=20000
TABLE_LINES_PER_PROGRAM=200
TABLE_TEST_CASES=3

TARGET_ACCUMULATE_RATIO=2.0
TARGET_TABLE_RATIO=3.0
TARGET_DOUBLING=2.2
RSS_BYTES_PER_LINE=48
RSS_BASE_MIB=32

BIN=$BUILD/bin
START=$EPOCHREALTIME
FAILED=0

die() {
    echo "compare.sh: $*" >&2
    exit 2
}

# Builds the two commands and the generator in Release (no tests).
build() {
    if [[ ! -f $BUILD/build.ninja ]]; then
        cmake -S "$REPO" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DQVRNX_BUILD_BENCH=ON -DQVRNX_BUILD_TESTS=OFF >/dev/null
    fi
    cmake --build "$BUILD" --target QVRNXC64 QVK7TT64 generate_count_data -j2 >/dev/null ||
        die "the build failed"
}

check_tools() {
    [[ -x /usr/bin/time ]] || die "/usr/bin/time is missing (Debian package \"time\")"
    command -v iconv >/dev/null || die "iconv is missing"
    command -v awk >/dev/null || die "awk is missing"
}

# The generator's summary line "programs=.. rows=.. lines=.. ..." as shell variables g_*.
read_summary() {
    local word words
    read -r -a words <"$1"
    for word in "${words[@]}"; do
        printf -v "g_${word%%=*}" '%s' "${word#*=}"
    done
}

# Makes the data once; a later run with the same parameters reuses it.
generate() {
    local stamp="seed=$SEED count_mb=$COUNT_MB lines=$COUNT_LINES_PER_PROGRAM countlogs=$COUNTLOGS"
    stamp+=" table_lines=$TABLE_LINES_PER_PROGRAM test_cases=$TABLE_TEST_CASES"
    stamp+=" generator=$(stat -c %Y "$BIN/generate_count_data")"
    if [[ -f $OUT/data/stamp && $(cat "$OUT/data/stamp") == "$stamp" ]]; then
        return
    fi
    rm -rf "$OUT/data"
    mkdir -p "$OUT/data"
    echo "generating the data in $OUT/data ..."
    "$BIN/generate_count_data" --out "$OUT/data" --count-name full.cnt --no-sources \
        --count-mb "$COUNT_MB" --lines $COUNT_LINES_PER_PROGRAM --encoding sjis --seed $SEED \
        >"$OUT/data/full.summary"
    "$BIN/generate_count_data" --out "$OUT/data" --count-name half.cnt --no-sources \
        --count-mb $((COUNT_MB / 2)) --lines $COUNT_LINES_PER_PROGRAM --encoding sjis \
        --seed $SEED >"$OUT/data/half.summary"
    "$BIN/generate_count_data" --out "$OUT/data/table_full" --countlogs "$COUNTLOGS" \
        --lines $TABLE_LINES_PER_PROGRAM --testcases $TABLE_TEST_CASES --encoding sjis \
        --seed $SEED >"$OUT/data/table_full.summary"
    # The half set is the first half of the full one (programs do not depend on each other).
    local part
    for part in clg src; do
        mkdir -p "$OUT/data/table_half/$part"
        (cd "$OUT/data/table_full/$part" && find . -type f | LC_ALL=C sort | sed -n "1,$((COUNTLOGS / 2))p" |
            xargs ln -t "$OUT/data/table_half/$part")
    done
    echo "$stamp" >"$OUT/data/stamp"
}

# Runs a command under /usr/bin/time -v with stdout to $1; sets ELAPSED (s) and RSS_KB.
measure() {
    local stdout=$1
    shift
    local before=$EPOCHREALTIME
    if ! /usr/bin/time -v -o "$OUT/time.txt" "$@" >"$stdout" 2>"$OUT/stderr.txt"; then
        cat "$OUT/stderr.txt" >&2
        [[ $stdout == /dev/null ]] || cat "$stdout" >&2
        die "failed: $*"
    fi
    local after=$EPOCHREALTIME
    ELAPSED=$(awk -v a="$before" -v b="$after" 'BEGIN { printf "%.3f", b - a }')
    RSS_KB=$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$OUT/time.txt")
}

# Keeps the smaller of the variable named $1 and $2.
keep_min() {
    local name=$1 value=$2
    if [[ -z ${!name:-} ]] || awk -v a="$value" -v b="${!name}" 'BEGIN { exit !(a < b) }'; then
        printf -v "$name" '%s' "$value"
    fi
}

fresh_folder() {
    rm -rf "$1"
    mkdir -p "$1"
}

run_accumulate() { # size: full or half
    local size=$1
    fresh_folder "$OUT/run/clg_$size"
    fresh_folder "$OUT/run/tmp"
    measure "$OUT/run/accumulate_$size.out" "$BIN/QVRNXC64" /OUT "$OUT/run/clg_$size" \
        /MODE NUMBER /CODE SJIS /TEMP "$OUT/run/tmp" "$OUT/data/$size.cnt"
    keep_min "t_acc_$size" "$ELAPSED"
    keep_min "rss_acc_$size" "$RSS_KB"
}

run_iconv() {
    local size=$1
    measure /dev/null iconv -f CP932 -t UTF-16LE "$OUT/data/$size.cnt"
    keep_min "t_iconv_$size" "$ELAPSED"
}

run_table() {
    local size=$1
    fresh_folder "$OUT/run/csv_$size"
    measure "$OUT/run/table_$size.out" "$BIN/QVK7TT64" /ID "$OUT/data/table_$size/clg" \
        /SD "$OUT/data/table_$size/src" /MR /OD "$OUT/run/csv_$size" /NOLOG
    keep_min "t_table_$size" "$ELAPSED"
    keep_min "rss_table_$size" "$RSS_KB"
}

run_cat() {
    local size=$1
    measure /dev/null xargs -0 -a "$OUT/data/table_$size.files" cat
    keep_min "t_cat_$size" "$ELAPSED"
}

list_table_inputs() {
    local size
    for size in full half; do
        find "$OUT/data/table_$size/clg" "$OUT/data/table_$size/src" -type f -print0 \
            >"$OUT/data/table_$size.files"
    done
}

# Prints one figure: name, value, comparison, target, details; counts a miss.
figure() {
    local name=$1 value=$2 target=$3 details=$4 verdict=OK
    if ! awk -v v="$value" -v t="$target" 'BEGIN { exit !(v <= t) }'; then
        verdict=MISS
        FAILED=1
    fi
    printf '%s %s (target <= %s) %s   [%s]\n' "$name" "$value" "$target" "$verdict" "$details"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# Time growth per doubling of the input: (t_full / t_half) ^ (1 / log2(size_full / size_half)).
per_doubling() {
    awk -v tf="$1" -v th="$2" -v sf="$3" -v sh="$4" \
        'BEGIN { printf "%.2f", exp(log(tf / th) * log(2) / log(sf / sh)) }'
}

# The figures are set through printf -v (read_summary, keep_min).
# shellcheck disable=SC2154
report() {
    read_summary "$OUT/data/full.summary"
    local lines_full=$g_lines bytes_full=$g_count_bytes
    read_summary "$OUT/data/half.summary"
    local lines_half=$g_lines bytes_half=$g_count_bytes
    read_summary "$OUT/data/table_full.summary"
    local table_lines_full=$g_lines
    local budget_kb=$(((RSS_BYTES_PER_LINE * lines_full) / 1024 + RSS_BASE_MIB * 1024))
    local mib_full
    mib_full=$(awk -v b="$bytes_full" 'BEGIN { printf "%.1f", b / 1048576 }')

    echo
    figure "accumulate/iconv time ratio" "$(ratio "$t_acc_full" "$t_iconv_full")" \
        $TARGET_ACCUMULATE_RATIO \
        "QVRNXC64 ${t_acc_full} s, iconv ${t_iconv_full} s; ${mib_full} MiB, $lines_full statement lines"
    figure "accumulate peak RSS/budget ratio" "$(ratio "$rss_acc_full" "$budget_kb")" 1.0 \
        "peak $((rss_acc_full / 1024)) MiB, budget $((budget_kb / 1024)) MiB = ${RSS_BYTES_PER_LINE} B x $lines_full lines + ${RSS_BASE_MIB} MiB; half size: $((rss_acc_half / 1024)) MiB"
    figure "table/cat time ratio" "$(ratio "$t_table_full" "$t_cat_full")" $TARGET_TABLE_RATIO \
        "QVK7TT64 ${t_table_full} s, cat ${t_cat_full} s; $COUNTLOGS COUNTLOGs + sources, $table_lines_full statement lines, peak $((rss_table_full / 1024)) MiB"
    figure "accumulate time per doubling" \
        "$(per_doubling "$t_acc_full" "$t_acc_half" "$bytes_full" "$bytes_half")" \
        $TARGET_DOUBLING \
        "full ${t_acc_full} s, half ${t_acc_half} s; input ratio $(ratio "$bytes_full" "$bytes_half"), lines $lines_full / $lines_half"
    figure "table time per doubling" \
        "$(per_doubling "$t_table_full" "$t_table_half" "$COUNTLOGS" $((COUNTLOGS / 2)))" \
        $TARGET_DOUBLING "full ${t_table_full} s, half ${t_table_half} s"
    echo "elapsed $(awk -v a="$START" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.0f", b - a }') s; $ROUNDS rounds, fastest counted; data and outputs in $OUT"
}

main() {
    check_tools
    build
    mkdir -p "$OUT/run"
    generate
    list_table_inputs
    export QVRNX_SETTINGS_FILE=$OUT/run/settings.reg # no UseCopyWord: plain COUNTLOGs only
    : >"$QVRNX_SETTINGS_FILE"
    export LANG=C LC_ALL=C
    export TEMP=$OUT/run/temp # the table command's working folders
    mkdir -p "$TEMP"
    # Warm the page cache so that every contender reads from memory.
    cat "$OUT/data/full.cnt" "$OUT/data/half.cnt" >/dev/null
    xargs -0 -a "$OUT/data/table_full.files" cat >/dev/null

    local round
    for ((round = 1; round <= ROUNDS; ++round)); do
        echo "round $round of $ROUNDS ..."
        run_iconv full
        run_accumulate full
        run_iconv half
        run_accumulate half
        run_cat full
        run_table full
        run_cat half
        run_table half
    done
    report
    return $FAILED
}

main "$@"
