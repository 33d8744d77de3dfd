#!/usr/bin/env bash
# Installs what is missing, builds, creates the demo database and runs every built job through the host.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${DARVO_BUILD_DIR:-$root/build}"
"$root/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
"$build/host/darvo-host" demo --dir "${1:-$root/demo-out}"
