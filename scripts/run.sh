#!/usr/bin/env bash
# Builds Caretide and starts it on the embedded demo hospital database.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh run
exec build/run/bin/caretide "$@"
