#!/usr/bin/env bash
# The cross-compiling emulator of the win64 build: runs one Windows program under wine64.
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"
exec "$WINE" "$@"
