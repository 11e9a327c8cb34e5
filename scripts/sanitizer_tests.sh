#!/usr/bin/env bash
# Builds the whole test suite with AddressSanitizer and UndefinedBehaviorSanitizer (the "asan"
# preset) and runs it once. Any report fails the run: every sanitizer stops the program at its
# first finding, and the test fails with it.
#
# Leaks are reported for our own code only: scripts/lsan-suppressions.txt names the third-party
# libraries (Qt, fontconfig, the graphics and audio stacks) whose allocations live until exit.
set -euo pipefail
cd "$(dirname "$0")/.."

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

cmake --workflow --preset asan
