#!/bin/sh
# vantile-cli's exit statuses, the same for every command: 0 done; 1 a batch line without result,
# stdin that could not be read or output that could not be written, with the reason on stderr;
# 2 bad usage or input, with one message on stderr and nothing on stdout.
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
expect_bad_input convert 1 ch ch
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

# Output that cannot be written ends the command at once with status 1 and one line, however much
# input is left: a full disk, and a reader that went away (not the signal's status 141).
expect_output_failure() {
    what=$1
    status=$2
    [ "$status" -eq 1 ] || fail "$what exited with $status"
    [ "$(cat "$work/stderr")" = "vantile-cli: the output could not be written" ] ||
        fail "$what wrote to stderr: $(head -c 300 "$work/stderr")"
}
yes "$(printf 'x\n1\t1\tm\tcm')" | head -n 200000 >"$work/batch"
yes "$(printf '1\t1\tm\tcm')" | head -n 200000 >"$work/good_batch"
printf 'show\nshow\nnonsense\n' >"$work/session"
if [ -w /dev/full ]; then
    status=0
    "$cli" convert 5 ft cm >/dev/full 2>"$work/stderr" || status=$?
    expect_output_failure "a conversion to a full disk" "$status"
    status=0
    "$cli" convert --batch <"$work/batch" >/dev/full 2>"$work/stderr" || status=$?
    expect_output_failure "a batch to a full disk" "$status"
    status=0
    "$cli" session <"$work/session" >/dev/full 2>"$work/stderr" || status=$?
    expect_output_failure "a session to a full disk" "$status"
fi
{
    "$cli" convert --batch <"$work/good_batch" 2>"$work/stderr"
    echo $? >"$work/status"
} | head -c 1 >/dev/null
expect_output_failure "a batch into a closed pipe" "$(cat "$work/status")"

# Stdin that cannot be read is named in the tool's words.
expect_input_failure() {
    what=$1
    message=$2
    shift 2
    status=0
    "$cli" "$@" >"$work/stdout" 2>"$work/stderr" || status=$?
    [ "$status" -eq 1 ] || fail "$* with $what exited with $status"
    [ "$(cat "$work/stderr")" = "vantile-cli: $message" ] ||
        fail "$* with $what wrote to stderr: $(cat "$work/stderr")"
}
expect_input_failure "stdin closed" "stdin is closed" convert --batch <&-
expect_input_failure "stdin closed" "stdin is closed" session <&-
expect_input_failure "a directory as stdin" "stdin is a directory" convert --batch <"$work"
expect_input_failure "a directory as stdin" "stdin is a directory" session <"$work"
exit "$failures"
