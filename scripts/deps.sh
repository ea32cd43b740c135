#!/usr/bin/env bash
# Installs the Debian 12 packages that building, testing and running need, when any is missing.
# With --tests, also what the tests alone need: node and the Transact-SQL checker's npm packages.
set -euo pipefail
tests=false
[[ "${1:-}" == --tests ]] && tests=true

packages=(
  cmake ninja-build g++ pkg-config ccache lld
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libqt6sql6-sqlite libsqlite3-dev
  libqt6sql6-odbc unixodbc unixodbc-dev odbcinst libsqliteodbc tdsodbc
  poppler-utils libxlsxwriter-dev libxcb1-dev fonts-dejavu-core fonts-liberation2 unzip
  qt6-multimedia-dev qt6-charts-dev qt6-speech-dev qt6-declarative-dev qt6-speech-flite-plugin
  xvfb xauth
)

# The tests parse the program's statements as Transact-SQL with a grammar from the npm registry.
if $tests; then
  command -v node >/dev/null && command -v npm >/dev/null || packages+=(nodejs npm)
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

install_checker() {
  $tests || return 0
  local checker=tests/support/tsql
  if [[ ! -d "$checker/node_modules" || "$checker/package-lock.json" -nt "$checker/node_modules" ]]; then
    npm ci --prefix "$checker" --no-audit --no-fund --loglevel=error
    touch "$checker/node_modules"
  fi
}

cd "$(dirname "$0")/.."
if [[ ${#missing[@]} -eq 0 ]]; then
  install_checker
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
sudo=()
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  sudo=(sudo)
fi
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
install_checker
