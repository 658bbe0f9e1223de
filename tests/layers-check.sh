#!/usr/bin/env bash
# The rules (src/core) and the player's session (src/game) know nothing of
# drawing or widgets: none of their files includes a header of Qt's Gui or
# Widgets modules. Prints each include that does, and fails on any.
#   layers-check.sh <src folder> <Qt's include root>
set -euo pipefail
src=$1
qt=$2
[ -d "$qt/QtGui" ] && [ -d "$qt/QtWidgets" ] || { echo "no Qt Gui and Widgets headers under $qt" >&2; exit 1; }

status=0
checked=0
while IFS= read -r file; do
  checked=$((checked + 1))
  while IFS= read -r header; do
    name=${header#QtGui/}
    name=${name#QtWidgets/}
    if [[ $header == QtGui/* || $header == QtWidgets/* ]] || [ -e "$qt/QtGui/$name" ] || [ -e "$qt/QtWidgets/$name" ]; then
      echo "${file#"$src"/} includes <$header>"
      status=1
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*<\([^>]*\)>.*/\1/p' "$file")
done < <(find "$src/core" "$src/game" -name '*.h' -o -name '*.cpp')
[ "$checked" -gt 0 ] || { echo "no sources found under $src" >&2; exit 1; }
echo "$checked files of the rules and the session include no Gui or Widgets header"
exit $status
