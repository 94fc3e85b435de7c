#!/usr/bin/env bash
# Installs what is needed, builds the toolkit and runs it on the bundled samples.
#
# The accumulation command QVRNXC64 reads the sample COUNT information files in samples/count
# (one Shift-JIS, one UTF-8) into COUNTLOG files below out/demo; countlog_demo then prints the
# tree of every COUNTLOG written. It also still writes and reads back its own sample COUNTLOG.
# Then the table command QVK7TT64 writes the three CSV forms of every COUNTLOG. Last, a GnuCOBOL
# sample is compiled, run under qvrnx-cobtrace and carried through both commands.
#
# With --gui, and a display to show it on, the desktop GUI QVRNX64 then opens the COUNTLOG of
# the GUI sample (samples/gui) with its source and exclusion file; without a display the demo
# stays as it is.
set -euo pipefail
cd "$(dirname "$0")/.."

gui=0
if [[ "${1:-}" == "--gui" ]]; then
    gui=1
fi

./scripts/install-deps.sh

build=build-demo
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQVRNX_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"
bin="$build/bin"

out=out/demo
rm -rf "$out/sjis" "$out/utf8" "$out/work"
mkdir -p "$out/sjis" "$out/utf8" "$out/work"

# The demo's own settings file switches the COPY-phrase mode on, so that the rows that come
# from COPY members land in the ___COPY.clg companions; the user's settings stay untouched.
export QVRNX_SETTINGS_FILE="$PWD/$out/settings.reg"
printf '[Software\\Meridax\\LUMORAN\\QV-RUNTALLIX_32]\n"UseCopyWord"=dword:00000001\n' \
    >"$QVRNX_SETTINGS_FILE"
export TEMP="$PWD/$out/work"

status=0
echo
echo "== NUMBER run on the Shift-JIS COUNT file"
"$bin/QVRNXC64" /OUT "$out/sjis" /MODE NUMBER samples/count/payroll_sjis.cnt || status=$?
echo
echo "== NUMBER run on the UTF-8 COUNT file"
"$bin/QVRNXC64" /OUT "$out/utf8" /MODE NUMBER /CODE UTF8 samples/count/orders_utf8.cnt || status=$?

for folder in "$out/sjis" "$out/utf8"; do
    echo
    echo "COUNTLOG files in $folder:"
    ls -l "$folder"
    for file in "$folder"/*.clg; do
        echo
        "$bin/countlog_demo" "$file"
    done
done

echo
echo "== countlog_demo writing and reading back its own sample"
"$bin/countlog_demo" "$out"

# The table command QVK7TT64 writes the three CSV forms of every COUNTLOG, pairing each with
# its source in samples/cobol/sjis or samples/cobol/utf8 by PROGRAM-ID. The forms are written as UTF-8. Its log qvk7ttab.log goes to $TEMP.
csv="$out/csv"
rm -rf "$csv"
mkdir -p "$csv"
for run in "sjis /IS" "utf8 /IU"; do
    set -- $run
    for form in /MR /TI /MK; do
        echo
        echo "== QVK7TT64 $form on $out/$1"
        "$bin/QVK7TT64" /ID "$PWD/$out/$1" /SD "$PWD/samples/cobol/$1" "$2" /OU $form \
            /OD "$PWD/$csv" || status=$?
    done
done
echo
echo "CSV files (UTF-8, CR LF) are in $csv:"
ls -l "$csv"
first=$(ls "$csv"/MR_PAYROLL_*.csv | head -n 1)
echo
echo "== $first"
cat "$first"
echo
echo "The table command's log is $TEMP/qvk7ttab.log (UTF-16LE)."
# GnuCOBOL: the bundled sample in samples/gnucobol is compiled by cobc with tracing, run under
# qvrnx-cobtrace (which writes its COUNT information file), accumulated by QVRNXC64 and
# written out as CSV forms by QVK7TT64.
gc=out/demo/gnucobol
rm -rf "$gc"
mkdir -p "$gc/countlog" "$gc/csv"
echo
echo "== GnuCOBOL: cobc -x -ftraceall samples/gnucobol/STOCKRPT.cob PRICECHK.cob"
cobc -x -ftraceall -I samples/gnucobol/copy -o "$gc/stockrpt" \
    samples/gnucobol/STOCKRPT.cob samples/gnucobol/PRICECHK.cob
echo
echo "== qvrnx-cobtrace run (NUMBER mode, UTF-8)"
"$bin/qvrnx-cobtrace" run --source samples/gnucobol/STOCKRPT.cob \
    --source samples/gnucobol/PRICECHK.cob -I samples/gnucobol/copy --mode NUMBER \
    --out "$gc/stockrpt.cnt" -- "$gc/stockrpt" || status=$?
cat "$gc/stockrpt.cnt"
echo
echo "== QVRNXC64 on the GnuCOBOL COUNT file"
"$bin/QVRNXC64" /OUT "$gc/countlog" /MODE NUMBER /CODE UTF8 "$gc/stockrpt.cnt" || status=$?
for form in /MR /TI /MK; do
    echo
    echo "== QVK7TT64 $form on $gc/countlog"
    "$bin/QVK7TT64" /ID "$PWD/$gc/countlog" /SD "$PWD/samples/gnucobol" /IU /OU $form \
        /OD "$PWD/$gc/csv" || status=$?
done
echo
echo "== $(ls "$gc"/csv/MR_STOCKRPT_*.csv | head -n 1)"
cat "$(ls "$gc"/csv/MR_STOCKRPT_*.csv | head -n 1)"

if ((gui)); then
    if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
        echo
        echo "No display: the GUI part of the demo is left out."
    else
        # The GUI sample's sources and exclusion file are UTF-8; its relative names are taken
        # from samples/gui.
        printf '"CobolCode"=dword:00000001\n"RuntallixCode"=dword:00000001\n"CurrentFolder"="%s"\n' \
            "$PWD/samples/gui" >>"$QVRNX_SETTINGS_FILE"
        guiout="$out/gui"
        rm -rf "$guiout"
        mkdir -p "$guiout"
        "$bin/QVRNXC64" /OUT "$guiout" /MODE NUMBER /CODE UTF8 samples/gui/loancalc_utf8.cnt \
            || status=$?
        "$bin/qvrnx_screenshots" record "$guiout/LOANCALC.clg" "$PWD/samples/gui/LOANCALC.cob" \
            "$PWD/samples/gui/LOANCALC.end" "Monthly batch"
        echo
        echo "== QVRNX64 $guiout/LOANCALC.clg (close the window to end the demo)"
        "$bin/QVRNX64" "$guiout/LOANCALC.clg" || status=$?
    fi
fi
exit "$status"
