#!/usr/bin/env bash
# Builds the desktop program fluvix or the batch tool fluvix-cli (installing
# the missing Debian packages they need and configuring build/ on first use)
# and runs it. The test tool chain is left to scripts/test.sh.
#
#   scripts/run.sh                     fluvix, opening the default example project;
#                                      without a display, fluvix-cli's calculation of it
#   scripts/run.sh PROJECT             fluvix, opening PROJECT
#   scripts/run.sh --json              fluvix-cli calc on the default example, as JSON
#   scripts/run.sh PROJECT --json      fluvix-cli calc on PROJECT, as JSON
#   scripts/run.sh COMMAND ...         any fluvix-cli command (calc, summary, selftest,
#                                      sweep, ...) or --help, --version: arguments go to
#                                      fluvix-cli as given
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

# The commands of fluvix-cli, which pass through as given.
CLI_COMMANDS=(calc summary rating profiles profile plot print sweep convert solve selftest
    --help -h --version)

has_display() {
    [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ] || [ -n "${QT_QPA_PLATFORM:-}" ]
}

no_display_note() {
    echo "run.sh: no display to show fluvix on (DISPLAY and WAYLAND_DISPLAY are unset)." >&2
    echo "run.sh: start the desktop program from a desktop session with scripts/run.sh," >&2
    echo "run.sh: or without one as QT_QPA_PLATFORM=offscreen scripts/run.sh" >&2
}

run_desktop() {
    if ! has_display; then
        no_display_note
        exit 1
    fi
    cmake --build build --target fluvix >&2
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
    if has_display; then
        run_desktop "$DEFAULT_PROJECT"
    fi
    # Without a display the example's calculation shows what the program does.
    cmake --build build --target fluvix-cli >&2
    status=0
    (cd "$caller_dir" && "$root/build/src/cli/fluvix-cli" calc "$DEFAULT_PROJECT") || status=$?
    no_display_note
    exit "$status"
fi
for command in "${CLI_COMMANDS[@]}"; do
    if [ "${args[0]}" = "$command" ]; then
        run_cli "${args[@]}"
    fi
done
if [ "${args[0]}" = --json ]; then
    run_cli calc "$DEFAULT_PROJECT" "${args[@]}"
fi
if [ "${#args[@]}" -eq 1 ]; then
    run_desktop "${args[0]}"
fi
run_cli calc "${args[@]}"
