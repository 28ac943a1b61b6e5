#!/usr/bin/env bash
# Builds the desktop program fluvix or the batch tool fluvix-cli (installing
# the missing Debian packages they need and configuring build/ on first use)
# and runs it. The test tool chain is left to scripts/test.sh.
#
#   scripts/run.sh                     fluvix, opening the default example project
#   scripts/run.sh PROJECT             fluvix, opening PROJECT
#   scripts/run.sh --json              fluvix-cli calc on the default example, as JSON
#   scripts/run.sh PROJECT --json      fluvix-cli calc on PROJECT, as JSON
#   scripts/run.sh calc|sweep|rating|profiles|plot|print|--help|--version ...
#                                      arguments go to fluvix-cli as given
#
# Build messages go to stderr, so stdout carries only what the program prints.
set -euo pipefail

caller_dir=$PWD
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
DEFAULT_PROJECT="$root/examples/mill-race-floodplain.fvx"
cd "$root"

bash scripts/setup-deps.sh >&2

if [ ! -f build/CMakeCache.txt ]; then
    # Without the test packages the tests and the benchmark cannot be
    # configured; scripts/test.sh turns them on in the same tree.
    cmake -G Ninja -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DFLUVIX_TESTS=OFF -DFLUVIX_BENCH=OFF >&2
elif [ ! -f build/build.ninja ] && [ ! -f build/Makefile ]; then
    # An earlier configure stopped half way: finish it with the cached settings.
    cmake -S . -B build >&2
fi

run_desktop() {
    cmake --build build --target fluvix >&2
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
        echo "run.sh: no display to show fluvix on (DISPLAY and WAYLAND_DISPLAY are unset);" >&2
        echo "run.sh: QT_QPA_PLATFORM=offscreen runs it without one" >&2
        exit 1
    fi
    cd "$caller_dir"
    exec "$root/build/src/app/fluvix" "$@"
}

run_cli() {
    local targets=(fluvix-cli)
    # plot and print are drawn by fluvix-draw, which fluvix-cli runs.
    case "$1" in plot | print) targets+=(fluvix-draw) ;; esac
    cmake --build build --target "${targets[@]}" >&2
    cd "$caller_dir"
    exec "$root/build/src/cli/fluvix-cli" "$@"
}

# The programs run in the caller's folder, so every relative path they are
# given (projects, output files) means what the caller meant.
args=("$@")

if [ "${#args[@]}" -eq 0 ]; then
    run_desktop "$DEFAULT_PROJECT"
fi
case "${args[0]}" in
    calc | sweep | rating | profiles | plot | print | --help | -h | --version) run_cli "${args[@]}" ;;
    --json) run_cli calc "$DEFAULT_PROJECT" "${args[@]}" ;;
esac
if [ "${#args[@]}" -eq 1 ]; then
    run_desktop "${args[0]}"
fi
run_cli calc "${args[@]}"
