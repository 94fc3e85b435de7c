#!/usr/bin/env bash
# Runs the batch commands of a Linux build and of a Windows build (under wine) on the samples
# and compares what they give: the COUNTLOG files byte for byte, the CSV forms byte for byte
# but for their creation time and the source path they name, and the console messages and exit
# codes of every run but for paths, time stamps and line ends.
#
#   scripts/compare-windows-samples.sh <linux bin folder> <windows bin folder> <work folder>
#
# WINEPREFIX must name the wine prefix to run in. The COPY-phrase mode is on for both: through
# the settings file on Linux, through the registry (HKCU\Software\Meridax\LUMORAN\
# QV-RUNTALLIX_32, value UseCopyWord) on Windows.
set -euo pipefail
cd "$(dirname "$0")/.."

linux_bin=$(realpath "$1")
windows_bin=$(realpath "$2")
work=$3
root=$PWD
wine=/usr/lib/wine/wine64
[[ -x $wine ]] || wine=$(command -v wine64 || command -v wine)

rm -rf "$work"
mkdir -p "$work"
work=$(realpath "$work")

# The Windows spelling of a Unix path: wine shows the root as drive Z:.
winpath() {
    local path=${1//\//\\}
    printf 'Z:%s' "$path"
}

# The program's output with the platform's spelling of paths, time stamps and line ends taken
# out, then its exit code.
normalised_run() {
    local platform=$1
    shift
    local output status=0
    if [[ $platform == linux ]]; then
        output=$("$@" 2>&1) || status=$?
        output=${output//"$work/linux"/@OUT@}
        output=${output//"$root"/@ROOT@}
    else
        output=$("$wine" "$@" 2>&1) || status=$?
        output=${output//$'\r'/}
        output=${output//"$(winpath "$work/windows")"/@OUT@}
        output=${output//"$(winpath "$root")"/@ROOT@}
        output=${output//\\//}
    fi
    printf '%s\n' "$output" | sed -E 's#[0-9]{2}/[0-9]{2}/[0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2}#@TIME@#g'
    echo "exit code $status"
}

# Runs both commands of one platform on the samples; the transcript goes to <platform>.txt.
run_samples() {
    local platform=$1 accumulate table out code
    out=$work/$platform
    mkdir -p "$out/sjis" "$out/utf8" "$out/csv" "$out/temp"
    if [[ $platform == linux ]]; then
        accumulate=("$linux_bin/QVRNXC64")
        table=("$linux_bin/QVK7TT64")
        p() { printf '%s' "$1"; }
    else
        accumulate=("$windows_bin/QVRNXC64.exe")
        table=("$windows_bin/QVK7TT64.exe")
        p() { winpath "$1"; }
    fi
    {
        normalised_run "$platform" "${accumulate[@]}" /OUT "$(p "$out/sjis")" /MODE NUMBER \
            "$(p "$root/samples/count/payroll_sjis.cnt")"
        normalised_run "$platform" "${accumulate[@]}" /OUT "$(p "$out/utf8")" /MODE NUMBER \
            /CODE UTF8 "$(p "$root/samples/count/orders_utf8.cnt")"
        for code in sjis utf8; do
            local encoding=(/IS /OS)
            [[ $code == utf8 ]] && encoding=(/IU /OU)
            for countlog in "$out/$code"/*.clg; do
                local program
                program=$(basename "$countlog" .clg)
                [[ $program == *___COPY ]] && continue
                for form in MR TI; do
                    normalised_run "$platform" "${table[@]}" /IF "$(p "$countlog")" \
                        /SF "$(p "$root/samples/cobol/$code/$program.cob")" "/$form" \
                        "${encoding[@]}" /OF "$(p "$out/csv/${form}_$program.csv")" /NOLOG
                done
            done
        done
    } >"$work/$platform.txt"
}

export TEMP
TEMP=$work/linux/temp
export QVRNX_SETTINGS_FILE=$work/linux.reg
printf '[Software\\Meridax\\LUMORAN\\QV-RUNTALLIX_32]\n"UseCopyWord"=dword:00000001\n' \
    >"$QVRNX_SETTINGS_FILE"
LC_ALL=C.UTF-8 run_samples linux

key='HKCU\Software\Meridax\LUMORAN\QV-RUNTALLIX_32'
"$wine" reg add "$key" /v UseCopyWord /t REG_DWORD /d 1 /f >/dev/null
TEMP=$(winpath "$work/windows/temp")
LC_ALL=C.UTF-8 run_samples windows
"$wine" reg delete "$key" /v UseCopyWord /f >/dev/null

# The CSV forms with the creation time and the source path taken out.
normalise_csv() {
    local file=$1 source_root=$2
    sed -E -e 's#Date and time created:[0-9/]+ [0-9:]+#Date and time created:@TIME@#' \
        -e "s#$(printf '%s' "$source_root" | sed 's#[\\/.]#\\&#g')#@ROOT@#" "$file" |
        tr '\\' '/'
}

failures=0
countlogs=0
for countlog in "$work"/linux/{sjis,utf8}/*.clg; do
    relative=${countlog#"$work/linux/"}
    countlogs=$((countlogs + 1))
    if ! cmp -s "$countlog" "$work/windows/$relative"; then
        echo "COUNTLOG differs: $relative" >&2
        failures=$((failures + 1))
    fi
done
if [[ $(cd "$work/linux" && ls sjis utf8) != $(cd "$work/windows" && ls sjis utf8) ]]; then
    echo "The COUNTLOG folders hold different files." >&2
    failures=$((failures + 1))
fi
forms=0
for csv in "$work"/linux/csv/*.csv; do
    name=$(basename "$csv")
    forms=$((forms + 1))
    if ! cmp -s <(normalise_csv "$csv" "$root") \
        <(normalise_csv "$work/windows/csv/$name" "$(winpath "$root")"); then
        echo "CSV form differs: $name" >&2
        failures=$((failures + 1))
    fi
done
if ! diff -u "$work/linux.txt" "$work/windows.txt" >&2; then
    echo "The console messages or exit codes differ." >&2
    failures=$((failures + 1))
fi

if ((countlogs == 0 || forms == 0)); then
    echo "Nothing was compared." >&2
    exit 1
fi
echo "Samples: $countlogs COUNTLOG files and $forms CSV forms compared; $failures differences."
((failures == 0))
