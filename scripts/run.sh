#!/usr/bin/env bash
# Builds Caretide and starts it on the embedded demo hospital database (or the hospital database that
# the sign-on settings name). Without a display it starts under Xvfb, a virtual one, and says so.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh run
# A session without a login manager (SSH as root, say) has no runtime folder, and Qt warns about it on
# every start; give it the private one Qt would take, only when that is ours alone.
if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
  runtime="/tmp/runtime-$(id -un)"
  if mkdir -m 700 "$runtime" 2>/dev/null || [[ -d "$runtime" && ! -L "$runtime" && -O "$runtime" ]]; then
    chmod 700 "$runtime"
    export XDG_RUNTIME_DIR="$runtime"
  fi
fi
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display: starting Caretide under Xvfb (a virtual display); its windows are not visible here."
  exec xvfb-run -a build/run/bin/caretide "$@"
fi
exec build/run/bin/caretide "$@"
