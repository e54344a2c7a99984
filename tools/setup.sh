#!/usr/bin/env bash
# Installs what the builds and tests need (only what is missing) and builds
# libjpeg-turbo once per Windows target.  Safe to run again: every step checks first.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
DEPS="$ROOT/build/deps"

PACKAGES=(cmake ninja-build nasm g++ dpkg-dev
  gcc-mingw-w64-i686-win32 g++-mingw-w64-i686-win32  # shipped: Windows threads, no winpthreads
  gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix  # tests: GoogleTest needs std::mutex
  wine64 fonts-wine xvfb googletest libjpeg62-turbo-dev  # fonts-wine: Wine's own fonts, a mere recommendation of Wine's
  clang libclang-rt-14-dev  # the fuzz tree: clang, libFuzzer and the sanitizers' run-times
  locales  # the locale sources from which the code page tests make their French locale
  qemu-system-x86 seabios cpio kmod e2fsprogs)  # the 32-bit guest (tools/guest32.sh): emulator, its initramfs and disk

apt_updated=0
apt_update_once() {
  if [ "$apt_updated" = 0 ]; then apt-get update -qq; apt_updated=1; fi
}

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing ${missing[*]}"
    apt_update_once
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi
}

# apt-get source needs deb-src entries; derive them from the machine's own entries.
ensure_deb_src() {
  if grep -rqsE '^(deb-src |Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; then
    return
  fi
  echo "setup: adding deb-src entries derived from the existing apt sources"
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    grep -qE '^Types:.*\bdeb\b' "$f" || continue
    sed -E 's/^Types:.*/Types: deb-src/' "$f" > "/etc/apt/sources.list.d/derived-src-$(basename "$f")"
  done
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    grep -qE '^deb ' "$f" || continue
    sed -nE 's/^deb (.*)/deb-src \1/p' "$f" > "/etc/apt/sources.list.d/derived-src-$(basename "$f")"
  done
  apt_updated=0
  apt_update_once
}

fetch_libjpeg_source() {
  [ -f "$DEPS/src/libjpeg-turbo/CMakeLists.txt" ] && return
  ensure_deb_src
  apt_update_once
  rm -rf "$DEPS/src" && mkdir -p "$DEPS/src"
  (cd "$DEPS/src" && apt-get source -qq --download-only libjpeg-turbo >/dev/null 2>&1 \
     && dpkg-source -x --skip-patches ./libjpeg-turbo_*.dsc libjpeg-turbo >/dev/null 2>&1)
}

# Static libjpeg (API 62, the library's default) for one Windows target.
build_libjpeg() {
  local target=$1 toolchain=$2
  local prefix="$DEPS/jpeg-$target"
  [ -f "$prefix/lib/libjpeg.a" ] && return
  echo "setup: building libjpeg-turbo for $target"
  cmake -S "$DEPS/src/libjpeg-turbo" -B "$DEPS/jpeg-build-$target" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON \
    -DWITH_TURBOJPEG=OFF -DWITH_JPEG8=OFF -DWITH_JPEG7=OFF -Wno-dev >/dev/null
  cmake --build "$DEPS/jpeg-build-$target" --target install >/dev/null
}

install_missing
fetch_libjpeg_source
build_libjpeg win64 mingw-x86_64.cmake
build_libjpeg win32 mingw-i686.cmake
