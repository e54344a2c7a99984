#!/usr/bin/env bash
# Runs PageViewerBench (the win64 tree) under Wine on a screen of its own: an X server of
# 1920 x 1080 and a Wine desktop of that size for this run only; the prefix keeps its
# 1024 x 768 default desktop for the tests. Not while the tests run: it ends the prefix's
# Wine processes when it is done.
#   bash tests/bench/page-viewer-bench.sh
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
source "$ROOT/tools/wine-env.sh"
bench="$BUILD_ROOT/win64/tests/wine/PageViewerBench.exe"
[ -f "$bench" ] || { echo "no $bench: run tools/build.sh first" >&2; exit 1; }
size=1920x1080
windows_path() { echo "Z:${1//\//\\}"; }

# An X server of the benchmark's size, whatever DISPLAY says.
unset DISPLAY
for n in $(seq 140 180); do
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
  Xvfb ":$n" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
  XVFB_PID=$!
  export DISPLAY=":$n"
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
  break
done
[ -n "${DISPLAY:-}" ] || { echo "no free X display number" >&2; exit 1; }
trap wine_stop EXIT
wine_prefix_ready

report="$TMPDIR/page-viewer-bench.txt"
rm -f "$report"
"$WINE" explorer "/desktop=PageViewerBench,$size" "$(windows_path "$bench")" "$(windows_path "$report")" >/dev/null 2>&1 || true
"$WINESERVER" -w
if [ -f "$report" ]; then cat "$report"; else echo "the benchmark wrote no report" >&2; exit 1; fi
