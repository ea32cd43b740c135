#!/usr/bin/env bash
# Builds Caretide and starts it on the embedded demo hospital database (or the hospital database that
# the sign-on settings name). Without a display it starts under Xvfb, a virtual one, and says so.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh run
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display: starting Caretide under Xvfb (a virtual display); its windows are not visible here."
  exec xvfb-run -a build/run/bin/caretide "$@"
fi
exec build/run/bin/caretide "$@"
