#!/usr/bin/env bash
# Fails when clang-format (with the project's .clang-format) would change any C++ source.
set -euo pipefail
cd "$(dirname "$0")/.."
find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 clang-format --dry-run --Werror
