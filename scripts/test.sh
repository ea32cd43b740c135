#!/usr/bin/env bash
# Builds everything with the sanitizers and runs every test through CTest, headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --tests
scripts/build.sh test
cd build/test
export QT_QPA_PLATFORM=offscreen
status=0
ctest --output-on-failure --timeout 300 -j "$(nproc)" || status=$?
# Each whole program's shuffled order, passed or failed, so that any of them can be replayed.
../../scripts/test-seeds.sh Testing/Temporary/LastTest.log
exit "$status"
