#!/usr/bin/env bash
# Builds the benchmarks (optimised, no sanitizers) and runs each to its end; prints their results. A
# benchmark that fails is named and the others still run; the run fails at the end when one did.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh bench
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
# The program's single-copy lock lives in the session's runtime folder; a bare shell may have none.
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
failed=()
# Only the benchmarks whose source is still there: a removed one may have left its program behind.
for source in bench/*_bench.cpp; do
  name=$(basename "$source" .cpp)
  echo "== $name"
  arguments=()
  [[ "$name" == distance_bench ]] && arguments=(--readme) # the table of bench/README.md, written anew
  if ! "build/bench/bench/$name" "${arguments[@]}"; then
    echo "== $name FAILED"
    failed+=("$name")
  fi
done
if (( ${#failed[@]} )); then
  echo "Benchmarks that failed: ${failed[*]}"
  exit 1
fi
echo "Every benchmark ran to its end."
