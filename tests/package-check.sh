#!/usr/bin/env bash
# Makes the Debian package from a built tree and checks it the way a player's
# machine meets it:
#   - cpack makes tessivo2_<version>_amd64.deb, holding exactly the files that
#     `cmake --install` installs (under /usr), the program stripped, the
#     manual page and change log compressed as Debian wants, the dependencies
#     on what the program links and loads;
#   - lintian finds no error and no warning in it;
#   - installed with dpkg, the game's first start as an ordinary player, in
#     German, on a virtual X server, opens a sample picture (and, once the
#     package has a German translation, reads it), and ends as a logout ends
#     it (SIGTERM), saving its settings;
#   - removed with dpkg -r, nothing of it is left but the player's own files.
# Installing needs root and dpkg; without them only the first two parts run,
# and the test reports itself skipped (77) if they pass.
#   tests/package-check.sh CMAKE BUILD_DIR
set -uo pipefail
cmake=$1
build=$(realpath "$2")
cpack=$(dirname "$cmake")/cpack
here=$(cd "$(dirname "$0")" && pwd)
package=tessivo2
pictures=/usr/share/tessivo2/pictures
translation=/usr/share/tessivo2/translations/tessivo2_de.qm

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
skip() { echo "SKIPPED: $*"; exit 77; }
started=$SECONDS

for tool in dpkg dpkg-deb dpkg-shlibdeps file lintian; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (tools/setup.sh installs it)"
done

work=$(mktemp -d)
installed_here=0
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  if [ $installed_here = 1 ]; then dpkg -r "$package" >/dev/null 2>&1; fi
  rm -rf "$work"
}
trap cleanup EXIT

# --- The package ---------------------------------------------------------
if ! (cd "$build" && "$cpack" -G DEB -B "$work/out") >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  echo "FAIL: cpack -G DEB"
  exit 1
fi
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
deb=$work/out/${package}_${version}_$(dpkg --print-architecture).deb
if [ ! -f "$deb" ]; then
  ls "$work/out"
  echo "FAIL: cpack did not make $(basename "$deb")"
  exit 1
fi
echo "Made $(basename "$deb") ($(du -k "$deb" | cut -f1) KB) in $((SECONDS - started)) s"
field() { dpkg-deb -f "$deb" "$1"; }

# The package holds exactly what `cmake --install` installs, moved to /usr,
# and its own lintian overrides: whatever an install rule adds (translations,
# say) arrives in it by itself. (Components named, so that no record of this
# scratch install lands in the build's install_manifest.txt.)
for component in Unspecified debian; do
  "$cmake" --install "$build" --prefix "$work/prefix" --component $component >"$work/install.log" 2>&1 \
    || { cat "$work/install.log"; fail "cmake --install --component $component"; }
done
diff <(cd "$work/prefix" && find . ! -type d -printf '/usr/%P\n' | LC_ALL=C sort) \
     <(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./|/|' | LC_ALL=C sort) \
  || fail "the package's files differ from what cmake --install installs (< installed, > package)"

# Ownership and modes: root's, executables 755 and the rest 644.
dpkg-deb -c "$deb" | awk '$2 != "root/root" { print "owner " $2 ": " $6 }
  $1 ~ /^-/ && $6 !~ /^\.\/usr\/bin\// && $1 != "-rw-r--r--" { print "mode " $1 ": " $6 }
  $1 ~ /^d/ && $1 != "drwxr-xr-x" { print "mode " $1 ": " $6 }' >"$work/modes"
[ -s "$work/modes" ] && fail "files with odd owners or modes: $(cat "$work/modes")"

mkdir -p "$work/unpacked"
dpkg-deb -x "$deb" "$work/unpacked"
root=$work/unpacked
# The program in the package is stripped: no symbol table, no debug sections.
if [ -f "$root/usr/bin/tessivo2" ]; then
  description=$(file -b "$root/usr/bin/tessivo2")
  case $description in
    *ELF*", stripped"*) ;;
    *) fail "/usr/bin/tessivo2 is not a stripped program: $description" ;;
  esac
else
  fail "no /usr/bin/tessivo2 in the package"
fi
# Compressed with gzip -9n: no file name, no time stamp, and "maximum
# compression" in the header's extra flags (bytes 3, 4 to 7, and 8).
for gz in usr/share/man/man6/tessivo2.6.gz usr/share/doc/tessivo2/changelog.gz; do
  if [ -f "$root/$gz" ]; then
    header=$(od -An -tu1 -N9 "$root/$gz" | tr -s ' ' | sed 's/^ //')
    [ "$header" = "31 139 8 0 0 0 0 0 2" ] || fail "/$gz is not gzip -9n (header: $header)"
  else
    fail "no /$gz in the package"
  fi
