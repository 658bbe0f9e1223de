#!/usr/bin/env bash
# Programs built on the layers that need no display (the rules, the player's
# session and its controller, the settings) link no GUI library: linked with
# every library of their link line kept, their dynamic section names, of Qt,
# Core and Test alone, and nothing of X, OpenGL or JPEG.
#   tests/core-only-check.sh program...
set -euo pipefail
status=0
for program in "$@"; do
  if ! dynamic=$(readelf -d "$program" 2>&1); then
    echo "cannot read $program: $dynamic" >&2
    status=1
    continue
  fi
  needed=$(sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' <<<"$dynamic")
  if grep -E '^lib(Qt6(Gui|Widgets|OpenGL|DBus|XcbQpa)|xcb|X11|GL|GLX|OpenGL|jpeg)' <<<"$needed"; then
    echo "$(basename "$program") links a library of the display" >&2
    status=1
  fi
done
[ $status -eq 0 ] && echo "$# programs of the layers without a display link no GUI library"
exit $status
