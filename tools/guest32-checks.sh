#!/usr/bin/env bash
# Runs the shipped 32-bit programs (build/win32/programs) under 32-bit Wine in the 32-bit
# guest (tools/guest32.sh, built first when it is not there) and checks what a user sees:
# each saver's /s, /c and /p, and Mirandel's first start, close and "shutdown"
# (tests/guest32). Prints a PASS or FAIL line per check; fails when any check fails or
# the guest cannot be built or booted. Needs tools/build.sh first.
#
#   bash tools/guest32-checks.sh [<check>...]   e.g. "Brenlow.scr /s" "Mirandel.exe"
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
B="${BUILD_ROOT:-$ROOT/build}"
W="$B/win32"
for f in "$W"/programs/{Sunmere.scr,Calderra.scr,Brenlow.scr,Mirandel.exe} "$W/programs-guest/ShippedChecks.exe"; do
  [ -f "$f" ] || { echo "guest32-checks: $f is missing; run tools/build.sh first" >&2; exit 1; }
done

RUN="$B/guest32-run"
rm -rf "$RUN"; mkdir -p "$RUN/in/programs" "$RUN/out"
cp "$W"/programs/{Sunmere.scr,Calderra.scr,Brenlow.scr,Mirandel.exe} "$RUN/in/programs/"
cp "$W/programs-guest/ShippedChecks.exe" "$RUN/in/"
: > "$RUN/in/checks"
for c in "$@"; do printf '%s\n' "$c" >> "$RUN/in/checks"; done

cat > "$RUN/job.sh" <<'EOF'
# In the guest: a copy of the prefix the guest's build made, Xvfb, then the checks.
t0=$(date +%s)
tar -C /root -xf /opt/wine-prefix.tar
export WINEPREFIX=/root/.wine WINEARCH=win32 WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all
Xvfb :1 -screen 0 1024x768x24 -nolisten tcp > /mnt/out/xvfb.log 2>&1 &
for i in $(seq 100); do [ -e /tmp/.X11-unix/X1 ] && break; sleep 0.1; done
export DISPLAY=:1
mkdir -p /root/programs && cp /mnt/in/programs/* /mnt/in/ShippedChecks.exe /root/programs/
checks=()
while IFS= read -r c; do [ -n "$c" ] && checks+=("$c"); done < /mnt/in/checks
wine /root/programs/ShippedChecks.exe 'Z:\root\programs' "${checks[@]}" 2> /mnt/out/wine.log
rc=$?
wineserver -k 2>/dev/null; wineserver -w
echo "checks took $(( $(date +%s) - t0 ))s in the guest"
exit $rc
EOF

bash "$ROOT/tools/guest32.sh" build
t=$(date +%s)
rc=0
bash "$ROOT/tools/guest32.sh" run "$RUN/job.sh" "$RUN/in" "$RUN/out" || rc=$?
echo "== the shipped 32-bit programs under 32-bit Wine in the guest ($(( $(date +%s) - t ))s)"
if [ -f "$RUN/out/guest.log" ]; then
  cat "$RUN/out/guest.log"
fi
if [ "$rc" != 0 ]; then
  echo "guest32-checks: FAILED (exit code $rc); the guest's output is in $RUN/out" >&2
  exit 1
fi
grep -q '^PASS ' "$RUN/out/guest.log" || { echo "guest32-checks: no check passed" >&2; exit 1; }
