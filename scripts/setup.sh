#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the benchmarks need: one line per group it installs,
# apt's own output kept in a log that is shown only when it fails. Quick when all is present: only dpkg is asked.
set -euo pipefail
groups=(
  "build tools:g++ cmake ninja-build pkg-config"
  "Qt:qt6-base-dev"
  "Qt translations:qt6-tools-dev qt6-l10n-tools"
  "SQLite:libsqlite3-dev"
  "PostgreSQL client and a server for its tests:libpq-dev postgresql-15"
  "tests and benchmarks:libgtest-dev libgmock-dev libbenchmark-dev"
  "host command line and JSON:libcli11-dev nlohmann-json3-dev"
  "PDF checks:poppler-utils"
  "fuzzing:clang libclang-rt-14-dev"
)
missing=()
lines=()
for group in "${groups[@]}"; do
  name="${group%%:*}"
  absent=()
  for p in ${group#*:}; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || absent+=("$p")
  done
  if [ ${#absent[@]} -gt 0 ]; then
    missing+=("${absent[@]}")
    lines+=("setup: missing $name (${absent[*]})")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
printf '%s\n' "${lines[@]}"
sudo_cmd=""
[ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
log="$(mktemp -t darvo-setup.XXXXXX)"
if ! { $sudo_cmd apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq \
         --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
  cat "$log" >&2
  echo "setup: installing failed (log above)" >&2
  exit 1
fi
rm -f "$log"
echo "setup: installed ${#lines[@]} group(s)"
