#!/usr/bin/env bash
# Runs every test:
#   1. installs missing Debian packages (scripts/setup-deps.sh);
#   2. configures and builds the normal tree build/ (RelWithDebInfo: engine,
#      fluvix-cli, tests, benchmark) and runs all its tests with ctest;
#   3. configures and builds build-asan/ (Debug, AddressSanitizer and
#      UndefinedBehaviorSanitizer, no benchmark) and runs all its tests again.
# Stops with a non-zero status at the first step that fails. The last thing it
# prints is ctest's summary of the sanitizer run.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

jobs=$(nproc 2>/dev/null || echo 2)

# configure DIR [CACHE-ARGS...]: the first time with Ninja; later runs keep the
# tree's generator and only update the given settings.
configure() {
    local dir=$1
    shift
    if [ -f "$dir/CMakeCache.txt" ]; then
        cmake -S . -B "$dir" "$@"
    else
        cmake -G Ninja -S . -B "$dir" "$@"
    fi
}

run_ctest() {
    ctest --test-dir "$1" --output-on-failure --no-tests=error --timeout 900 -j"$jobs"
}

bash scripts/setup-deps.sh

echo "== Normal build (build/) =="
if [ -f build/CMakeCache.txt ]; then
    configure build -DFLUVIX_TESTS=ON
else
    configure build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFLUVIX_TESTS=ON
fi
cmake --build build --parallel "$jobs"
run_ctest build

echo "== Sanitizer build (build-asan/) =="
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0
configure build-asan -DCMAKE_BUILD_TYPE=Debug -DFLUVIX_SANITIZE=ON \
    -DFLUVIX_BENCH=OFF -DFLUVIX_TESTS=ON
cmake --build build-asan --parallel "$jobs"
run_ctest build-asan
