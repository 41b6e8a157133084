#!/usr/bin/env bash
# Builds and runs the whole test suite in a variant that CI does not run, each in a build folder
# of its own:
#   scripts/test-variants.sh release  [ctest options]   optimized as a Release build (-O3) of the program,
#                                                        compiled file by file (build/release-tests)
#   scripts/test-variants.sh sanitize [ctest options]   address and undefined-behaviour sanitizers
#                                                        (build/sanitize); any report fails its test
# ZORVEL_JOBS sets the number of parallel build and test jobs (the number of processors by default).
set -euo pipefail
cd "$(dirname "$0")/.."

variant="${1:-}"
case "$variant" in
  release)
    build=build/release-tests
    # The highest optimization the program is built with: undefined behaviour that -O2 survives shows here.
    # File by file, not in unity batches: a file that compiles only beside the others of its batch
    # (an include it lacks) fails here.
    options=(-DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O3 -g1 -DNDEBUG"
             "-DCMAKE_C_FLAGS_RELEASE=-O3 -g1 -DNDEBUG" -DZORVEL_UNITY=OFF)
    ;;
  sanitize)
    build=build/sanitize
    options=(-DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1 -DZORVEL_SANITIZE=ON)
    ;;
  *)
    echo "usage: $0 release|sanitize [ctest options]" >&2
    exit 2
    ;;
esac
shift
jobs="${ZORVEL_JOBS:-$(nproc)}"

scripts/install-deps.sh
cmake -S . -B "$build" -G Ninja "${options[@]}" -DZORVEL_BUILD_TESTS=ON >/dev/null
cmake --build "$build" -j "$jobs"
# A report stops the program, so that its test fails.
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
# Leaks inside the libraries we use are passed over, each named in the file.
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs" "$@"
