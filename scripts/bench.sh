#!/usr/bin/env bash
# Builds the benchmarks (optimised, no sanitizers) and runs each; prints their results.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh bench
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
# The program's single-copy lock lives in the session's runtime folder; a bare shell may have none.
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
# Only the benchmarks whose source is still there: a removed one may have left its program behind.
for source in bench/*_bench.cpp; do
  name=$(basename "$source" .cpp)
  echo "== $name"
  if [[ "$name" == distance_bench ]]; then
    "build/bench/bench/$name" --readme # the table of bench/README.md, written anew
  else
    "build/bench/bench/$name"
  fi
done
