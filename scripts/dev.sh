#!/usr/bin/env bash
# Sets up everything Vantile needs on Debian 12, builds it, and then starts the program
# ("run") or runs every test ("test"). Run twice, it installs and rebuilds nothing needlessly.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() { echo "usage: scripts/dev.sh run|test" >&2; exit 2; }
[[ $# -eq 1 ]] || usage

install_missing_packages() {
    local missing=() package
    while read -r package; do
        [[ -z $package || $package == \#* ]] && continue
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done < scripts/debian-packages.txt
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

install_missing_packages
# CI also refuses sources that clang-format would change.
[[ $1 == test && ${CI:-} == true ]] && bash scripts/check_format.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"

case $1 in
    run) exec "build/$preset/app/vantile" ;;
    test)
        ctest --preset "$preset"
        # CI also runs the whole suite under the sanitizers and every fuzz target briefly.
        if [[ ${CI:-} == true ]]; then
            bash scripts/sanitizer_tests.sh
            bash fuzz/run.sh 20
        fi
        ;;
    *) usage ;;
esac
