#!/usr/bin/env bash
# Builds the benchmarks (optimised, no sanitizers) and runs each; prints their results.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh bench
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
for b in build/bench/bench/*_bench; do
  echo "== $(basename "$b")"
  "$b"
done
