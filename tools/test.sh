#!/usr/bin/env bash
# Builds the three trees and runs every test: native unit tests, then the Windows-side
# tests under wine64 on a virtual display. Leaves no wine process or X server behind.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"
bash tools/setup.sh
bash tools/build.sh
B="${BUILD_ROOT:-$ROOT/build}"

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
trap wine_stop EXIT
xvfb_start
wine_prefix_ready
ctest --test-dir "$B/win64" --output-on-failure --timeout 120 "$@"
