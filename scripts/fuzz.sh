#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ (or $DARVO_FUZZ_BUILD_DIR) and runs them for a bounded
# time: fuzz.sh [SECONDS, default 60], split evenly among the targets. Prints each target's executions a second.
# Exit status 0 when every target ran clean.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${DARVO_FUZZ_BUILD_DIR:-$root/build-fuzz}"
total="${1:-60}"
"$root/scripts/setup.sh"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja "${launcher[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DDARVO_FUZZ=ON >/dev/null
# Each target: its name and the folders (shell patterns) whose files seed its corpus.
returns="$root/erp/db/retorno"
targets=(
  "fuzz-retorno-bradesco|$returns"
  "fuzz-retorno-cnab240|$returns"
  "fuzz-retorno-unibanco|$returns"
  "fuzz-remessa-arquivo|$root/tests/fixtures/remessa/*"
)
names=()
for entry in "${targets[@]}"; do names+=("${entry%%|*}"); done
cmake --build "$build" --target "${names[@]}"
seconds=$(( total / ${#targets[@]} ))
(( seconds > 0 )) || seconds=1
summary=()
for entry in "${targets[@]}"; do
  target="${entry%%|*}"
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  seed_dirs=()
  for d in ${entry#*|}; do [ -d "$d" ] && seed_dirs+=("$d"); done
  log="$build/$target.log"
  echo "fuzz: $target for ${seconds}s"
  status=0
  "$build/tests/fuzz/$target" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 "$corpus" "${seed_dirs[@]}" >"$log" 2>&1 || status=$?
  tail -n 25 "$log"
  # libFuzzer ends with "Done N runs in S second(s)".
  read -r runs took < <(sed -n 's/^Done \([0-9]*\) runs in \([0-9]*\) second.*/\1 \2/p' "$log" | tail -n 1) || true
  if [ "$status" -ne 0 ] || [ -z "${runs:-}" ]; then
    echo "fuzz: $target failed (status $status); its log is $log" >&2
    exit 1
  fi
  (( took > 0 )) || took=1
  summary+=("$target: $(( runs / took )) executions a second ($runs in ${took}s)")
done
printf 'fuzz: %s\n' "${summary[@]}"
