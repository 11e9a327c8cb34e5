#!/usr/bin/env bash
# Sets up what Vantile needs on Debian 12, builds it, and then starts the program ("run": the
# packages for building and running, no tests built) or runs every test ("test": the test
# packages too). Run twice, it installs and rebuilds nothing needlessly.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() { echo "usage: scripts/dev.sh run|test" >&2; exit 2; }
[[ $# -eq 1 && ($1 == run || $1 == test) ]] || usage

# Installs the packages of the given lists that are missing.
install_missing_packages() {
    local missing=() package
    while read -r package; do
        [[ -z $package || $package == \#* ]] && continue
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done < <(cat "$@")
    ((${#missing[@]})) || return 0
    local sudo=()
    [[ $(id -u) -eq 0 ]] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q "${missing[@]}"
}

# CI treats warnings as errors.
preset=dev
[[ ${CI:-} == true ]] && preset=ci

lists=(scripts/debian-packages.txt)
[[ $1 == test ]] && lists+=(scripts/debian-test-packages.txt)
install_missing_packages "${lists[@]}"

case $1 in
    run)
        # The programs alone, without the tests: configure and build.
        cmake --workflow --preset "$preset-program"
        program=build/$preset/app/vantile
        # Without a display the program only says what is missing. At a terminal, offer to start
        # it on a virtual X server instead and show its window in a screenshot.
        if [[ -z ${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-} && -t 0 ]] &&
            command -v xvfb-run >/dev/null; then
            read -r -p "No display. Start Vantile under xvfb-run and take a screenshot? [y/N] " answer
            if [[ $answer == [yY]* ]]; then
                shot=build/$preset/vantile-screenshot.xwd
                # shellcheck disable=SC2016
                xvfb-run -a -s "-screen 0 800x600x24" bash -c '
                    "$1" & program=$!
                    timeout 20 xdotool search --sync --onlyvisible --name "^vantile$" >/dev/null &&
                        sleep 0.5 && xwd -root -silent -out "$2"
                    kill "$program"' bash "$program" "$shot"
                echo "Screenshot: $shot (xwud -in $shot shows it)"
                exit 0
            fi
        fi
        exec "$program"
        ;;
    test)
        # Configure with the tests, build, run every test (the format check among them).
        cmake --workflow --preset "$preset"
        # CI also runs the whole suite under the sanitizers and every fuzz target briefly,
        if [[ ${CI:-} == true ]]; then
            bash scripts/sanitizer_tests.sh
            bash fuzz/run.sh 20
            # and the Windows build of the engine and vantile-cli under wine64.
            bash scripts/windows_tests.sh
        fi
        ;;
    *) usage ;;
esac
