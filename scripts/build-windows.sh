#!/usr/bin/env bash
# Cross-builds the batch commands for 64-bit Windows with mingw-w64 and tests them under wine,
# without a display:
#   1. installs the packages (mingw-w64, wine, zip, the GoogleTest sources);
#   2. builds QVRNXC64.exe, QVK7TT64.exe, their message libraries QVK7TRC2.dll and QVK7TRC3.dll
#      and the test programs (Release; GoogleTest is built from /usr/src/googletest, the sources
#      of Debian's googletest package, with the cross compiler: see tests/CMakeLists.txt);
#   3. makes a private wine prefix below the build folder once (wineboot) and runs the tests in
#      it: the Win32 platform tests and the end-to-end tests of both commands, in an English and
#      a Japanese session;
#   4. runs the commands of a Linux build and of this build on the samples and compares what they
#      write (scripts/compare-windows-samples.sh);
#   5. leaves the release folder <build>/release/QV-RUNTALLIX and its zip
#      <build>/QV-RUNTALLIX-windows-x64.zip.
#
# Environment: QVRNX_WINDOWS_BUILD, the build folder (default build-windows); QVRNX_LINUX_BIN, the
# bin folder of a Linux build to compare with (default: the two commands are built for Linux in
# <build>/linux).
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh

build=${QVRNX_WINDOWS_BUILD:-build-windows}
jobs=$(nproc)
commands=(QVRNXC64 QVK7TT64 QVK7TRC2 QVK7TRC3)

echo "== Cross-building with mingw-w64"
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
    -DCMAKE_BUILD_TYPE=Release -DQVRNX_WERROR=ON >/dev/null
cmake --build "$build" -j"$jobs"

# wine: a prefix of our own, no display, no debug output, and no Mono or Gecko installers
# (wineboot would offer them). One wine server serves every run and is ended at the end.
export WINEPREFIX="$PWD/$build/wine"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY=
unset WAYLAND_DISPLAY
wine=/usr/lib/wine/wine64
[[ -x $wine ]] || wine=$(command -v wine64 || command -v wine)
mkdir -p "$WINEPREFIX"
# A server that stays up (-p) until the end; it exits with 2 when one runs for this prefix.
wineserver -p 2>/dev/null || true
trap 'wineserver -k 2>/dev/null || true' EXIT
# wineboot makes the prefix the first time and starts wine's services. They must not start
# from a test program: they would keep its output pipe open, and ctest would wait for them.
if [[ ! -f "$WINEPREFIX/system.reg" ]]; then
    echo "== Making the wine prefix $WINEPREFIX"
    "$wine" wineboot --init </dev/null >/dev/null 2>&1
else
    "$wine" wineboot </dev/null >/dev/null 2>&1
fi

echo "== Tests under wine"
ctest --test-dir "$build" --output-on-failure -j"$jobs"

echo "== The samples on Linux and on Windows"
linux_bin=${QVRNX_LINUX_BIN:-}
if [[ -z $linux_bin ]]; then
    cmake -S . -B "$build/linux" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQVRNX_BUILD_TESTS=OFF \
        >/dev/null
    cmake --build "$build/linux" -j"$jobs" --target "${commands[@]}"
    linux_bin=$build/linux/bin
fi
./scripts/compare-windows-samples.sh "$linux_bin" "$build/bin" "$build/samples"

echo "== Release folder"
release=$build/release/QV-RUNTALLIX
rm -rf "$build/release" "$build/QV-RUNTALLIX-windows-x64.zip"
mkdir -p "$release"
cp "$build"/bin/{QVRNXC64.exe,QVK7TT64.exe,QVK7TRC2.dll,QVK7TRC3.dll} "$release/"
(cd "$build/release" && zip -q -r ../QV-RUNTALLIX-windows-x64.zip QV-RUNTALLIX)
ls -l "$release" "$build/QV-RUNTALLIX-windows-x64.zip"
