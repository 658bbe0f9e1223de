#!/usr/bin/env bash
# ./play.sh as a newcomer runs it on a machine without a display: the game
# built in build/ starts on the first sample picture on a virtual display,
# its window is photographed, and it ends.
#   tests/play-check.sh SOURCE_DIR
# Exits 77 (skipped) when the virtual display or the screenshot tool is
# missing.
set -uo pipefail
cd "$1" || exit 1
for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
shot=shots/tessivo.png
rm -f "$shot"
# What is built already: the build is not to change under the other tests.
output=$(env -u DISPLAY -u WAYLAND_DISPLAY TESSIVO_PLAY_BUILT=1 LANGUAGE=en ./play.sh 2>&1)
status=$?
echo "$output"
[ $status -eq 0 ] || { echo "FAIL: play.sh ended with status $status"; exit 1; }
[ -s "$shot" ] || { echo "FAIL: no screenshot at $shot"; exit 1; }
# A window of the sample picture's size, not an empty one.
read -r width height < <(identify -format '%w %h' "$shot")
[ "${width:-0}" -ge 300 ] && [ "${height:-0}" -ge 200 ] || { echo "FAIL: the window is ${width:-?} x ${height:-?}"; exit 1; }
echo "play.sh showed a ${width} x ${height} window."
