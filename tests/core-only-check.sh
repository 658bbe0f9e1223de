#!/usr/bin/env bash
# Programs built on the layers that need no display (the rules, the player's
# session and its controller, the settings) load no GUI library: of Qt, their
# dynamic section names Core and Test alone, and nothing of X.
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
    echo "$(basename "$program") loads a library of the display" >&2
    status=1
  fi
done
[ $status -eq 0 ] && echo "$# programs of the layers without a display load no GUI library"
exit $status
