#!/usr/bin/env bash
# Shared by test.sh, play.sh and the other tools: installs the Debian
# packages a task needs (only those that are missing) and builds the project.
# Source it; it defines tessivo_install_packages, tessivo_configure and
# tessivo_build.

TESSIVO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# The package names are those of Debian 12 and Debian 13 alike. Where the two
# releases name a thing differently, an entry "a|b" takes the first name the
# package manager knows: Debian 13 put Qt's SVG plugins into a package of their
# own, which Debian 12 does not have (its libqt6svg6 holds them).
#
# To build the game and play it: the compiler and build tools, the libraries
# the game links, and what it loads at run time without linking it (Qt's X11
# and Wayland platform plugins, the SVG icon engine for its window icon, a
# font, Qt's own translations of its dialogs). qt6-l10n-tools compiles the
# game's translations.
TESSIVO_PLAY_PACKAGES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools libjpeg62-turbo-dev libxcb1-dev
  qt6-qpa-plugins qt6-wayland 'qt6-svg-plugins|libqt6svg6' fonts-dejavu-core qt6-translations-l10n
)
# To play without a display: a virtual X server, finding the window, and a
# screenshot of it.
TESSIVO_DISPLAY_PACKAGES=(xvfb xauth xdotool x11-utils imagemagick)
# For the tests alone: window managers, the icon renderer and the validators
# of the installed files, a Wayland compositor, and what making and checking
# the Debian package takes (dpkg-shlibdeps from dpkg-dev reads the program's
# libraries, CPack finds the programs to read with file; strace watches which
# files the installed game opens, dpkg-repack keeps a player's own tessivo2
# package while the package check installs its own). The screen reader's check
# runs the game on a private session bus with the accessibility registry and
# reads it through the AT-SPI bindings of Debian's own Python.
TESSIVO_TEST_PACKAGES=(
  qt6-svg-dev
  openbox icewm wmctrl
  librsvg2-bin desktop-file-utils appstream groff-base
  weston python3 libx11-dev clang-format
  lintian dpkg-dev fakeroot file strace dpkg-repack
  at-spi2-core dbus-daemon dbus-bin python3-gi gir1.2-atspi-2.0
)
# Everything above: for the tools that build, test and look at the program.
TESSIVO_PACKAGES=("${TESSIVO_PLAY_PACKAGES[@]}" "${TESSIVO_DISPLAY_PACKAGES[@]}" "${TESSIVO_TEST_PACKAGES[@]}")
# For the fuzz targets: the release's own clang (clang 14 on Debian 12, 19 on
# Debian 13) with its libFuzzer and sanitizer runtimes.
TESSIVO_FUZZ_PACKAGES=(clang libclang-rt-dev)

# build/ is what play.sh builds the game in and test.sh tests, so it is always
# configured alike: a change of these options between the two would compile
# everything again. Warnings are errors there, as in the presets.
TESSIVO_MAIN_OPTIONS=(-DTESSIVO_WERROR=ON)

# How long apt-get waits for a package manager that is busy with something
# else (another apt-get, an update running by itself) before it gives up.
TESSIVO_APT_WAIT=${TESSIVO_APT_WAIT:-900}

# tessivo_apt_get ARGUMENTS...: apt-get, as root, waiting (and saying so) while
# another program holds the package manager's lock, instead of failing into it.
# apt-get waits for the lock of dpkg by itself when told to, but not for the
# one of the package lists that "update" takes, so both are waited for here.
tessivo_apt_get() {
  local errors status waited=0 said=
  errors=$(mktemp) || return 1
  while :; do
    "${TESSIVO_SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=0 "$@" 2>"$errors"
    status=$?
    if [ $status -ne 0 ] && grep -q 'Could not get lock' "$errors" && [ $waited -lt "$TESSIVO_APT_WAIT" ]; then
      if [ -z "$said" ]; then
        echo "Waiting for the package manager, busy with something else:" \
          "$(grep -m1 -o 'Could not get lock.*' "$errors")"
        said=yes
      fi
      sleep 2
      waited=$((waited + 2))
      continue
    fi
    [ -n "$said" ] && [ $status -eq 0 ] && echo "The package manager is free again (waited ${waited} s)."
    cat "$errors" >&2
    rm -f "$errors"
    return $status
  done
}

# tessivo_install_packages PACKAGE...: installs those that are missing. An
# entry "a|b" stands for the first of those names the package manager knows.
tessivo_install_packages() {
  local wanted=() missing=() entry pkg name updated=
  TESSIVO_SUDO=()
  if [ "$(id -u)" -ne 0 ] && command -v sudo >/dev/null; then TESSIVO_SUDO=(sudo); fi
  for entry in "$@"; do
    pkg=$entry
    if [[ $entry == *'|'* ]]; then
      pkg=
      # Lists that have never been read know no package that is not installed.
      for _ in 1 2; do
        for name in ${entry//|/ }; do
          apt-cache show --no-all-versions "$name" >/dev/null 2>&1 && { pkg=$name; break; }
        done
        [ -n "$pkg" ] || [ -n "$updated" ] && break
        tessivo_apt_get update -qq || return 1
        updated=yes
      done
      [ -n "$pkg" ] || { echo "None of the packages $entry is known to apt." >&2; return 1; }
    fi
    wanted+=("$pkg")
  done
  for pkg in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ] && [ ${#TESSIVO_SUDO[@]} -eq 0 ]; then
    echo "Missing packages (${missing[*]}) and no root rights to install them." >&2
    return 1
  fi
  [ -n "$updated" ] || tessivo_apt_get update -qq || return 1
  tessivo_apt_get install -y -qq --no-install-recommends "${missing[@]}" || return 1
}

# tessivo_configure BUILD_DIR [extra cmake arguments...]
tessivo_configure() {
  local dir=$1; shift
  local generator=() options=()
  command -v ninja >/dev/null && generator=(-G Ninja)
  [ -f "$dir/CMakeCache.txt" ] && generator=()
  [ "$(realpath -m "$dir")" = "$(realpath -m "$TESSIVO_ROOT/build")" ] && options=("${TESSIVO_MAIN_OPTIONS[@]}")
  cmake -S "$TESSIVO_ROOT" -B "$dir" "${generator[@]}" "${options[@]}" "$@" >/dev/null || return 1
}

# tessivo_build BUILD_DIR [extra cmake arguments...]: configures and builds
# everything.
tessivo_build() {
  tessivo_configure "$@" || return 1
  cmake --build "$1" --parallel "$(nproc)" || return 1
}
