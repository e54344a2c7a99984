#!/usr/bin/env bash
# The main job: builds everything and starts the saver player Mirandel under Wine, with
# the three savers placed in the Wine prefix's Windows system folder. The player starts
# as on a first run (no config.cfg, no myList.spls beside it), so it fills its playlist
# from the Windows and System folders and plays the first saver. On a virtual display
# (no DISPLAY given) it takes a screenshot after a few seconds, prints its path and ends
# the player; on a real display the player runs until it is closed.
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

system="$WINEPREFIX/drive_c/windows/system32"
for saver in Brenlow Sunmere Calderra; do
  cp "$B/win64/programs/$saver.scr" "$system/"
done
# A folder of the player's own, emptied first: its settings and last list start anew.
run="$B/main-job"
rm -rf "$run"
mkdir -p "$run"
cp "$B/win64/programs/Mirandel.exe" "$run/"

if [ "$virtual" = 0 ]; then
  "$WINE" "$run/Mirandel.exe"
  exit 0
fi
"$WINE" "$run/Mirandel.exe" &
pid=$!
sleep 8
shot="$B/main-job-screenshot.png"
"$WINE" "$B/win64/programs-test/ScreenShot.exe" "$shot"
echo "Mirandel playing the first saver of its playlist, after a few seconds: $shot"
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
