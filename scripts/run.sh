#!/usr/bin/env bash
# Builds fluvix-cli (installing missing Debian packages and configuring build/
# on first use) and runs it.
#
#   scripts/run.sh                     calc on the default example project
#   scripts/run.sh --json              the same, as JSON
#   scripts/run.sh PROJECT [--json]    calc on PROJECT
#   scripts/run.sh calc|--help|--version ...   arguments go to fluvix-cli as given
#
# Build messages go to stderr, so stdout carries only what fluvix-cli prints.
set -euo pipefail

DEFAULT_PROJECT="examples/mill-race-floodplain.fvx"

caller_dir=$PWD
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

bash scripts/setup-deps.sh >&2

if [ ! -f build/CMakeCache.txt ]; then
    cmake -G Ninja -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2
elif [ ! -f build/build.ninja ] && [ ! -f build/Makefile ]; then
    # An earlier configure stopped half way: finish it with the cached settings.
    cmake -S . -B build >&2
fi
cmake --build build --target fluvix-cli >&2

# Paths the caller gave relative to their own directory still work after the cd.
args=()
for arg in "$@"; do
    if [[ "$arg" != -* && "$arg" != /* && "$arg" != calc && -e "$caller_dir/$arg" ]]; then
        arg="$caller_dir/$arg"
    fi
    args+=("$arg")
done

if [ "${#args[@]}" -eq 0 ]; then
    exec build/fluvix-cli calc "$DEFAULT_PROJECT"
fi
case "${args[0]}" in
    calc | --help | -h | --version) exec build/fluvix-cli "${args[@]}" ;;
    --json) exec build/fluvix-cli calc "$DEFAULT_PROJECT" "${args[@]}" ;;
    *) exec build/fluvix-cli calc "${args[@]}" ;;
esac
