#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, skipping those already present.
# Further package names given as arguments are installed too (e.g. clang for fuzzing).
set -euo pipefail

# The desktop GUI needs Qt 6 (widgets, SVG for its pictures), the Noto CJK fonts for Japanese,
# xdg-utils for the default CSV viewer and exclusion editor, and xvfb for a real-window run
# without a desktop. The last line is the Windows build (scripts/build-windows.sh): the mingw-w64
# cross compiler, wine to run its programs, the GoogleTest sources to build with it, zip for the
# release.
packages=(build-essential cmake ninja-build pkg-config libgtest-dev libbenchmark-dev clang-format
    libacl1-dev acl gnucobol3 libcli11-dev time
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev fonts-noto-cjk xdg-utils xvfb
    g++-mingw-w64-x86-64-posix wine wine64 googletest zip
    "$@")

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if ((${#missing[@]} > 0)); then
    if [[ $(id -u) -ne 0 ]]; then
        echo "Missing packages: ${missing[*]} (run as root to install them)" >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
