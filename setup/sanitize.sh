#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The sanitizer suite, run by ./check after the main build and its tests:
# the logic and screen tests, the whole-program smoke walk and short fuzz
# runs, built by clang with AddressSanitizer and UndefinedBehaviorSanitizer
# into build/sanitize. The texts are not generated again: the main build's
# packed texts are used (setup.sh must have run first).
#   setup/sanitize.sh [--build-only]
# Settings (environment): VELUNDO_BUILD, VELUNDO_CACHE, VELUNDO_JOBS as for
# setup.sh.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cache=${VELUNDO_CACHE:-$HOME/.cache/velundo}
build=${VELUNDO_BUILD:-$root/build}
sanitize=$build/sanitize
texts=$build/data/velundo-texts.bin

say() { printf '\033[1m== %s\033[0m\n' "$*"; }

if [ ! -f "$texts" ]; then
  echo "sanitize.sh: $texts is missing: run setup/setup.sh first" >&2
  exit 1
fi

if [ ! -f "$sanitize/build.ninja" ]; then
  say "Configuring the sanitizer build in $sanitize"
  # -O1 keeps the instrumented tests quick to build and to run; no NDEBUG, so
  # assertions stay on.
  cmake -S "$root" -B "$sanitize" -G Ninja \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_ASM_COMPILER=clang \
    -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
    -DVELUNDO_SANITIZE=ON -DVELUNDO_FUZZ=ON \
    -DVELUNDO_PREBUILT_TEXTS="$texts" -DVELUNDO_CACHE_DIR="$cache"
fi
say "Building the sanitizer build"
export CCACHE_BASEDIR=$root
cmake --build "$sanitize" --target velundo_tests ${VELUNDO_JOBS:+-j "$VELUNDO_JOBS"}

[ "${1:-}" = --build-only ] && exit 0

say "Running the tests under the sanitizers"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/setup/leak-suppressions.txt:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$sanitize" --output-on-failure -j "$(nproc)" -L 'logic|screen|smoke|fuzz'
