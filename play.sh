#!/usr/bin/env bash
# Builds the game if needed and starts it: ./play.sh [picture]
# Without a picture it opens the first sample picture, so Previous and Next
# (Page Up, Page Down) browse the samples. Without a display it plays on a
# virtual one, saves a screenshot of the window and says where it is.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

# Only what building and playing take; without a display, also the virtual
# one and the screenshot tool. The tests' packages wait for test.sh.
packages=("${TESSIVO_PLAY_PACKAGES[@]}")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  packages+=("${TESSIVO_DISPLAY_PACKAGES[@]}")
fi
tessivo_install_packages "${packages[@]}"
# Only the game and what it links: the tests, tools and icons are built by
# test.sh, in the same build/ and with the same options, so nothing built
# here is built again there.
# (TESSIVO_PLAY_BUILT=1 plays what is built already: the test of this script
# runs while build/ is in use.)
program=build/src/app/tessivo2
if [ "${TESSIVO_PLAY_BUILT:-0}" != 1 ]; then
  [ -x "$program" ] || echo "Building the game into build/ (the first time takes a few minutes)..."
  log=build/play-build.log
  mkdir -p build
  if ! { tessivo_configure build && cmake --build build --target tessivo2 --parallel "$(nproc)"; } >"$log" 2>&1; then
    cat "$log" >&2
    echo "The build failed (the log is in $log)." >&2
    exit 1
  fi
fi
[ -x "$program" ] || { echo "There is no game at $program." >&2; exit 1; }
if [ $# -gt 0 ]; then
  picture=$1
else
  picture=$(find "$PWD/pictures" -maxdepth 1 -type f \( -iname '*.bmp' -o -iname '*.jpg' \) | LC_ALL=C sort | head -n 1)
fi

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$program" "$picture"
fi

# No display: a virtual one, a screenshot, and the game closed again. The
# server stopped at the end is the one started here, by its own process id.
shots=$PWD/shots
mkdir -p "$shots"
source tools/virtual-display.sh
scratch=$(mktemp -d)
trap '[ -n "${TESSIVO_XVFB_PID:-}" ] && kill "$TESSIVO_XVFB_PID" 2>/dev/null && wait "$TESSIVO_XVFB_PID"; rm -rf "$scratch"' EXIT
tessivo_start_xvfb "$scratch" || { echo "The virtual display did not start." >&2; exit 1; }

"$program" "$picture" &
game=$!
if ! window=$(tessivo_wait_for_window "$game"); then
  echo "The game's window did not appear." >&2
  kill "$game" 2>/dev/null || true
  exit 1
fi
sleep 1
shot=$shots/tessivo.png
import -window "$window" "$shot"
# Ended as a logout ends it, in whatever language it speaks: the settings
# are saved.
kill -TERM "$game" 2>/dev/null || true
wait "$game" 2>/dev/null || true
echo "No display here: the game ran on a virtual one. Screenshot: $shot"
