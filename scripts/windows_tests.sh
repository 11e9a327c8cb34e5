#!/usr/bin/env bash
# The engine and vantile-cli for 64-bit Windows: builds the "windows" preset (MinGW-w64), runs its
# test suites under wine64 and checks a few vantile-cli.exe conversions, builds the ZIP and the
# installer, and tests vantile.exe's windows and the installer under Wine.
# Wine starts in a fresh prefix in a temporary folder, removed at the end. Run by scripts/dev.sh
# test with CI=true.
set -euo pipefail
cd "$(dirname "$0")/.."

# Debian keeps wine64 out of PATH.
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
export WINEDEBUG=-all
WINEPREFIX=$(mktemp -d)
export WINEPREFIX
trap 'wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT

cmake --preset windows >/dev/null
cmake --build --preset windows
# One Wine server for the whole run: started anew for each program, it costs seconds a start.
wineserver -p
"$wine" wineboot --init
# Each test program runs once, all its cases in one Wine process: a start of Wine per case, as
# ctest --preset windows does, costs minutes. ctest runs the shell tests, the ones without a
# "Suite.Case" name.
for suite in build/windows/tests/*/*_tests.exe; do
    # The window tests need a display: they run below, on one of their own.
    [[ $suite == */win/* ]] && continue
    echo "== $suite"
    "$wine" "$suite" --gtest_brief=1
done
ctest --preset windows -E '[.]'

failures=0
# expect OUTPUT ARGUMENT...: vantile-cli.exe ARGUMENT... prints OUTPUT (Windows ends its lines
# with CRLF).
expect() {
    local expected=$1 actual
    shift
    actual=$("$wine" build/windows/cli/vantile-cli.exe "$@" | tr -d '\r') || true
    if [[ $actual != "$expected" ]]; then
        echo "FAILED: vantile-cli.exe $* printed '$actual', expected '$expected'" >&2
        failures=$((failures + 1))
    fi
}
expect 100 convert 1 Metro Centimetro
expect 0.0833333358168602 convert --repr 1 Line Inch
expect FF convert 255 decimal hexadecimal
# Unit names outside ASCII reach the program in UTF-8.
expect 176.666666666667 convert 350 °F °C
expect 1.234,50 convert --locale it_IT --decimals 2 1234.5 Metro Metro
((failures == 0)) || exit 1

# The portable ZIP and the installer, which the scenarios install and uninstall.
cmake --build --preset windows --target package setup

# vantile.exe's windows: the window tests and the end-to-end scenarios, on their own display.
started=$SECONDS
bash tests/win/windows_under_xvfb.sh build/windows
echo "Windows of vantile.exe tested in $((SECONDS - started)) s"
