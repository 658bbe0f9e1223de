#!/usr/bin/env bash
# A photo larger than the screen, at the first start and at a start with fit
# on: the whole window, its window manager's frame included, lies in the work
# area (the screen less the desktop's panels) from its first showing, at the
# desktop's scale factor.
#   tests/wm-fit-check.sh PROGRAM STRUT_PANEL openbox|icewm SCALE
# Under Openbox a panel of our own reserves the bottom 40 pixels; IceWM's own
# taskbar reserves its place. The screen is 1366 x 768, as on many laptops.
# Exits 77 (skipped) when the window manager or a tool it needs is missing.
set -uo pipefail
program=$1
panel=$2
wm=$3
scale=$4

skip() { echo "SKIP: $*"; exit 77; }
for tool in Xvfb xdotool xprop xwininfo convert "$wm"; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done
[ -x "$panel" ] || skip "no panel program (Xlib's headers were missing at the build)"

source "$(dirname "$0")/support/scratch-game.sh"
TESSIVO_CHECK_NAME="$wm, scale $scale"
tessivo_scratch_game "$program"
photo=$work/photo.jpg
convert -size 6000x4000 gradient:'#3050a0-#e0c060' -quality 80 "$photo" || { echo "FAIL: no photo"; exit 1; }

source "$(dirname "$0")/../tools/virtual-display.sh"
TESSIVO_XVFB_SCREEN=1366x768x24 tessivo_start_xvfb "$work" || { echo "FAIL: Xvfb did not start"; exit 1; }
pids+=("$TESSIVO_XVFB_PID")
# In English whatever the tester's locale: the menu is driven by its access keys.
export QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME= QT_SCALE_FACTOR=$scale LANGUAGE=en

case $wm in
  openbox)
    openbox --sm-disable >/dev/null 2>&1 &
    pids+=($!)
    ;;
  icewm)
    icewm >/dev/null 2>&1 &
    pids+=($!)
    ;;
esac
for _ in $(seq 1 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || skip "$wm did not start"
if [ "$wm" = openbox ]; then
  "$panel" 40 >/dev/null &
  pids+=($!)
fi

# The work area the window manager announces, once it takes a panel into account.
work_area() {
  xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= *//p' | awk -F', *' '{print $1, $2, $3, $4}'
}
for _ in $(seq 1 50); do
  read -r _ _ _ area_height <<<"$(work_area)"
  [ -n "${area_height:-}" ] && [ "$area_height" -lt 768 ] && break
  sleep 0.1
done
read -r area_x area_y area_width area_height <<<"$(work_area)"
[ -n "${area_height:-}" ] && [ "$area_height" -lt 768 ] || skip "$wm reserved no room for a panel"
echo "work area: $area_width x $area_height at $area_x, $area_y"

# The outer frame: the client's rectangle and the extents the window manager
# announces around it.
frame_rect() {
  local x y w h left=0 right=0 top=0 bottom=0 extents
  read -r x y w h <<<"$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
      /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}')"
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p')
  [ -n "$extents" ] && IFS=', ' read -r left right top bottom <<<"$extents"
  echo $((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))
}

check_start() {
  local what=$1 window game last= now
  (cd "$work/home" && exec "$work/game/tessivo2" "$photo") &
  game=$!
  pids+=("$game")
  window=$(tessivo_wait_for_window "$game") || { fail "$what: the window did not appear"; return; }
  # Whole from its very first showing: every look at it, from the moment it
  # is framed until the board has been painted (the game gives its window
  # its icon then) and the frame has stood still.
  local outside=
  for _ in $(seq 1 100); do
    if xprop -id "$window" _NET_FRAME_EXTENTS | grep -q '='; then
      now=$(frame_rect "$window")
      read -r x y w h <<<"$now"
      [ "$x" -ge "$area_x" ] && [ "$y" -ge "$area_y" ] && [ $((x + w)) -le $((area_x + area_width)) ] \
        && [ $((y + h)) -le $((area_y + area_height)) ] || outside=${outside:-"$w x $h at $x, $y"}
      if [ "$now" = "$last" ] && xprop -id "$window" _NET_WM_ICON 2>/dev/null | grep -q '='; then
        break
      fi
      last=$now
    fi
    sleep 0.1
  done
  read -r x y w h <<<"$(frame_rect "$window")"
  echo "$what: frame $w x $h at $x, $y"
  [ -z "$outside" ] || fail "$what: the frame $outside is not inside the work area"
  # Fitted, not shown small: the window takes most of the work area's height or width.
  [ $((h * 10)) -ge $((area_height * 8)) ] || [ $((w * 10)) -ge $((area_width * 8)) ] \
    || fail "$what: the window ($w x $h) hardly fills the work area"
  tessivo_exit_by_menu "$window" "$game" || fail "$what: the game did not close"
  wait "$game" 2>/dev/null
}

# The first start: no settings file, and a picture larger than the screen.
check_start "first start"
grep -q '^fit=yes' "$settings" || fail "the first start did not keep fit on"
# A later start with fit on, from a corner near the bottom right.
sed -i 's/^xpos=.*/xpos=900/; s/^ypos=.*/ypos=500/' "$settings"
check_start "start with fit on"

if [ $failures -eq 0 ]; then
  echo "Fitted windows whole in the work area ($wm, scale $scale)."
  exit 0
fi
exit 1
