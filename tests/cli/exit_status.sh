#!/bin/sh
# vantile-cli's exit statuses, the same for every command: 0 done; 1 a batch line without result
# or output that could not be written, with the reason on stderr; 2 bad usage or input, with one
# message on stderr and nothing on stdout.
cli="$1"
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

expect_bad_input() {
    status=0
    "$cli" "$@" <"$work/stdin" >"$work/stdout" 2>"$work/stderr" || status=$?
    if [ "$status" -ne 2 ] || [ -s "$work/stdout" ] || ! grep -q "^vantile-cli: " "$work/stderr"; then
        fail "vantile-cli $* exited with $status"
    fi
}

: >"$work/stdin"
expect_bad_input convert 12abc Metro Centimetro
expect_bad_input convert "$(head -c 40000 /dev/zero | tr '\0' 1)" Metro Centimetro
expect_bad_input convert --repr --repr 1 Line Inch
expect_bad_input convert 1 "Gill (english)" Liter
expect_bad_input convert 12 bin dec
expect_bad_input convert 1 metr cm
expect_bad_input units 13
expect_bad_input frobnicate
printf 'mis1 Metro\nnonsense\n' >"$work/stdin"
expect_bad_input session
printf 'key 17\n' >"$work/stdin"
expect_bad_input session

# A batch with one bad line: every line gets its output line, the bad one is named on stderr.
printf '1\t5\tft\tcm\r\n12\t12\tbin\tdec\n8\t350\t°F\t°C' >"$work/stdin"
status=0
"$cli" convert --batch <"$work/stdin" >"$work/stdout" 2>"$work/stderr" || status=$?
[ "$status" -eq 1 ] || fail "batch with a bad line exited with $status"
[ "$(wc -l <"$work/stdout")" -eq 3 ] || fail "batch with a bad line printed $(wc -l <"$work/stdout") lines"
grep -q "^vantile-cli: line 2: '2' is not a binary digit$" "$work/stderr" || fail "batch did not name line 2"

printf '1\t5\tft\tcm\n' >"$work/stdin"
"$cli" convert --batch <"$work/stdin" >"$work/stdout" 2>"$work/stderr" || fail "a good batch failed"

# Results that cannot be written are a failure, not a success.
if [ -w /dev/full ]; then
    status=0
    "$cli" convert 5 ft cm >/dev/full 2>"$work/stderr" || status=$?
    [ "$status" -eq 1 ] || fail "output to a full disk exited with $status"
fi
exit "$failures"
