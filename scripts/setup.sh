#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the benchmarks need.
# Quick when they are all present: only dpkg is asked.
set -euo pipefail
packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libsqlite3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  poppler-utils clang libclang-rt-14-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
