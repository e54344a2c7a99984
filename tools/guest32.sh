#!/usr/bin/env bash
# A Debian 12 i386 guest under qemu-system-i386 (TCG: this machine runs no 32-bit code)
# with 32-bit Wine and Xvfb, where the shipped 32-bit programs are run.
#
#   tools/guest32.sh build              builds the guest once into $BUILD_ROOT/guest32
#   tools/guest32.sh run JOB IN OUT     boots it from a clean copy of its disk and runs the
#                                       shell script JOB as root; IN is shared read-only at
#                                       /mnt/in, OUT (created) read-write at /mnt/out; the
#                                       job's output goes to OUT/guest.log, its exit code is
#                                       this command's
#
# The guest is built without running a single package script under emulation: the host's
# apt resolves and downloads the i386 packages, they are unpacked on the host, the few
# things their scripts would do that the guest needs are done here, and the kernel boots
# through a small initramfs made on the host (busybox and five modules). The one boot of
# the build makes a 32-bit Wine prefix and keeps it in the disk as /opt/wine-prefix.tar.
# A change of this script builds the guest anew.
#
# Environment: GUEST32_MEM (MiB, default 3072), GUEST32_SMP (default 4),
# GUEST32_TIMEOUT (seconds a boot may take, default 1800).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
B="${BUILD_ROOT:-$ROOT/build}"
CACHE="$B/guest32"
ROOTFS="$CACHE/rootfs"
IMG="$CACHE/root.img"
MEM=${GUEST32_MEM:-3072}
SMP=${GUEST32_SMP:-4}
TIMEOUT=${GUEST32_TIMEOUT:-1800}
# Essential packages come on top of these. Of what they pull in, SKIPPED is neither
# downloaded nor unpacked: boot-time generators, documentation tools, Perl, udev and the
# OpenGL drivers (Xvfb runs without GLX and the programs draw with GDI).
PACKAGES="linux-image-686 busybox-static mount kmod procps wine wine32 xvfb fonts-wine"
SKIPPED="man-db groff-base initramfs-tools initramfs-tools-core klibc-utils libklibc linux-base udev
  perl libperl5.36 perl-modules-5.36 libgdbm6 libgdbm-compat4 libfile-find-rule-perl libnumber-compare-perl
  libtext-glob-perl usrmerge adduser passwd logsave iso-codes libsemanage-common libsemanage2 libsepol2
  debconf dpkg libllvm15 libz3-4 libgl1-mesa-dri"
# Modules the initramfs loads: the disk, its file system, the shared folders.
BOOT_MODULES="virtio_pci virtio_blk crc32c_generic ext4 9pnet_virtio 9p"

log() { echo "[guest32 $(date +%H:%M:%S)] $*" >&2; }
die() { echo "guest32: $*" >&2; exit 1; }

QEMU_PID=""
stop_qemu() {
  if [ -n "$QEMU_PID" ] && kill -0 "$QEMU_PID" 2>/dev/null; then
    kill "$QEMU_PID" 2>/dev/null || true
    wait "$QEMU_PID" 2>/dev/null || true
  fi
  QEMU_PID=""
}
trap stop_qemu EXIT
trap 'stop_qemu; exit 130' INT TERM

