#!/usr/bin/env bash
# Installs a built tree into a scratch prefix, as `cmake --install` would for a
# player, and checks what arrives: every file in its place and nothing else,
# no run path in the program, the desktop entry and the metainfo accepted by their validators and agreeing
# with each other and with the program, the icons at their sizes, a manual
# page that formats without a warning, the sample pictures, and the copyright
# and change log. Then it plays
# the installed game's first start on a virtual display, as root and as an
# ordinary player, and reads the settings file each one leaves.
#   tests/install-check.sh CMAKE BUILD_DIR
set -uo pipefail
cmake=$1
build=$2
id=org.example.tessivo
sizes=(16 22 24 32 48 64 128 256)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Everything is installed in the default component. Naming it keeps the
# record of this scratch install apart from build/install_manifest.txt, which
# belongs to the player's own install (and may be root's).
if ! "$cmake" --install "$build" --prefix "$prefix" --component Unspecified >"$work/install.log" 2>&1; then
  cat "$work/install.log"
  echo "FAIL: cmake --install"
  exit 1
fi

desktop=share/applications/$id.desktop
metainfo=share/metainfo/$id.metainfo.xml
expected=(bin/tessivo2 "$desktop" "$metainfo" share/man/man6/tessivo2.6.gz
          "share/icons/hicolor/scalable/apps/$id.svg"
          share/doc/tessivo2/copyright share/doc/tessivo2/changelog.gz)
for size in "${sizes[@]}"; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
samples=$(cd "$(dirname "$0")/../pictures" && ls)
for sample in $samples; do
  expected+=("share/tessivo2/pictures/$sample")
done
# A compiled translation for each language's Qt Linguist file.
languages=$(cd "$(dirname "$0")/../translations" && ls tessivo2_*.ts | sed 's/^tessivo2_//; s/\.ts$//')
for language in $languages; do
  expected+=("share/tessivo2/translations/tessivo2_$language.qm")
done

# The installed files, exactly.
diff <(printf '%s\n' "${expected[@]}" | LC_ALL=C sort) \
     <(cd "$prefix" && find . -type f -printf '%P\n' | LC_ALL=C sort) \
  || fail "the installed files differ from the expected ones (< expected, > installed)"
[ -x "$prefix/bin/tessivo2" ] || fail "bin/tessivo2 is not executable"
# The installed program finds its libraries in the system's folders alone.
"$(dirname "$0")/no-runpath-check.sh" "$prefix/bin/tessivo2" || fail "the installed program carries a run path"