done
# The copyright file is in the machine-readable format and carries the
# licence of LICENSE word for word.
copyright=$root/usr/share/doc/tessivo2/copyright
if [ -f "$copyright" ]; then
  head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    || fail "the copyright file is not in the machine-readable format"
  diff <(tail -n +5 "$here/../LICENSE") \
       <(awk '/^License: /{ text = 1; next } text && /^ / { print }' "$copyright" | sed 's/^ //; s/^\.$//') \
    >/dev/null || fail "the copyright file's licence text is not that of LICENSE"
else
  fail "no /usr/share/doc/tessivo2/copyright in the package"
fi
# The change log's latest entry is this version.
if [ -f "$root/usr/share/doc/tessivo2/changelog.gz" ]; then
  latest=$(zcat "$root/usr/share/doc/tessivo2/changelog.gz" | head -n 1)
  [[ $latest == "tessivo2 ($version) "* ]] || fail "the change log begins with '$latest', not version $version"
fi
# Dependencies: the linked libraries as dpkg-shlibdeps found them, and what
# the program loads at run time.
depends=$(field Depends)
for needed in libc6 libjpeg62-turbo libqt6widgets6 libqt6gui6 "libqt6core6(t64)?" qt6-qpa-plugins "qt6-svg-plugins \| libqt6svg6 \(<< 6\.5\)" fonts-dejavu-core; do
  grep -qE "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
[ "$(field Recommends)" = qt6-wayland ] || fail "Recommends is '$(field Recommends)', not qt6-wayland"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"

# --- lintian -------------------------------------------------------------
# Errors and warnings fail; informational and pedantic notes are shown.
lintian --info --pedantic --display-experimental "$deb" >"$work/lintian.log" 2>&1
echo "lintian: $(grep -c . "$work/lintian.log") line(s)"
sed 's/^/  /' "$work/lintian.log"
grep -qE '^[EW]: ' "$work/lintian.log" && fail "lintian reports errors or warnings"
echo "Package and lintian checked in $((SECONDS - started)) s"

# --- Install, play, remove -----------------------------------------------
if [ "$(id -u)" != 0 ]; then
  [ $failures -eq 0 ] || exit 1
  skip "not root: the package is not installed"
fi
for tool in setpriv Xvfb xdotool xwininfo strace; do
  command -v "$tool" >/dev/null || { [ $failures -eq 0 ] || exit 1; skip "$tool is not installed"; }
done

# Two runs of this test on one machine would install and remove the same
# package under each other: one at a time.
exec 9>/run/lock/tessivo2-package-check.lock
flock -w 300 9 || { fail "another package check held the lock for 5 minutes"; exit 1; }

# The package may be installed already (a player's copy, or a run that was
# cut short): it is removed first, so that the checks start from a machine
# without it.
if dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null | grep -qvx 'not-installed'; then
  echo "$package $(dpkg-query -W -f='${Version}' "$package") is installed already: removing it first"
  dpkg -P "$package" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg -P of the installed $package"; exit 1; }
fi

# What bears the package's name on the system before, to compare after.
system_dirs=(/usr /etc /var/lib /opt)
named() { find "${system_dirs[@]}" -xdev -iname "*tessivo*" -print 2>/dev/null | LC_ALL=C sort; }
named >"$work/named-before"
dpkg-deb --fsys-tarfile "$deb" | tar -t | sed 's|^\./|/|; s|/$||' | grep -v '^$' | LC_ALL=C sort -u >"$work/paths"
while read -r path; do [ -e "$path" ] && echo "$path"; done <"$work/paths" >"$work/existing-before"

# dpkg waits for no one: another apt or dpkg run holding its lock is waited
# out here, for a minute at most.
dpkg_retry() {
  local i
  for i in $(seq 1 30); do
    "$@" >"$work/dpkg.log" 2>&1 && return 0
    grep -q 'lock' "$work/dpkg.log" || break
    sleep 2
  done
  cat "$work/dpkg.log"
  return 1
}
if ! dpkg_retry dpkg -i "$deb"; then
  fail "dpkg -i (are the packages it depends on installed? tools/setup.sh installs them)"
  dpkg -r "$package" >/dev/null 2>&1
  exit 1
fi
installed_here=1
dpkg -L "$package" | LC_ALL=C sort >"$work/listed"

