#!/usr/bin/env bash
# Builds the host and the library with AddressSanitizer (leak detection on) and runs the demo through them:
# the host loads the library with dlopen, runs every built job, calls LibExit and unloads it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${DARVO_ASAN_BUILD_DIR:-$root/build-asan}"
"$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDARVO_SANITIZE=address >/dev/null
cmake --build "$build" --target darvo-host darvofin
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=0"
"$build/host/darvo-host" demo --dir "$out"
echo "sanitizer run: clean"
