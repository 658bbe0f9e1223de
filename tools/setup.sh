#!/usr/bin/env bash
# Shared by test.sh, play.sh and the other tools: installs the Debian
# packages a task needs (only those that are missing) and builds the project.
# Source it; it defines tessivo_install_packages, tessivo_configure and
# tessivo_build.

TESSIVO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# To build the game and play it: the compiler and build tools, the libraries
# the game links, and what it loads at run time without linking it (Qt's X11
# and Wayland platform plugins, the SVG icon engine for its window icon, a
# font, Qt's own translations of its dialogs). qt6-l10n-tools compiles the
# game's translations.
TESSIVO_PLAY_PACKAGES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools libjpeg62-turbo-dev libxcb1-dev
  qt6-qpa-plugins qt6-wayland libqt6svg6 fonts-dejavu-core qt6-translations-l10n
)
# To play without a display: a virtual X server, finding the window, and a
# screenshot of it.
TESSIVO_DISPLAY_PACKAGES=(xvfb xauth xdotool x11-utils imagemagick)
# For the tests alone: window managers, the icon renderer and the validators
# of the installed files, a Wayland compositor, and what making and checking
# the Debian package takes (dpkg-shlibdeps from dpkg-dev reads the program's
# libraries, CPack finds the programs to read with file; strace watches which
# files the installed game opens).
TESSIVO_TEST_PACKAGES=(
  qt6-svg-dev
  openbox icewm wmctrl
  librsvg2-bin desktop-file-utils appstream groff-base
  weston python3 libx11-dev clang-format
  lintian dpkg-dev fakeroot file strace
)
# Everything above: for the tools that build, test and look at the program.
TESSIVO_PACKAGES=("${TESSIVO_PLAY_PACKAGES[@]}" "${TESSIVO_DISPLAY_PACKAGES[@]}" "${TESSIVO_TEST_PACKAGES[@]}")
# For the fuzz targets: clang with its libFuzzer and sanitizer runtimes.
TESSIVO_FUZZ_PACKAGES=(clang libclang-rt-14-dev)

# build/ is what play.sh builds the game in and test.sh tests, so it is always
# configured alike: a change of these options between the two would compile
# everything again. Warnings are errors there, as in the presets.
TESSIVO_MAIN_OPTIONS=(-DTESSIVO_WERROR=ON)

tessivo_install_packages() {
  local missing=() pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null; then sudo=(sudo); else
      echo "Missing packages (${missing[*]}) and no root rights to install them." >&2
      return 1
    fi
  fi
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq || return 1
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" || return 1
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