# The first start of the installed game, as an ordinary player with a home of
# their own and nothing to open, asking for German. It opens a sample
# picture, and keeps it in the settings it writes when the session ends.
player=$work/player
mkdir -p "$player/home" "$player/run"
chmod 755 "$work"
chown -R nobody:nogroup "$player"
chmod 700 "$player/run"
source "$here/../tools/virtual-display.sh"
if ! tessivo_start_xvfb "$work"; then
  fail "Xvfb did not start"
else
  xvfb=$TESSIVO_XVFB_PID
  watch=()
  if grep -qxF "$translation" "$work/listed"; then
    watch=(strace -f -qq -e trace=open,openat -o "$work/strace.log")
  else
    echo "No German translation in the package yet ($translation): the check that the game reads it is left out."
  fi
  (cd "$player/home" && exec "${watch[@]}" setpriv --reuid=nobody --regid=nogroup --clear-groups \
     env -i HOME="$player/home" XDG_RUNTIME_DIR="$player/run" DISPLAY="$DISPLAY" PATH=/usr/bin:/bin \
     LANG=C.UTF-8 LANGUAGE=de /usr/bin/tessivo2 2>"$work/game.log") &
  launcher=$!
  # The game is the launcher itself, or strace's child: its window tells.
  window=
  for _ in $(seq 1 150); do
    window=$(xdotool search --name '^Tessivo' 2>/dev/null | head -n 1)
    [ -n "$window" ] && xwininfo -id "$window" 2>/dev/null | grep -q IsViewable && break
    window=
    kill -0 "$launcher" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$window" ]; then
    fail "the installed game's window did not appear: $(cat "$work/game.log")"
    kill "$launcher" 2>/dev/null
  else
    game=$(xdotool getwindowpid "$window")
    [ "$(stat -c %U "/proc/$game")" = nobody ] || fail "the game does not run as nobody"
    kill -TERM "$game"
    for _ in $(seq 1 100); do
      kill -0 "$game" 2>/dev/null || break
      sleep 0.1
    done
    if ! kill -0 "$game" 2>/dev/null; then
      wait "$launcher"
      settings=$player/home/.config/tessivo2/tessivo2.ini
      opened=$(sed -n 's/^filename=//p' "$settings" 2>/dev/null)
      if [[ $opened != "$pictures"/* ]] || ! grep -qxF "$opened" "$work/listed"; then
        fail "the first start did not open a sample picture of the package: $settings holds '$opened' ($(cat "$settings" 2>&1))"
      fi
      if [ ${#watch[@]} -gt 0 ]; then
        grep -E "open(at)?\(.*\"$translation\", O_RDONLY.*= [0-9]+$" "$work/strace.log" >/dev/null \
          || fail "the game did not open $translation with LANGUAGE=de"
      fi
    else
      fail "the game did not end when its session did"
      kill "$game" "$launcher" 2>/dev/null
    fi
  fi
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
  xvfb=
fi

# --- Removal ------------------------------------------------------------
if ! dpkg_retry dpkg -r "$package"; then
  fail "dpkg -r $package"
else
  installed_here=0
  [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = not-installed ] \
    || [ -z "$(dpkg-query -W "$package" 2>/dev/null)" ] || fail "dpkg still knows $package after dpkg -r"
  # Every path of the package is gone, but for folders that were there before.
  while read -r path; do
    [ -e "$path" ] && ! grep -qxF "$path" "$work/existing-before" && echo "$path"
  done <"$work/listed" >"$work/left"
  [ -s "$work/left" ] && fail "left after dpkg -r: $(cat "$work/left")"
  # Nothing else bearing its name appeared (dpkg's own records, caches).
  diff "$work/named-before" <(named) >"$work/named-diff" \
    || fail "the system's files named after the game changed: $(cat "$work/named-diff")"
  # The menu's cache of which programs open which pictures no longer names it.
  if grep -qs "$(basename "$(grep '\.desktop$' "$work/listed" | head -n 1)")" /usr/share/applications/mimeinfo.cache; then
    fail "/usr/share/applications/mimeinfo.cache still names the game"
  fi
  # The player's own files stay.
  [ -f "$player/home/.config/tessivo2/tessivo2.ini" ] || fail "the player's settings went with the package"
fi

echo "Package check took $((SECONDS - started)) s"
[ $failures -eq 0 ] && echo "Package check passed: $(basename "$deb"), $(grep -c . "$work/listed") paths installed and removed."
exit $((failures > 0))
