#!/usr/bin/env bash
# The bash completion of vantile-cli, run as bash runs it: COMP_WORDS and COMP_CWORD set, the
# completion function called, COMPREPLY compared.
# Usage: completion_test.sh COMPLETION_FILE VANTILE_CLI
set -uo pipefail
# shellcheck source=/dev/null
source "$1" || exit 1
cli=$2
failures=0

# complete WORD... : the words of a command line whose last word is being completed.
complete_line() {
    COMP_WORDS=("$cli" "$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _vantile_cli
}

expect() {  # expect "REPLY..." WORD... : the replies, joined by spaces
    local expected=$1
    shift
    complete_line "$@"
    local actual="${COMPREPLY[*]}"
    if [[ $actual != "$expected" ]]; then
        echo "FAILED: completing '$*': got '$actual', expected '$expected'" >&2
        failures=$((failures + 1))
    fi
}

expect_among() {  # expect_among REPLY WORD... : REPLY is one of the replies
    local wanted=$1
    shift
    complete_line "$@"
    local reply
    for reply in "${COMPREPLY[@]}"; do [[ $reply == "$wanted" ]] && return; done
    echo "FAILED: completing '$*': '$wanted' not among '${COMPREPLY[*]}'" >&2
    failures=$((failures + 1))
}

expect "convert" conv
expect "units" un
expect "--category --compare" convert --c
expect "--exact" convert 1 --ex
expect "--lang" convert --la
expect "1 10 11 12" convert --category 1
# Categories by name too, in every language, as "units" lists them.
expect "length" convert --category leng
expect_among "Länge" convert --category L
expect_among "liquid\\ capacity" convert --category liquid
expect "Druck" units Dr
expect_among "12" units 1
expect "--lang --names --help" units --
expect "en" units 1 --lang e
expect "it en de" units --lang ""
expect "8" units 8
# FROM: the names of every category; TO: the names of the category that has FROM.
expect_among "km/h" convert 100 km/
expect_among "mph" convert 100 km/h m
expect "mi/h" convert 100 km/h mi
expect "°C" convert 350 °F °C
expect "°F" convert 350 °C °F
expect_among "sq\\ ft" convert 1 acre sq
# TO in the last category, found without --category.
expect "hexadecimal hex hexadezimal" convert ff hex he
expect_among "sq\\ ft" convert 1 acre 'sq\ f'
# With --category, the names of that category only.
expect "hexadecimal hex hexadezimal" convert --category 12 ff he
expect "" convert --category 1 1 kg
expect_among "Gallon\\ \\(american\\)" convert --category 4 1 l Gallon
# Nothing is offered for VALUE, nor after TO.
expect "" convert 1
expect "" convert 1 m cm c
exit "$failures"
