#!/usr/bin/env bash
# Configures and builds into build/ (or $DARVO_BUILD_DIR). Extra arguments go to cmake.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${DARVO_BUILD_DIR:-$root/build}"
"$root/scripts/setup.sh"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$build" -G Ninja "${launcher[@]}" -DCMAKE_BUILD_TYPE="${DARVO_BUILD_TYPE:-RelWithDebInfo}" "$@" >/dev/null
cmake --build "$build"
