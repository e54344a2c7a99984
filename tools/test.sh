#!/usr/bin/env bash
# Builds the three trees and runs every test: native unit tests, then the Windows-side
# tests under wine64 on a virtual display, then the shipped 32-bit programs under 32-bit
# Wine in the 32-bit guest, whose build runs in the background meanwhile. Leaves no wine
# process, X server or emulator behind.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"
bash tools/setup.sh
bash tools/build.sh
B="${BUILD_ROOT:-$ROOT/build}"

# The 32-bit guest (tools/guest32.sh) builds while the other tests run; ended with the
# command whatever ends it.
GUEST_LOG="$B/guest32-build.log"
bash tools/guest32.sh build > "$GUEST_LOG" 2>&1 &
GUEST_BUILD=$!
cleanup() {
  if declare -F wine_stop >/dev/null; then wine_stop; fi
  if kill -0 "$GUEST_BUILD" 2>/dev/null; then
    kill "$GUEST_BUILD" 2>/dev/null || true
    wait "$GUEST_BUILD" 2>/dev/null || true
  fi
}
trap cleanup EXIT

echo "== 32-bit programs"
bash tools/check-pe32.sh "$B/win32"

echo "== 32-bit programs: no Unicode function that Windows 95/98/Me lack"
python3 tools/check-win9x-imports.py "$B"/win32/programs/*.scr "$B"/win32/programs/*.exe

echo "== sizes of the 32-bit programs"
bash tools/size-report.sh "$B/win32"

echo "== native unit tests"
ctest --test-dir "$B/host" --output-on-failure -j"$(nproc)"

echo "== fuzz targets and native unit tests with the sanitizers"
bash tools/fuzz.sh

echo "== Windows-side tests under Wine"
source tools/wine-env.sh
xvfb_start
wine_prefix_ready
ctest --test-dir "$B/win64" --output-on-failure --timeout 120 "$@"
wine_stop

echo "== the 32-bit guest"
if ! wait "$GUEST_BUILD"; then
  cat "$GUEST_LOG"
  echo "test: the 32-bit guest could not be built (see above), so the shipped programs were not run" >&2
  exit 1
fi
cat "$GUEST_LOG"
bash tools/guest32-checks.sh
