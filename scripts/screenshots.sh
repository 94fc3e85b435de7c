#!/usr/bin/env bash
# Renders the pictures of the desktop GUI into docs/images: the main window with a COUNTLOG
# open (tree, upper list, coverage figures) and the source viewer with executed, unexecuted,
# excluded and other rows, in English and in Japanese. The windows are drawn on Qt's offscreen
# platform and saved with QWidget::grab, so no display is needed.
#
# The COUNTLOG comes from the GUI sample (samples/gui): the accumulation command QVRNXC64 files
# its COUNT information file, then the source, the exclusion file and a test case name are
# recorded in it as a user would through the GUI.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh

build=build-demo
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQVRNX_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target QVRNXC64 QVRNX64 qvrnx_screenshots
bin="$build/bin"

out="$PWD/out/screenshots"
rm -rf "$out"
mkdir -p "$out/work" "$out/runtime" "$out/home" docs/images
chmod 700 "$out/runtime"

# A settings file of its own (UTF-8 sources and exclusion files) and a home, runtime and work
# folder of its own: the user's settings and a running QVRNX64 stay untouched.
export QVRNX_SETTINGS_FILE="$out/settings.reg"
printf '[Software\\Meridax\\LUMORAN\\QV-RUNTALLIX_32]\n"CobolCode"=dword:00000001\n"RuntallixCode"=dword:00000001\n"CurrentFolder"="%s"\n"WorkFolder"="%s"\n' \
    "$PWD/samples/gui" "$out/work" >"$QVRNX_SETTINGS_FILE"
export HOME="$out/home" XDG_CONFIG_HOME="$out/home/.config" XDG_RUNTIME_DIR="$out/runtime"
export TEMP="$out/work" QT_QPA_PLATFORM=offscreen

for lang in en ja; do
    mkdir -p "$out/$lang"
    "$bin/QVRNXC64" /OUT "$out/$lang" /MODE NUMBER /CODE UTF8 samples/gui/loancalc_utf8.cnt >/dev/null
    if [[ $lang == ja ]]; then
        exclusion="$PWD/samples/gui/LOANCALC_ja.end" name="月次バッチ"
        locale=ja_JP.UTF-8
    else
        exclusion="$PWD/samples/gui/LOANCALC.end" name="Monthly batch"
        locale=en_US.UTF-8
    fi
    "$bin/qvrnx_screenshots" record "$out/$lang/LOANCALC.clg" "$PWD/samples/gui/LOANCALC.cob" \
        "$exclusion" "$name"
    # (The offscreen platform's note about window size hints is left out.)
    LC_ALL=$locale "$bin/qvrnx_screenshots" shoot "$out/$lang/LOANCALC.clg" "$PWD/docs/images" \
        "$lang" 2> >(grep -v 'propagateSizeHints' >&2)
done
echo "Pictures are in docs/images:"
ls -l docs/images
