#!/usr/bin/env bash
# Configures and builds into build/ (or $DARVO_BUILD_DIR), warnings as errors. Extra arguments go to cmake.
# demo.sh and test.sh both call it with the same flags, so whichever runs second builds nothing new.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${DARVO_BUILD_DIR:-$root/build}"
"$root/scripts/setup.sh"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$build" -G Ninja "${launcher[@]}" -DCMAKE_BUILD_TYPE="${DARVO_BUILD_TYPE:-RelWithDebInfo}" -DDARVO_WERROR=ON "$@" >/dev/null
cmake --build "$build"
