#!/usr/bin/env bash
# Checks that every program of a 32-bit tree is a PE32 (not PE32+) Windows GUI program.
set -euo pipefail
dir=$1
pass=0; fail=0
while IFS= read -r -d '' f; do
  hdr=$(i686-w64-mingw32-objdump -p "$f")
  if grep -qE '^Magic\s+010b' <<<"$hdr" && grep -qE '^Subsystem\s+00000002' <<<"$hdr"; then
    pass=$((pass + 1)); echo "PE32 GUI  $(basename "$f")"
  else
    fail=$((fail + 1)); echo "NOT PE32 GUI  $f"
  fi
done < <(find "$dir" \( -name '*.scr' -o -name '*.exe' \) -path '*/programs/*' -print0)
echo "$pass passed, $fail failed"
[ "$fail" = 0 ] && [ "$pass" -gt 0 ]
