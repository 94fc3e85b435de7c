#!/usr/bin/env bash
# Installs what is needed, builds the toolkit and runs it on the bundled samples.
#
# Today the demo writes a sample COUNTLOG and its COPY-phrase companion, reads both back and
# prints them; the accumulation and table commands take over this script as they arrive.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh

build=build-demo
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQVRNX_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"

out=out/demo
mkdir -p "$out"
echo
"$build/bin/countlog_demo" "$out"
echo
echo "COUNTLOG files are in $out:"
ls -l "$out"
