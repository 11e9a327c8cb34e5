#!/bin/sh
# Bad input makes vantile-cli print a message on stderr, nothing on stdout, and exit with 2.
cli="$1"
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
failures=0

expect_bad_input() {
    status=0
    "$cli" "$@" <"$work/stdin" >"$work/stdout" 2>"$work/stderr" || status=$?
    if [ "$status" -ne 2 ] || [ -s "$work/stdout" ] || ! grep -q "^vantile-cli: " "$work/stderr"; then
        echo "FAILED: vantile-cli $* exited with $status" >&2
        failures=$((failures + 1))
    fi
}

: >"$work/stdin"
expect_bad_input convert 12abc Metro Centimetro
expect_bad_input convert "$(head -c 40000 /dev/zero | tr '\0' 1)" Metro Centimetro
expect_bad_input convert --repr --repr 1 Line Inch
expect_bad_input convert 1 "Gill (english)" Liter
expect_bad_input units 13
expect_bad_input frobnicate
printf 'mis1 Metro\nnonsense\n' >"$work/stdin"
expect_bad_input session
printf 'key 17\n' >"$work/stdin"
expect_bad_input session
exit "$failures"
