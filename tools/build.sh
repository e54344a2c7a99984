#!/usr/bin/env bash
# Configures and builds host, win64 and win32 (set-up comes from tools/setup.sh).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"
B="${BUILD_ROOT:-$ROOT/build}"  # a helper or a second checkout may build elsewhere
configure() {
  local dir=$1; shift
  [ -f "$B/$dir/build.ninja" ] || cmake -S . -B "$B/$dir" -G Ninja "$@" >/dev/null
}
configure host
configure win64 -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-x86_64.cmake" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$ROOT/tools/wine-exec.sh"
configure win32 -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-i686.cmake"
for dir in host win64 win32; do
  echo "== build $dir"
  cmake --build "$B/$dir" -- -k 0 | grep -vE '^\[[0-9]+/[0-9]+\] ' || true
  cmake --build "$B/$dir" >/dev/null  # fails the script if the tree did not build
done
