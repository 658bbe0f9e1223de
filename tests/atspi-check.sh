#!/usr/bin/env bash
# What a screen reader reads of the game: on a virtual X display and a
# private session bus with the accessibility bus and its registry, the game
# is played by keys alone from what the accessibility tree says.
#   tests/atspi-check.sh PROGRAM [TRANSCRIPT]
# Exits 77 (skipped) when a tool it needs is missing.
set -uo pipefail
program=$1
transcript=${2:-/dev/null}

skip() { echo "SKIP: $*"; exit 77; }
# Debian's own Python, which the packaged bindings belong to, before any other.
python=/usr/bin/python3
[ -x "$python" ] || python=$(command -v python3) || skip "python3 is not installed"
for tool in Xvfb xdotool dbus-run-session dbus-send; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (packages xvfb, xdotool, dbus)"
done
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "the accessibility bus is not installed (package at-spi2-core)"
"$python" -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' 2>/dev/null \
  || skip "Python's accessibility bindings are not installed (packages python3-gi, gir1.2-atspi-2.0)"

here=$(cd "$(dirname "$0")" && pwd)
source "$here/support/scratch-game.sh"
source "$here/../tools/virtual-display.sh"
tessivo_scratch_game "$program"
cp "$here/../pictures/"*.jpg "$work/game/" 2>/dev/null
picture=$(cd "$work/game" && ls *.jpg | head -n 1)
printf '[picture]\nfilename=%s\n[puzzle]\nxgrid=3\nygrid=3\n' "$picture" >"$settings"
tessivo_start_xvfb "$work" || skip "Xvfb did not start"
pids+=("$TESSIVO_XVFB_PID")
export QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME= LANGUAGE=en
# The session bus lives as long as the check.
dbus-run-session -- "$python" "$here/atspi-check.py" "$work/game/tessivo2" "$work/transcript.txt"
status=$?
[ "$transcript" != /dev/null ] && cp "$work/transcript.txt" "$transcript" 2>/dev/null
exit $status
