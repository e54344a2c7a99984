#!/usr/bin/env bash
# Prints the size of every shipped 32-bit program: the file, its resource section (icons,
# pictures, dialogs) and the rest (code and data), with the goal for the rest. Asserts nothing.
#   bash tools/size-report.sh [win32 build tree]   (default: build/win32)
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="${1:-${BUILD_ROOT:-$ROOT/build}/win32}/programs"
kb() { awk -v b="$1" 'BEGIN { printf "%.1f", b / 1024 }'; }
goal() {
  case "$1" in
    Brenlow.scr | Mirandel.exe) echo 300 ;;
    Sunmere.scr | Calderra.scr) echo 450 ;;
    *) echo "" ;;
  esac
}
printf '%-14s %10s %10s %10s %8s  %s\n' program "file KB" "res KB" "rest KB" "goal KB" ""
shopt -s nullglob
for f in "$dir"/*.scr "$dir"/*.exe; do
  name=$(basename "$f")
  size=$(stat -c %s "$f")
  # The size of .rsrc as the section table gives it (objdump -h: index, name, size, ...).
  res=$(i686-w64-mingw32-objdump -h "$f" | awk '$2 == ".rsrc" { print $3 }')
  res=$((16#${res:-0}))
  rest=$((size - res))
  g=$(goal "$name")
  note=""
  if [ -n "$g" ]; then
    if [ "$rest" -le $((g * 1024)) ]; then note="within"; else note="over by $(kb $((rest - g * 1024))) KB"; fi
  fi
  printf '%-14s %10s %10s %10s %8s  %s\n' "$name" "$(kb "$size")" "$(kb "$res")" "$(kb "$rest")" "${g:--}" "$note"
done
