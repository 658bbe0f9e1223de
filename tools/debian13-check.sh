#!/usr/bin/env bash
# The README's two commands on a fresh Debian 13 (trixie) system, as a
# newcomer there runs them: as root, makes debootstrap's minimal base (git
# added) in a scratch folder, clones the committed HEAD of this checkout into
# it and runs, inside it, ./play.sh (no display there: its screenshot) and
# TESSIVO_QUICK=1 ./test.sh.
#   tools/debian13-check.sh
# Prints each step's time and the result; exits non-zero when a step fails.
# Exits 0 with a SKIP line only where it cannot run at all: not root, or no
# debootstrap and no way to install it.
#
# TESSIVO_SCRATCH is the folder the system is made in (/var/tmp unless set);
# everything made there, and every mount, is gone when the script ends, however
# it ends. The packages downloaded for the system are kept in
# TESSIVO_DEBIAN13_CACHE (/var/cache/tessivo/debian13 unless set), so a
# second run on the same machine downloads nothing again.
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
release=trixie
mirror=${TESSIVO_DEBIAN_MIRROR:-http://deb.debian.org/debian}
cache=${TESSIVO_DEBIAN13_CACHE:-/var/cache/tessivo/debian13}
started=$SECONDS
say() { echo "== Debian 13 check: $*"; }

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: the Debian 13 check makes a system with debootstrap and chroot, which takes root"
  exit 0
fi
if ! command -v debootstrap >/dev/null; then
  source "$here/tools/setup.sh"
  if ! tessivo_install_packages debootstrap || ! command -v debootstrap >/dev/null; then
    echo "SKIP: debootstrap is not installed and could not be installed"
    exit 0
  fi
fi
if ! commit=$(git -C "$here" rev-parse --verify HEAD 2>/dev/null); then
  echo "FAIL: $here is not a git checkout with a commit to clone"
  exit 1
fi

scratch=$(mktemp -d "${TESSIVO_SCRATCH:-/var/tmp}/tessivo-debian13.XXXXXX") || exit 1
root=$scratch/root
mkdir -p "$root" "$cache/debootstrap" "$cache/apt"

mount_in() { # mount_in POINT MOUNT-ARGUMENTS...
  local point=$root$1; shift
  mkdir -p "$point" && mount "$@" "$point"
}
# What is mounted under the new system, the deepest first.
mounted_inside() { findmnt -rn -o TARGET | awk -v r="$root" 'index($0, r "/") == 1' | sort -r; }
# Whatever still runs inside the new system is what this script started there.
stop_processes_inside() {
  local proc pid
  for proc in /proc/[0-9]*; do
    pid=${proc#/proc/}
    [ "$(readlink "$proc/root" 2>/dev/null)" = "$root" ] && kill -KILL "$pid" 2>/dev/null
  done
  return 0
}
# A step's process and all it started, children first.
stop_tree() {
  local child
  for child in $(cat /proc/"$1"/task/*/children 2>/dev/null); do stop_tree "$child"; done
  kill -KILL "$1" 2>/dev/null
  return 0
}
step_pid=
cleanup() {
  local point left
  [ -n "$step_pid" ] && stop_tree "$step_pid"
  stop_processes_inside
  sleep 0.2
  for point in $(mounted_inside); do
    umount "$point" 2>/dev/null || umount -l "$point" 2>/dev/null
  done
  # Never remove through a mount that is still there: /dev is the machine's own.
  left=$(mounted_inside)
  if [ -n "$left" ]; then
    echo "Debian 13 check: still mounted, so $scratch is left in place: $left" >&2
    return
  fi
  rm -rf --one-file-system "$scratch"
}
trap cleanup EXIT
current=
interrupted() { echo "Debian 13 check: FAILED: interrupted${current:+ during \"$current\"} after $((SECONDS - started)) s"; }
trap 'interrupted; exit 130' INT
trap 'interrupted; exit 143' TERM

step_times=()
failed=
# step NAME COMMAND...: runs one step, timed; a failed step ends the check.
step() {
  local name=$1 begun=$SECONDS status
  shift
  say "$name"
  current=$name
  # In the background, so that an interrupt is acted on at once, not only
  # once the step has ended.
  "$@" &
  step_pid=$!
  wait "$step_pid"
  status=$?
  step_pid=
  step_times+=("$name: $((SECONDS - begun)) s")
  say "$name took $((SECONDS - begun)) s$([ $status -eq 0 ] || echo ", FAILED (status $status)")"
  [ $status -eq 0 ] || failed=$name
  return $status
}
report() {
  local line
  echo "Debian 13 check, step by step:"
  for line in "${step_times[@]}"; do echo "  $line"; done
  if [ -n "$failed" ]; then
    echo "Debian 13 check: FAILED at \"$failed\" after $((SECONDS - started)) s"
    exit 1
  fi
  echo "Debian 13 check: PASSED in $((SECONDS - started)) s"
}

make_system() {
  debootstrap --variant=minbase --include=git,ca-certificates --cache-dir="$cache/debootstrap" \
    "$release" "$root" "$mirror" >"$scratch/debootstrap.log" 2>&1 || { tail -n 30 "$scratch/debootstrap.log"; return 1; }
  echo "Debian $(cat "$root/etc/debian_version") in $root"
}
enter_system() {
  mount_in /proc -t proc proc &&
    mount_in /sys -t sysfs sysfs &&
    mount_in /dev --bind /dev &&
    mount_in /dev/pts --bind /dev/pts &&
    mount_in /dev/shm -t tmpfs -o mode=1777 shm &&
    mount_in /tmp -t tmpfs -o mode=1777 tmp &&
    mount_in /var/cache/apt/archives --bind "$cache/apt" || return 1
  cp -L /etc/resolv.conf "$root/etc/resolv.conf" || return 1
  # No service is started inside a system that is not booted.
  printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d" && chmod 755 "$root/usr/sbin/policy-rc.d"
}
clone_project() {
  git clone --quiet --no-checkout "$here" "$root/root/tessivo" &&
    git -C "$root/root/tessivo" checkout --quiet --detach "$commit" &&
    echo "Cloned $(git -C "$root/root/tessivo" log -1 --format='%h %s' | cut -c1-100)"
}
# inside COMMAND: a login's plain environment in the project's clone.
inside() {
  chroot "$root" /usr/bin/env -i HOME=/root USER=root LOGNAME=root SHELL=/bin/bash TERM=dumb LANG=C.UTF-8 \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    /bin/bash -c "cd /root/tessivo && $1"
}
play() {
  inside ./play.sh || return 1
  mkdir -p "$here/shots"
  cp "$root/root/tessivo/shots/tessivo.png" "$here/shots/debian13.png" &&
    echo "The window on Debian 13: $here/shots/debian13.png"
}
quick_tests() { inside 'TESSIVO_QUICK=1 ./test.sh'; }

step "making a minimal Debian 13 system" make_system &&
  step "mounting what it needs" enter_system &&
  step "cloning the project ($commit)" clone_project &&
  step "./play.sh" play &&
  step "TESSIVO_QUICK=1 ./test.sh" quick_tests
report
