#!/usr/bin/env bash
# The main job: builds everything and runs Brenlow full screen under Wine. On a virtual
# display (no DISPLAY given) it takes a screenshot after a few seconds, prints its
# path and ends the saver; on a real display the saver runs until input ends it.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"
bash tools/setup.sh
bash tools/build.sh
B="${BUILD_ROOT:-$ROOT/build}"
source tools/wine-env.sh
trap wine_stop EXIT
virtual=0
[ -n "${DISPLAY:-}" ] || virtual=1
xvfb_start
wine_prefix_ready

saver="$B/win64/programs/Brenlow.scr"
if [ "$virtual" = 0 ]; then
  "$WINE" "$saver" /s
  exit 0
fi
"$WINE" "$saver" /s &
pid=$!
sleep 6
shot="$B/main-job-screenshot.png"
"$WINE" "$B/win64/programs-test/ScreenShot.exe" "$shot"
echo "Brenlow full screen, after a few seconds: $shot"
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
