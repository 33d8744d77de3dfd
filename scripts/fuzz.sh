#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ (or $DARVO_FUZZ_BUILD_DIR) and runs each one for a
# bounded time: fuzz.sh [SECONDS per target, default 60]. Exit status 0 when every target ran clean.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${DARVO_FUZZ_BUILD_DIR:-$root/build-fuzz}"
seconds="${1:-60}"
"$root/scripts/setup.sh"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDARVO_FUZZ=ON >/dev/null
# Each target: its name and the folders whose files seed its corpus.
targets=(
  "fuzz-return-lines:$root/erp/db/retorno"
)
for entry in "${targets[@]}"; do
  target="${entry%%:*}"
  seeds="${entry#*:}"
  cmake --build "$build" --target "$target"
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  seed_dirs=()
  for d in ${seeds//,/ }; do [ -d "$d" ] && seed_dirs+=("$d"); done
  echo "fuzz: $target for ${seconds}s"
  "$build/tests/fuzz/$target" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 "$corpus" "${seed_dirs[@]}"
done