# Each PNG is a PNG of its folder's size: the width and height stand in the
# header at bytes 16 to 23.
for size in "${sizes[@]}"; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  [ -f "$png" ] || continue
  [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$png is not a PNG"
  dims=$(od -An -j16 -N8 -tu1 "$png" | tr -s ' ' | sed 's/^ //')
  [ "$dims" = "$(printf '0 0 %d %d 0 0 %d %d' $((size / 256)) $((size % 256)) $((size / 256)) $((size % 256)))" ] \
    || fail "$png is not ${size}x${size} (header bytes: $dims)"
done

# Each translation is a compiled Qt translation file: its header is Qt's
# 16-byte magic number.
for language in $languages; do
  qm=$prefix/share/tessivo2/translations/tessivo2_$language.qm
  [ -f "$qm" ] || continue
  [ "$(head -c 16 "$qm" | od -An -tx1 | tr -d ' \n')" = 3cb86418caef9c95cd211cbf60a1bddd ] \
    || fail "$qm is not a compiled translation"
done

# Validators: no errors, no warnings, no hints.
if [ -f "$prefix/$desktop" ]; then
  out=$(desktop-file-validate "$prefix/$desktop" 2>&1); rc=$?
  [ $rc -eq 0 ] && [ -z "$out" ] || fail "desktop-file-validate: $out"
fi
if [ -f "$prefix/$metainfo" ]; then
  # --strict fails on infos too; pedantic hints only show, so look for them.
  for command in validate validate-tree; do
    [ $command = validate ] && target=$prefix/$metainfo || target=$prefix
    out=$(appstreamcli $command --no-color --no-net --strict --pedantic "$target" 2>&1); rc=$?
    echo "appstreamcli $command: $out"
    # Debian 12's appstream (0.16) does not know <developer> yet, which
    # appstream 1.0 asks for in place of <developer_name>: that note aside.
    if appstreamcli --version | grep -q 'version: 0\.'; then
      out=$(grep -v 'unknown-tag developer$' <<<"$out")
      grep -qE '^ *[EWIP]: ' <<<"$out" || rc=0
    fi
    [ $rc -eq 0 ] && ! grep -qE '^[EWIP]: ' <<<"$out" || fail "appstreamcli $command found issues"
  done
fi

# The pieces name each other: the entry starts the installed program and
# shows the installed icon; the metainfo launches the entry and provides the
# program.
if [ -f "$prefix/$desktop" ] && [ -f "$prefix/$metainfo" ]; then
  entry() { sed -n "s/^$1=//p" "$prefix/$desktop"; }
  read -r program argument <<<"$(entry Exec)"
  [ -x "$prefix/bin/$program" ] && [ "$argument" = %f ] || fail "Exec is '$(entry Exec)', not the program and %f"
  [ "$(entry Icon)" = "$id" ] || fail "Icon is '$(entry Icon)'"
  grep -q "<id>$id</id>" "$prefix/$metainfo" || fail "the metainfo id is not $id"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$prefix/$metainfo" \
    || fail "the metainfo does not launch $id.desktop"
  grep -q '<binary>tessivo2</binary>' "$prefix/$metainfo" || fail "the metainfo does not provide tessivo2"
fi

# The manual page formats cleanly, and the compressed files are whole.
man=$prefix/share/man/man6/tessivo2.6.gz
if [ -f "$man" ]; then
  out=$(zcat "$man" | groff -man -ww -z 2>&1) && [ -z "$out" ] || fail "groff warns about the manual page: $out"
  cmp -s <(zcat "$man") "$(dirname "$0")/../data/tessivo2.6" || fail "the installed manual page is not data/tessivo2.6"
fi
changelog=$prefix/share/doc/tessivo2/changelog.gz
[ ! -f "$changelog" ] || cmp -s <(zcat "$changelog") "$(dirname "$0")/../data/changelog" \
  || fail "the installed change log is not data/changelog"

# The first start of the installed game, from a home without pictures: it
# opens its first sample picture, and keeps it in its settings when closed
# through Game > Exit. Whoever can write the program's folder keeps the
# settings beside the program; a player who cannot keeps them in the
# configuration folder, starting from what an administrator left beside the
# program.
source "$(dirname "$0")/../tools/virtual-display.sh"
first_sample=$(LC_ALL=C sort -f <<<"$samples" | head -n 1)
# In English whatever the tester's locale: the menu is driven by its access keys.
export QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME= LANGUAGE=en
unset XDG_CONFIG_HOME
# first_start HOME COMMAND...: runs the game in HOME and leaves it by the menu.
first_start() {
  local home=$1 game window
  shift
  (cd "$home" && HOME=$home exec "$@" "$prefix/bin/tessivo2" 2>>"$work/game.log") &
  game=$!
  if window=$(tessivo_wait_for_window "$game") && tessivo_exit_by_menu "$window" "$game"; then
    wait "$game"
    return 0
  fi
  kill "$game" 2>/dev/null
  fail "the installed game did not start and close by the menu ($*)"
  return 1
}
# holds FILE LINE: the settings file holds that line.
holds() {
  grep -qxF "$2" "$1" 2>/dev/null || fail "$1 does not hold '$2': $(cat "$1" 2>&1)"
}
sample_line="filename=$prefix/share/tessivo2/pictures/$first_sample"
chmod 755 "$work"
mkdir -p "$work/home"
if ! tessivo_start_xvfb "$work"; then
  fail "Xvfb did not start"
else
  first_start "$work/home" && holds "$prefix/bin/tessivo2.ini" "$sample_line"
  if [ "$(id -u)" = 0 ] && command -v setpriv >/dev/null; then
    printf '[puzzle]\nxgrid=5\n' >"$prefix/bin/tessivo2.ini"
    player=$work/player
    mkdir -p "$player"
    chown nobody:nogroup "$player"
    if first_start "$player" setpriv --reuid=nobody --regid=nogroup --clear-groups; then
      personal=$player/.config/tessivo2/tessivo2.ini
      holds "$personal" "$sample_line"
      holds "$personal" "xgrid=5"
      [ "$(cat "$prefix/bin/tessivo2.ini")" = "$(printf '[puzzle]\nxgrid=5')" ] \
        || fail "the file beside the program was changed by a player"
    fi
  else
    echo "Not root: the start as another player is left out."
  fi
  kill "$TESSIVO_XVFB_PID" 2>/dev/null
fi

[ $failures -eq 0 ] && echo "Install check passed: ${#expected[@]} files in place and valid."
exit $((failures > 0))
