# Sourced by the scripts that run programs under Wine: a prefix of the build's own,
# no Mono or browser-engine installers, and Wine's server socket inside the build.
ROOT="${ROOT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
BUILD_ROOT="${BUILD_ROOT:-$ROOT/build}"
export WINEPREFIX="$BUILD_ROOT/wineprefix"
export WINEARCH=win64
export WINEDEBUG="${WINEDEBUG:--all}"
# mscoree and mshtml off: their installers (Mono, Gecko) never pop up.
export WINEDLLOVERRIDES="mscoree,mshtml=${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
export TMPDIR="$BUILD_ROOT/tmp"
WINE=/usr/lib/wine/wine64
WINESERVER=/usr/lib/wine/wineserver64
[ -x "$WINESERVER" ] || WINESERVER=/usr/lib/wine/wineserver
mkdir -p "$TMPDIR"

# Wine's own fonts (Marlett for the caption buttons, Tahoma, MS Sans Serif, System, ...),
# as Debian's fonts-wine ships them. Debian's Wine 8 never finds them where they lie: it
# makes its data folder /usr/lib/wine/../../share/wine, and the name it builds from that
# for the fonts in it comes out as Z:\usr\share\wine\../fonts\ (WINEDEBUG=+file
# shows it), a folder that does not exist, with or without the /usr/bin/wine wrapper.
# Wine does read the prefix's own Windows fonts folder, so the fonts go there, as they
# would lie on Windows.
WINE_FONTS=/usr/share/wine/fonts

# Creates the prefix on first use: a virtual desktop (windows hide and close at once
# there, where a bare X server without a window manager takes seconds) and Wine's fonts
# in its fonts folder (a prefix made before them gets them too).
wine_prefix_ready() {
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "wine: creating the prefix $WINEPREFIX"
    "$WINE" wineboot -i >/dev/null 2>&1 || true
    "$WINESERVER" -w
  fi
  local fonts="$WINEPREFIX/drive_c/windows/Fonts"
  if [ ! -f "$fonts/marlett.ttf" ]; then
    if [ ! -f "$WINE_FONTS/marlett.ttf" ]; then
      echo "wine: no Wine fonts in $WINE_FONTS (Debian's fonts-wine; tools/setup.sh installs it)" >&2
      return 1
    fi
    mkdir -p "$fonts"
    cp "$WINE_FONTS"/* "$fonts/"
  fi
  if ! grep -q '"Default"="1024x768"' "$WINEPREFIX/user.reg" 2>/dev/null; then
    "$WINE" reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
    "$WINE" reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f >/dev/null 2>&1
    "$WINESERVER" -w
  fi
}

# Starts a virtual X display when none is given; xvfb_stop ends it again.
XVFB_PID=""
xvfb_start() {
  [ -n "${DISPLAY:-}" ] && return
  local n
  for n in $(seq 90 130); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    XVFB_PID=$!
    export DISPLAY=":$n"
    local i
    for i in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && return; sleep 0.1; done
    return
  done
  echo "no free X display number" >&2; return 1
}
wine_stop() {
  "$WINESERVER" -k >/dev/null 2>&1 || true
  if [ -n "$XVFB_PID" ]; then kill "$XVFB_PID" 2>/dev/null || true; wait "$XVFB_PID" 2>/dev/null || true; fi
}
