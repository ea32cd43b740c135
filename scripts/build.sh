#!/usr/bin/env bash
# scripts/build.sh <run|test|bench>: configures and builds one flavour in build/<flavour>.
set -euo pipefail
cd "$(dirname "$0")/.."
flavour=${1:-run}
case "$flavour" in
  run)   options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCARETIDE_SANITIZE=OFF -DCARETIDE_TESTS=OFF) ;; # only what make run starts
  bench) options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCARETIDE_SANITIZE=OFF -DCARETIDE_TESTS=OFF) ;; # the benchmarks alone
  test)  options=(-DCMAKE_BUILD_TYPE=Debug -DCARETIDE_SANITIZE=ON -DCARETIDE_SHARED_CORE=ON) ;;
  *) echo "unknown flavour: $flavour" >&2; exit 2 ;;
esac
[[ "$flavour" == bench ]] && options+=(-DCARETIDE_BENCH=ON)

export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)

cmake -S . -B "build/$flavour" -G Ninja "${options[@]}" "${launcher[@]}" >/dev/null
cmake --build "build/$flavour" -j "$(nproc)"
