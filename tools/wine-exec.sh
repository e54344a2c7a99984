#!/usr/bin/env bash
# The cross-compiling emulator of the win64 build: runs one Windows test program under
# wine64. Each starts with a server of its own: what an earlier test left running is
# ended, and no program starts while the last server is still shutting down. When the
# test program ends, so does whatever it left running (a saver whose player a test
# terminated, say), which would otherwise hold the test's output open.
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"
"$WINESERVER" -k >/dev/null 2>&1 || true
"$WINESERVER" -w
rc=0
"$WINE" "$@" || rc=$?
"$WINESERVER" -k >/dev/null 2>&1 || true
"$WINESERVER" -w
exit "$rc"
