#!/usr/bin/env bash
# Shared by test.sh, play.sh and make-pictures.sh: installs the Debian
# packages the build needs (only those that are missing) and builds the
# project into build/.
# Source it; it defines tessivo_install_packages, tessivo_configure and
# tessivo_build.

TESSIVO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Packages for building, testing and looking at the program.
TESSIVO_PACKAGES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 qt6-qpa-plugins
  libjpeg62-turbo-dev fonts-dejavu-core
  xvfb xauth imagemagick xdotool
  openbox icewm wmctrl x11-utils
  librsvg2-bin desktop-file-utils appstream groff-base
  # lupdate, lrelease and their CMake functions; Qt's own texts in other languages
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
)
# For the fuzz targets: clang with its libFuzzer and sanitizer runtimes.
TESSIVO_FUZZ_PACKAGES=(clang libclang-rt-14-dev)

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
  local generator=()
  command -v ninja >/dev/null && generator=(-G Ninja)
  [ -f "$dir/CMakeCache.txt" ] && generator=()
  cmake -S "$TESSIVO_ROOT" -B "$dir" "${generator[@]}" "$@" >/dev/null || return 1
}

# tessivo_build BUILD_DIR [extra cmake arguments...]
tessivo_build() {
  tessivo_configure "$@" || return 1
  cmake --build "$1" --parallel "$(nproc)" || return 1
}
