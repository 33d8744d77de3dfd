#!/usr/bin/env bash
# Installs what is missing, builds (as demo.sh does) and runs every test through ctest.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${DARVO_BUILD_DIR:-$root/build}"
"$root/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
# Tests name their scratch folders after the test; a temporary folder per build keeps two checkouts' runs apart.
export TMPDIR="$build/tmp"
rm -rf "$TMPDIR" && mkdir -p "$TMPDIR"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
