#!/usr/bin/env bash
# Runs every test, once with each compiler:
#   1. installs missing Debian packages, the test tool chain included
#      (scripts/setup-deps.sh --test);
#   2. configures and builds the normal tree build/ with gcc (RelWithDebInfo:
#      engine, fluvix-cli, tests, benchmark) and runs all its tests with ctest;
#   3. configures and builds build-core/ with -DFLUVIX_GUI=OFF and Qt's
#      CMake package out of reach, as on a machine without Qt, and runs the
#      engine's and fluvix-cli's tests there (ctest -L 'core|cli');
#   4. configures and builds build-asan/ with clang (Debug, AddressSanitizer
#      and UndefinedBehaviorSanitizer, no benchmark) and runs all its tests
#      again.
# Stops with a non-zero status at the first step that fails. The last thing it
# prints is ctest's summary of the sanitizer run. FLUVIX_JOBS sets how many
# compiler and test processes run at once (all processors by default).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

jobs=${FLUVIX_JOBS:-$(nproc 2>/dev/null || echo 2)}

# configure DIR COMPILER [CACHE-ARGS...]: the first time with Ninja; later runs
# keep the tree's generator and only update the given settings, unless the
# tree was made with another compiler, which takes a fresh configure.
configure() {
    local dir=$1 compiler=$2
    shift 2
    local cached=""
    if [ -f "$dir/CMakeCache.txt" ]; then
        cached=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$dir/CMakeCache.txt")
    fi
    if [ -z "$cached" ]; then
        cmake -G Ninja -S . -B "$dir" -DCMAKE_CXX_COMPILER="$compiler" "$@"
    elif [ "$(realpath "$cached")" != "$(realpath "$(command -v "$compiler")")" ]; then
        cmake --fresh -G Ninja -S . -B "$dir" -DCMAKE_CXX_COMPILER="$compiler" "$@"
    else
        cmake -S . -B "$dir" "$@"
    fi
}

run_ctest() {
    ctest --test-dir "$1" --output-on-failure --no-tests=error --timeout 900 -j"$jobs"
}

bash scripts/setup-deps.sh --test

echo "== Normal build with gcc (build/) =="
if [ -f build/CMakeCache.txt ]; then
    configure build g++ -DFLUVIX_TESTS=ON -DFLUVIX_BENCH=ON
else
    configure build g++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFLUVIX_TESTS=ON -DFLUVIX_BENCH=ON
fi
cmake --build build --parallel "$jobs"
run_ctest build

echo "== Build without Qt (build-core/) =="
configure build-core g++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFLUVIX_GUI=OFF \
    -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON -DFLUVIX_BENCH=OFF -DFLUVIX_PYTHON=OFF -DFLUVIX_TESTS=ON
cmake --build build-core --parallel "$jobs"
ctest --test-dir build-core --output-on-failure --no-tests=error --timeout 900 -j"$jobs" \
    -L 'core|cli'

echo "== Sanitizer build with clang (build-asan/) =="
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0
configure build-asan clang++ -DCMAKE_BUILD_TYPE=Debug -DFLUVIX_SANITIZE=ON \
    -DFLUVIX_BENCH=OFF -DFLUVIX_TESTS=ON
cmake --build build-asan --parallel "$jobs"
run_ctest build-asan
