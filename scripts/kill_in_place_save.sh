#!/usr/bin/env bash
# Kills saves of a large file at random moments and counts what the file holds afterwards: the
# old text, the new text, a mix beside a complete backup of the old text, or a mix without one
# (the text lost; the test fails on it). Runs the killed-save test of the notes with a size and a
# number of kills of its own, by default for a file with another hard link (written in place,
# backup beside it); WAYS picks others: OwnFileWithOneName (renamed over the file),
# FolderTheUserMayNotWrite (written in place, backup in the settings folder), or "*" for all.
# Usage: scripts/kill_in_place_save.sh [MEGABYTES [KILLS [BUILD_DIRECTORY [WAYS]]]]
# (defaults: 200 MB, 100 kills, build/dev, FileWithAnotherHardLink). The files lie in TMPDIR
# (default /tmp): on a disk, the saves' flushes are real.
set -euo pipefail
cd "$(dirname "$0")/.."

megabytes=${1:-200}
kills=${2:-100}
build=${3:-build/dev}
ways=${4:-FileWithAnotherHardLink}
[[ $megabytes =~ ^[1-9][0-9]*$ && $kills =~ ^[1-9][0-9]*$ ]] || {
    echo "usage: scripts/kill_in_place_save.sh [MEGABYTES [KILLS [BUILD_DIRECTORY [WAYS]]]]" >&2
    exit 2
}

cmake --build "$build" --target notes_tests >/dev/null
VANTILE_KILLED_SAVE_MB=$megabytes VANTILE_KILLED_SAVES=$kills \
    "$build/tests/notes/notes_tests" --gtest_filter="RenamedOrWrittenInPlace/KilledSave.*/$ways" |
    grep -E '^\[ *(RUN|OK|FAILED|PASSED) *\]|^kills |Failure|a mix of'