host_ready() {
  local tool missing=()
  for tool in qemu-system-i386 apt-get dpkg-deb mke2fs cpio depmod ldconfig; do
    command -v "$tool" >/dev/null || missing+=("$tool")
  done
  [ ${#missing[@]} -eq 0 ] || die "cannot build the 32-bit guest: missing ${missing[*]} (tools/setup.sh installs them)"
  [ -r /usr/share/qemu/bios-256k.bin ] || [ -r /usr/share/seabios/bios-256k.bin ] ||
    die "cannot build the 32-bit guest: no PC firmware for qemu (Debian's seabios)"
}

# A private apt for i386 packages from the host's own Debian sources.
apt_i386() { APT_CONFIG="$CACHE/apt/apt.conf" apt-get -q "$@"; }
apt_setup() {
  local a=$CACHE/apt f
  rm -rf "$a"; mkdir -p "$a/lists/partial" "$a/archives/partial" "$a/sources.list.d"
  : > "$a/status"
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    # the stanzas of binary packages (Types: deb), without deb-src
    awk 'BEGIN { RS = ""; ORS = "\n\n" }
      { n = split($0, l, "\n"); deb = 0
        for (i = 1; i <= n; i++) if (l[i] ~ /^Types:/) { m = split(l[i], t, /[ \t]+/); for (j = 2; j <= m; j++) if (t[j] == "deb") deb = 1 }
        if (!deb) next
        out = ""; for (i = 1; i <= n; i++) { if (l[i] ~ /^Types:/) l[i] = "Types: deb"; out = out l[i] "\n" }
        print out }' "$f" > "$a/sources.list.d/$(basename "$f")"
  done
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    grep -E '^deb ' "$f" > "$a/sources.list.d/$(basename "$f").list" || true
  done
  cat > "$a/apt.conf" <<EOF
APT::Architecture "i386";
APT::Architectures { "i386"; };
APT::Install-Recommends "false";
Dir::State "$a";
Dir::State::status "$a/status";
Dir::State::Lists "$a/lists";
Dir::Cache "$a/cache";
Dir::Cache::archives "$a/archives";
Dir::Etc::sourcelist "/dev/null";
Dir::Etc::sourceparts "$a/sources.list.d";
EOF
  apt_i386 update >"$CACHE/apt.log" 2>&1 || { tail -20 "$CACHE/apt.log" >&2; die "apt-get update for i386 failed"; }
}

download_packages() {
  local essential skip wanted
  essential=$(APT_CONFIG="$CACHE/apt/apt.conf" apt-cache dumpavail |
    awk '/^Package:/ { p = $2 } /^Essential: yes/ { print p }' | sort -u)
  skip=$(echo $SKIPPED | tr ' ' '|')
  wanted=$(apt_i386 install -s $essential $PACKAGES 2>>"$CACHE/apt.log" | awk '$1 == "Inst" { print $2 }' |
    grep -vxE "$skip") || die "apt cannot resolve the guest's packages (see $CACHE/apt.log)"
  echo "$wanted" > "$CACHE/packages.txt"
  mkdir -p "$CACHE/debs"
  (cd "$CACHE/debs" && APT_CONFIG="$CACHE/apt/apt.conf" apt-get -q download $wanted >>"$CACHE/apt.log" 2>&1) ||
    { tail -20 "$CACHE/apt.log" >&2; die "downloading the guest's packages failed"; }
}

unpack_packages() {
  rm -rf "$ROOTFS"; mkdir -p "$ROOTFS/usr/bin" "$ROOTFS/usr/sbin" "$ROOTFS/usr/lib"
  local d; for d in bin sbin lib; do ln -s "usr/$d" "$ROOTFS/$d"; done  # merged /usr
  find "$CACHE/debs" -name '*.deb' -print0 |
    xargs -0 -P"$(nproc)" -I{} sh -c 'dpkg-deb --fsys-tarfile "$1" | tar -x --keep-directory-symlink -C "$2" -f -' _ {} "$ROOTFS"
}

# What the packages' scripts would have done and the guest needs.
configure_rootfs() {
  local r=$ROOTFS kver
  cp "$r/usr/share/base-passwd/passwd.master" "$r/etc/passwd"
  cp "$r/usr/share/base-passwd/group.master" "$r/etc/group"
  echo guest32 > "$r/etc/hostname"
  printf '127.0.0.1 localhost\n127.0.1.1 guest32\n' > "$r/etc/hosts"
  ln -sf mawk "$r/usr/bin/awk"
  local f; for f in "$r"/usr/bin/*-stable; do ln -sf "$(basename "$f")" "${f%-stable}"; done  # wine, wineserver...
  # libwine's script: the MinGW zlib, marked as a Wine builtin DLL, which user32 needs
  local zlib=$r/usr/i686-w64-mingw32/lib/zlib1.dll
  { head -c 64 "$zlib"; printf 'Wine builtin DLL'; head -c 16 /dev/zero; tail -c +97 "$zlib"; } \
    > "$r/usr/lib/i386-linux-gnu/wine/i386-windows/zlib1.dll"
  rm -rf "$r"/usr/share/doc "$r"/usr/share/man "$r"/usr/share/info "$r"/usr/share/locale "$r"/var/cache/* 
  kver=$(basename "$(ls -d "$r"/usr/lib/modules/* | sort -V | tail -1)")
  echo "$kver" > "$CACHE/kernel-version"
  # keep the modules of file systems, virtio, block devices and what they use
  local m="$r/usr/lib/modules/$kver/kernel"
  find "$m" -mindepth 1 -maxdepth 1 ! -name fs ! -name net ! -name drivers ! -name lib ! -name crypto ! -name arch -exec rm -rf {} +
  find "$m/drivers" -mindepth 1 -maxdepth 1 ! -name virtio ! -name block -exec rm -rf {} +
  find "$m/net" -mindepth 1 -maxdepth 1 ! -name 9p -exec rm -rf {} +
  depmod -b "$r" "$kver"
  ldconfig -r "$r"
  cp "$r/boot/vmlinuz-$kver" "$CACHE/vmlinuz"
  mkdir -p "$r/mnt/job" "$r/mnt/in" "$r/mnt/out" "$r/opt"
  cat > "$r/sbin/guest32-init" <<'EOF'
#!/bin/sh
# PID 1 of the guest: mounts, runs /mnt/job/job.sh, powers off.
export PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8
mount -t proc proc /proc; mount -t sysfs sys /sys
mountpoint -q /dev || mount -t devtmpfs dev /dev
mkdir -p /dev/pts /dev/shm; mount -t devpts devpts /dev/pts; mount -t tmpfs shm /dev/shm
mount -t tmpfs tmp /tmp; chmod 1777 /tmp
hostname guest32
o="trans=virtio,version=9p2000.L,msize=262144"
mount -t 9p -o $o,ro job /mnt/job; mount -t 9p -o $o,ro in /mnt/in; mount -t 9p -o $o out /mnt/out
echo "guest32: up after $(cut -d' ' -f1 /proc/uptime)s" > /dev/console
cd /mnt/out
/bin/bash /mnt/job/job.sh > /mnt/out/guest.log 2>&1 < /dev/null
echo $? > /mnt/out/exit-code
echo "guest32: job done at $(cut -d' ' -f1 /proc/uptime)s, exit code $(cat /mnt/out/exit-code)" > /dev/console
cd /; kill -9 -1 2>/dev/null; sleep 0.5
sync; umount /mnt/out; mount -o remount,ro / 2>/dev/null; sync
echo o > /proc/sysrq-trigger
sleep 10
EOF
  chmod 755 "$r/sbin/guest32-init"
}

# The initramfs: a static busybox that loads the boot modules, mounts the disk and
# hands over to the guest's init.
make_initramfs() {
  local i="$CACHE/initramfs" kver m dep
  kver=$(cat "$CACHE/kernel-version")
  rm -rf "$i"; mkdir -p "$i/bin" "$i/sbin" "$i/dev" "$i/proc" "$i/sys" "$i/newroot" "$i/lib/modules/$kver"
  cp "$ROOTFS/usr/bin/busybox" "$i/bin/busybox"
  ln -s busybox "$i/bin/sh"; ln -s ../bin/busybox "$i/sbin/modprobe"
  cp "$ROOTFS/usr/lib/modules/$kver"/modules.{dep,alias,builtin,order,symbols} "$i/lib/modules/$kver/" 2>/dev/null || true
  for m in $BOOT_MODULES; do
    dep=$(awk -v m="$m" -F: '{ n = $1; sub(/.*\//, "", n); sub(/\.ko.*$/, "", n); gsub(/-/, "_", n) } n == m { print $1 $2 }' \
      "$ROOTFS/usr/lib/modules/$kver/modules.dep")
    [ -n "$dep" ] || continue  # built into the kernel
    local f; for f in $dep; do
      mkdir -p "$i/lib/modules/$kver/$(dirname "$f")"
      cp "$ROOTFS/usr/lib/modules/$kver/$f" "$i/lib/modules/$kver/$f"
    done
  done
  cat > "$i/init" <<EOF
#!/bin/busybox sh
/bin/busybox --install -s /bin
mount -t devtmpfs dev /dev; mount -t proc proc /proc; mount -t sysfs sys /sys
for m in $BOOT_MODULES; do modprobe \$m 2>/dev/null; done
n=0; while [ ! -b /dev/vda ] && [ \$n -lt 100 ]; do sleep 0.1; n=\$((n + 1)); done
mount -t ext4 -o rw /dev/vda /newroot || { echo "guest32: no root disk"; echo o > /proc/sysrq-trigger; sleep 10; }
umount /proc /sys; mount --move /dev /newroot/dev
exec switch_root /newroot /sbin/guest32-init
EOF
  chmod 755 "$i/init"
  (cd "$i" && find . | cpio -o -H newc --quiet | gzip -1) > "$CACHE/initrd.img"
}

make_image() {
  local mb; mb=$(du -sm "$ROOTFS" | cut -f1)
  rm -f "$IMG"
  mke2fs -q -t ext4 -L guest32 -E lazy_itable_init=1 -d "$ROOTFS" "$IMG" "$(( mb + 2048 ))M" > /dev/null
  rm -rf "$ROOTFS" "$CACHE/debs"  # all of it is in the disk now
}

# The build's one boot: a fresh 32-bit prefix with Wine's fonts and the 1024 x 768 virtual
# desktop of the tests' 64-bit prefix, kept in the disk.
make_prefix() {
  local d; d=$(mktemp -d "$CACHE/boot.XXXXXX")
  mkdir -p "$d/in" "$d/out"
  cat > "$d/prefix.sh" <<'EOF'
export WINEPREFIX=/root/.wine WINEARCH=win32 WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all
rm -rf $WINEPREFIX /opt/wine-prefix.tar
Xvfb :1 -screen 0 1024x768x24 -nolisten tcp & sleep 1
export DISPLAY=:1
t=$(date +%s)
wineboot -i || true
wineserver -w
test -f $WINEPREFIX/system.reg || { echo "wineboot made no prefix"; exit 1; }
echo "wineboot took $(( $(date +%s) - t ))s"
mkdir -p $WINEPREFIX/drive_c/windows/Fonts && cp /usr/share/wine/fonts/* $WINEPREFIX/drive_c/windows/Fonts/
# one start of Wine for the settings: every start is slow under the emulator
cat > /tmp/settings.reg <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\Explorer]
"Desktop"="Default"

[HKEY_CURRENT_USER\Software\Wine\Explorer\Desktops]
"Default"="1024x768"

[HKEY_CURRENT_USER\Software\Wine\X11 Driver]
"Managed"="N"
REG
wine regedit /S /tmp/settings.reg
wineserver -w
grep -q '"Default"="1024x768"' $WINEPREFIX/user.reg || { echo "the prefix's settings were not taken"; exit 1; }
echo "prefix made in $(( $(date +%s) - t ))s"
tar -C /root -cf /opt/wine-prefix.tar .wine || exit 1
rm -rf /root/.wine
sync
test -f /opt/wine-prefix.tar
EOF
  GUEST32_PERSIST=1 boot "$d/prefix.sh" "$d/in" "$d/out" || { cat "$d/out/guest.log" >&2 || true; rm -rf "$d"; die "the guest's first boot failed"; }
  cat "$d/out/guest.log" >&2
  rm -rf "$d"
}

stage() {  # stage NAME FUNCTION: runs it unless done in this build of the guest
  [ -e "$CACHE/.$1.done" ] && return
  local t; t=$(date +%s)
  log "$1"
  "$2"
  echo "$1 $(( $(date +%s) - t ))s" >> "$CACHE/times.txt"
  touch "$CACHE/.$1.done"
}

build() {
  host_ready
  local key; key=$(sha256sum "${BASH_SOURCE[0]}" | cut -c1-16)
  if [ "$(cat "$CACHE/key" 2>/dev/null)" != "$key" ]; then
    rm -rf "$CACHE"; mkdir -p "$CACHE"; echo "$key" > "$CACHE/key"
  fi
  [ -e "$CACHE/.prefix.done" ] && return
  local t; t=$(date +%s)
  stage apt apt_setup
  stage download download_packages
  stage unpack unpack_packages
  stage configure configure_rootfs
  stage initramfs make_initramfs
  stage image make_image
  stage prefix make_prefix
  log "guest built in $(( $(date +%s) - t ))s ($(tr '\n' ' ' < "$CACHE/times.txt"))"
}

boot() {  # boot JOB IN OUT
  local script=$1 in=$2 out=$3 job rc=0 t snap=-snapshot
  mkdir -p "$out"; rm -f "$out/exit-code"
  job=$(mktemp -d "$CACHE/job.XXXXXX"); cp "$script" "$job/job.sh"
  [ -n "${GUEST32_PERSIST:-}" ] && snap=
  log "boot (smp $SMP, ${MEM} MiB, at most ${TIMEOUT}s)"
  t=$(date +%s)
  qemu-system-i386 -machine pc -cpu max,-smap,-smep -m "$MEM" -smp "$SMP" \
    -accel tcg,thread=multi -nographic -no-reboot $snap \
    -kernel "$CACHE/vmlinuz" -initrd "$CACHE/initrd.img" \
    -append "console=ttyS0 quiet loglevel=3 mitigations=off panic=1" \
    -drive file="$IMG",format=raw,if=virtio,cache=unsafe \
    -virtfs local,path="$job",mount_tag=job,security_model=none,readonly=on \
    -virtfs local,path="$(realpath "$in")",mount_tag=in,security_model=none,readonly=on \
    -virtfs local,path="$(realpath "$out")",mount_tag=out,security_model=none \
    -nic none < /dev/null > "$out/console.log" 2>&1 &
  QEMU_PID=$!
  local waited=0
  while kill -0 "$QEMU_PID" 2>/dev/null && [ $waited -lt "$TIMEOUT" ]; do sleep 1; waited=$((waited + 1)); done
  if kill -0 "$QEMU_PID" 2>/dev/null; then
    stop_qemu; rm -rf "$job"; echo "guest32: the guest did not end within ${TIMEOUT}s" >&2; return 124
  fi
  wait "$QEMU_PID" || rc=$?
  QEMU_PID=""
  rm -rf "$job"
  log "guest ended after $(( $(date +%s) - t ))s (qemu exit code $rc)"
  [ -f "$out/exit-code" ] || { echo "guest32: the job wrote no exit code; the console said:" >&2; tail -20 "$out/console.log" >&2; return 1; }
  return "$(cat "$out/exit-code")"
}

case "${1:-}" in
  build) build ;;
  run) [ $# -eq 4 ] || { sed -n 2,13p "$0"; exit 2; }; build; boot "$2" "$3" "$4" ;;
  *) sed -n 2,13p "$0"; exit 2 ;;
esac
