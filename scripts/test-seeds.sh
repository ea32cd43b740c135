#!/usr/bin/env bash
# scripts/test-seeds.sh <LastTest.log>: prints the seed of every test program's whole, shuffled run that
# CTest logged, so that any run's order can be replayed:
#   build/test/tests/test_x --gtest_shuffle --gtest_random_seed=N
# CTest shows a test's output only when it fails; the seeds of the runs that passed are in its log.
set -euo pipefail
log=${1:?usage: test-seeds.sh <LastTest.log>}
if [[ ! -f "$log" ]]; then
  echo "No test log at $log: no seeds to show." >&2
  exit 0
fi
echo "Seeds of the whole, shuffled runs (replay: build/test/tests/<program> --gtest_shuffle --gtest_random_seed=N):"
awk '
  /^[0-9]+\/[0-9]+ Test: / { name = $3 }
  /Randomizing tests. orders with a seed of / {
    if (name ~ /\.whole$/ && !(name in seen)) {
      seed = $0
      sub(/.*with a seed of /, "", seed)
      sub(/[^0-9].*$/, "", seed)
      seen[name] = seed
      printf "  %s: seed %s\n", substr(name, 1, length(name) - 6), seed
    }
  }
' "$log" | sort
