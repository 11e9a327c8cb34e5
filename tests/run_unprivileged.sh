#!/usr/bin/env bash
# Runs a test program as an unprivileged user, for the tests of permission failures that root
# cannot see (root ignores permission bits, so those tests skip themselves when run as root).
# Usage: run_unprivileged.sh TEST_PROGRAM GTEST_FILTER
# As root, the program is copied to a folder every user may read and run as uid/gid 65534;
# every selected test must then run, none may skip. Without root there is nothing to add to the
# normal run: exit 77 (skipped).
# The tests find a file of another owner in VANTILE_ROOT_OWNED_FILE: an empty file of root's
# that every user may write, alone in a folder every user may write.
set -euo pipefail
program=$1
filter=$2
[[ $program != *.exe ]] || { echo "SKIP: a Windows program is not run as another Linux user"; exit 77; }
[[ $(id -u) -eq 0 ]] || { echo "SKIP: not root, the normal run covers these tests"; exit 77; }
command -v setpriv >/dev/null || { echo "SKIP: setpriv is not installed"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
cp "$program" "$work/"
# A suppressions file of the sanitizers lies in the checkout, which the unprivileged user may not
# be able to read (a checkout under /root): it is copied beside the program.
if [[ ${LSAN_OPTIONS:-} =~ suppressions=([^:]+) ]]; then
    cp "${BASH_REMATCH[1]}" "$work/lsan-suppressions.txt"
    export LSAN_OPTIONS=${LSAN_OPTIONS/"${BASH_REMATCH[1]}"/$work/lsan-suppressions.txt}
fi
mkdir -m 777 "$work/shared"
install -m 666 /dev/null "$work/shared/root_owned.txt"
output=$(cd "$work" && HOME=$work TMPDIR=/tmp VANTILE_ROOT_OWNED_FILE=$work/shared/root_owned.txt \
    setpriv --reuid=65534 --regid=65534 --clear-groups \
    "./$(basename "$program")" --gtest_filter="$filter" 2>&1) || { echo "$output"; exit 1; }
echo "$output"
if grep -q '^\[  SKIPPED \]' <<<"$output" || ! grep -q '^\[  PASSED  \] [1-9]' <<<"$output"; then
    echo "FAIL: the permission tests did not all run as an unprivileged user"
    exit 1
fi
