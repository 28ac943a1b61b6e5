#!/usr/bin/env bash
# Makes sure the Debian 12 packages Fluvix needs are installed:
#
#   scripts/setup-deps.sh          what building and running fluvix and
#                                  fluvix-cli needs (scripts/run.sh)
#   scripts/setup-deps.sh --test   that and the test, sanitizer and fuzz tool
#                                  chain (scripts/test.sh)
#
# Installs the missing ones with apt-get when run as root (or through sudo -n
# when that works without a password); otherwise names them and exits 1.
# Prints nothing when everything is already there. Safe to run repeatedly.
set -euo pipefail

# Add packages here (space separated): the build and the programs' run time...
FLUVIX_BUILD_PACKAGES="cmake ninja-build g++ qt6-base-dev qt6-svg-dev libgl-dev fonts-liberation fonts-dejavu-core"
# ...and what only the tests, the benchmark, the sanitizer and fuzz builds and
# the Python module need.
FLUVIX_TEST_PACKAGES="clang libclang-rt-14-dev googletest libgtest-dev libgmock-dev libbenchmark-dev poppler-utils python3 python3-dev pybind11-dev python3-numpy python3-pytest python3-distributed python3-pandas time"

case "${1:-}" in
    "") FLUVIX_DEB_PACKAGES=$FLUVIX_BUILD_PACKAGES ;;
    --test) FLUVIX_DEB_PACKAGES="$FLUVIX_BUILD_PACKAGES $FLUVIX_TEST_PACKAGES" ;;
    *)
        echo "usage: scripts/setup-deps.sh [--test]" >&2
        exit 2
        ;;
esac

is_installed() {
    # A package counts as present when dpkg records it as fully installed
    # (for any architecture).
    dpkg-query -W -f='${db:Status-Status}\n' "$1" 2>/dev/null | grep -qx installed
}

missing=()
for pkg in $FLUVIX_DEB_PACKAGES; do
    if ! is_installed "$pkg"; then
        missing+=("$pkg")
    fi
done

if [ "${#missing[@]}" -eq 0 ]; then
    exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true >/dev/null 2>&1; then
    as_root=(sudo -n)
else
    echo "Fluvix needs these Debian packages: ${missing[*]}" >&2
    echo "Install them with: sudo apt-get install ${missing[*]}" >&2
    exit 1
fi

echo "Installing missing Debian packages: ${missing[*]}" >&2
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}"
