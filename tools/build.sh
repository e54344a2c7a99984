#!/usr/bin/env bash
# Configures and builds host, win64 and win32 (set-up comes from tools/setup.sh).
# The Windows trees are release builds, the programs as they ship. BUILD_TYPE=debug
# builds the same sources with debug information (RelWithDebInfo) in win64-debug and
# win32-debug instead; the host tree keeps its debug information either way.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"
B="${BUILD_ROOT:-$ROOT/build}"  # a helper or a second checkout may build elsewhere
case "${BUILD_TYPE:-release}" in
  release) suffix=""; type=Release ;;
  debug) suffix="-debug"; type=RelWithDebInfo ;;
  *) echo "BUILD_TYPE is release (the default) or debug" >&2; exit 2 ;;
esac
# configure <dir> <build type or empty for the project's default> <cmake options>...
configure() {
  local dir=$1 kind=$2; shift 2
  if [ -f "$B/$dir/build.ninja" ] &&
     { [ -z "$kind" ] || grep -qx "CMAKE_BUILD_TYPE:STRING=$kind" "$B/$dir/CMakeCache.txt"; }; then
    return
  fi
  cmake -S . -B "$B/$dir" -G Ninja ${kind:+-DCMAKE_BUILD_TYPE=$kind} "$@" >/dev/null
}
configure host ""
configure "win64$suffix" "$type" -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-x86_64.cmake" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$ROOT/tools/wine-exec.sh"
configure "win32$suffix" "$type" -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-i686.cmake"
for dir in host "win64$suffix" "win32$suffix"; do
  echo "== build $dir"
  cmake --build "$B/$dir" -- -k 0 | grep -vE '^\[[0-9]+/[0-9]+\] ' || true
  cmake --build "$B/$dir" >/dev/null  # fails the script if the tree did not build
done
