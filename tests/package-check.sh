#!/usr/bin/env bash
# Makes the Debian package from a built tree and checks it the way a player's
# machine meets it:
#   - cpack makes tessivo2_<version>_amd64.deb, holding exactly the files that
#     `cmake --install` installs (under /usr), but for the program, which is
#     in /usr/games as Debian keeps its games; the program stripped, the
#     manual page and change log compressed as Debian wants, the dependencies
#     on what the program links and loads;
#   - lintian, pedantic and with its informational tags, finds nothing in it:
#     no hardening flag missing, and no override of its tags in the package;
#   - installed with dpkg, the game's first start as an ordinary player from
#     its desktop entry, in German, on a virtual X server, opens a sample
#     picture and reads the German translation, and ends as a logout ends it
#     (SIGTERM), saving its settings;
#   - removed with dpkg -r, nothing of it is left but the player's own files.
# The machine's packages are left as they were: a tessivo2 package installed
# before is saved first (with dpkg-repack) and installed again afterwards,
# whatever way the check ends; a package manager busy with something else is
# waited for.
# Installing needs root and dpkg; without them only the first two parts run,
# and the test reports itself skipped (77) if they pass.
#   tests/package-check.sh CMAKE BUILD_DIR
# With TESSIVO_PACKAGE_SCREENSHOT=FILE.png the installed game's window is
# photographed there; TESSIVO_DPKG_WAIT is how long a busy package manager
# is waited for, in seconds (120).
set -uo pipefail
set -uo pipefail
cmake=$1
build=$(realpath "$2")
cpack=$(dirname "$cmake")/cpack
here=$(cd "$(dirname "$0")" && pwd)
package=tessivo2
program=/usr/games/tessivo2
pictures=/usr/share/tessivo2/pictures
translation=/usr/share/tessivo2/translations/tessivo2_de.qm
# What a check cut short (killed) leaves for the next one: the note of the
# package it installed, and the player's package it saved.
installed_note=/run/tessivo2-package-check.installed
saved_folder=/var/cache/tessivo2-package-check
dpkg_wait=${TESSIVO_DPKG_WAIT:-120}

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
skip() { echo "SKIPPED: $*"; exit 77; }
started=$SECONDS

for tool in dpkg dpkg-deb dpkg-shlibdeps file lintian; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (tools/setup.sh installs it)"
done

work=$(mktemp -d)
installed_here=0
previous=
xvfb=
# --- The package manager -------------------------------------------------
# lock_holders FILE: "PID (NAME)" of each process holding a lock on FILE,
# as dpkg and apt take it (fcntl) or as flock(1) does, read from the
# kernel's own list of locks.
lock_holders() {
  local dev
  dev=$(stat -c %d "$1" 2>/dev/null) || return 0
  local id
  id=$(printf '%02x:%02x:%s' $(((dev >> 8) & 0xfff)) $(((dev & 0xff) | ((dev >> 12) & 0xfff00))) "$(stat -c %i "$1")")
  awk -v id="$id" '$2 != "->" && $6 == id { print $5 }' /proc/locks | sort -u | while read -r pid; do
    echo "$pid ($(cat "/proc/$pid/comm" 2>/dev/null || echo '?'))"
  done
}
# wait_for_package_manager: returns once neither dpkg's lock nor that of
# its front ends (apt) is held, saying so while it waits; fails after
# $dpkg_wait seconds.
wait_for_package_manager() {
  local holders since=$SECONDS busy=0
  while holders=$(lock_holders /var/lib/dpkg/lock-frontend; lock_holders /var/lib/dpkg/lock) && [ -n "$holders" ]; do
    if [ $busy = 0 ]; then
      echo "The package manager is busy (its lock is held by $(echo $holders)): waiting, $dpkg_wait s at most"
      busy=1
    fi
    if [ $((SECONDS - since)) -ge "$dpkg_wait" ]; then
      echo "The package manager was still busy after $((SECONDS - since)) s"
      return 1
    fi
    sleep 1
  done
  [ $busy = 0 ] || echo "The package manager is free after $((SECONDS - since)) s"
  return 0
}
# dpkg_run ARGS...: dpkg once the package manager is free. A lock taken
# between the look and dpkg's own start is waited out again.
dpkg_run() {
  local attempt
  for attempt in 1 2 3 4 5; do
    wait_for_package_manager || return 1
    dpkg "$@" >"$work/dpkg.log" 2>&1 && return 0
    grep -q 'lock' "$work/dpkg.log" || break
  done
  cat "$work/dpkg.log"
  return 1
}
package_state() { dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null; }
# What identifies the package installed now, and that of a package file:
# its version and the checksums of its files.
installed_identity() {
  echo "$(dpkg-query -W -f='${Version}' "$package" 2>/dev/null) $(md5sum <"/var/lib/dpkg/info/$package.md5sums" 2>/dev/null)"
}
package_identity() {
  echo "$(dpkg-deb -f "$1" Version) $(dpkg-deb --ctrl-tarfile "$1" | tar -xO ./md5sums | md5sum)"
}

# Puts the machine back as it was: the package installed here removed, the
# player's own installed again. The saved copy goes only once it is back.
restore() {
  if [ $installed_here = 1 ]; then
    if dpkg_run -r "$package"; then
      installed_here=0
      rm -f "$installed_note"
    else
      fail "dpkg -r $package"
    fi
  fi
  [ $installed_here = 1 ] || rm -f "$installed_note"
  if [ -n "$previous" ]; then
    local again=" again"
    if [ "$(package_state)" = installed ]; then
      again=", as it was"
    elif ! dpkg_run -i "$previous"; then
      fail "the $package package that was installed before could not be installed again: it is kept in $previous"
      return
    fi
    local version
    version=$(dpkg-query -W -f='${Version}' "$package" 2>/dev/null)
    if [ "$version" = "$(dpkg-deb -f "$previous" Version)" ]; then
      echo "The $package package installed before the check is installed$again ($version)"
      rm -f "$previous"
      rmdir "$saved_folder" 2>/dev/null
      previous=
    else
      fail "$package $version is installed, not the $(dpkg-deb -f "$previous" Version) that was: it is kept in $previous"
    fi
  fi
}
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  restore
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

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
# the program in /usr/games: whatever an install rule adds (translations,
# say) arrives in it by itself. (The component named, so that no record of
# this scratch install lands in the build's install_manifest.txt.)
"$cmake" --install "$build" --prefix "$work/prefix" --component Unspecified >"$work/install.log" 2>&1 \
  || { cat "$work/install.log"; fail "cmake --install"; }
diff <(cd "$work/prefix" && find . ! -type d -printf '/usr/%P\n' | sed "s|^/usr/bin/$package\$|$program|" | LC_ALL=C sort) \
     <(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./|/|' | LC_ALL=C sort) \
  || fail "the package's files differ from what cmake --install installs (< installed, > package)"

# Ownership and modes: root's, executables 755 and the rest 644.
dpkg-deb -c "$deb" | awk '$2 != "root/root" { print "owner " $2 ": " $6 }
  $1 ~ /^-/ && $6 !~ /^\.\/usr\/games\// && $1 != "-rw-r--r--" { print "mode " $1 ": " $6 }
  $1 ~ /^-/ && $6 ~ /^\.\/usr\/games\// && $1 != "-rwxr-xr-x" { print "mode " $1 ": " $6 }
  $1 ~ /^d/ && $1 != "drwxr-xr-x" { print "mode " $1 ": " $6 }' >"$work/modes"
[ -s "$work/modes" ] && fail "files with odd owners or modes: $(cat "$work/modes")"

mkdir -p "$work/unpacked"
dpkg-deb -x "$deb" "$work/unpacked"
root=$work/unpacked
# The program in the package is stripped: no symbol table, no debug sections.
if [ -f "$root$program" ]; then
  description=$(file -b "$root$program")
  case $description in
    *ELF*", stripped"*) ;;
    *) fail "$program is not a stripped program: $description" ;;
  esac
else
  fail "no $program in the package"
fi
[ -d "$root/usr/bin" ] && fail "the package has a /usr/bin: $(ls "$root/usr/bin")"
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
# The manual page names the paths as the package has them.
man=$root/usr/share/man/man6/tessivo2.6.gz
if [ -f "$man" ]; then
  page=$(zcat "$man")
  grep -qF "$program" <<<"$page" || fail "the manual page does not name $program"
  grep -qF /usr/local <<<"$page" && fail "the manual page names /usr/local, where the package installs nothing"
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
[ "$(field Recommends)" = "qt6-wayland, qt6-translations-l10n" ] \
  || fail "Recommends is '$(field Recommends)', not qt6-wayland, qt6-translations-l10n"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"

# --- lintian -------------------------------------------------------------
# Pedantic, with the informational and experimental tags: nothing is to be
# found. The hardening tags (a program built without Debian's flags) are
# named apart, and the package hides none of lintian's findings from it.
lintian --pedantic --display-info --display-experimental --info --show-overrides "$deb" >"$work/lintian.log" 2>&1
grep -v '^running with root privileges' "$work/lintian.log" >"$work/lintian.tags"
echo "lintian --pedantic -I -E: $(grep -cE '^[EWIPXO]: ' "$work/lintian.tags") tag(s)"
sed 's/^/  /' "$work/lintian.tags"
grep -qE '^[EWIPX]: ' "$work/lintian.tags" && fail "lintian finds something in the package"
grep -qE '^[EWIPX]: .* hardening-' "$work/lintian.tags" \
  && fail "the program is built without Debian's hardening flags (configure the build with TESSIVO_DEBIAN_FLAGS=ON, on a Debian system)"
if [ -d "$root/usr/share/lintian" ] || grep -q '^O: ' "$work/lintian.tags"; then
  fail "the package overrides lintian: $(find "$root/usr/share/lintian" -type f 2>/dev/null) $(grep '^O: ' "$work/lintian.tags")"
fi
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

# The package may be installed already: a player's copy, saved here and
# installed again at the end, or the one a check that was killed left,
# which is removed. A copy saved by such a check is installed again at the
# end too.
saved=$(ls "$saved_folder"/*.deb 2>/dev/null | head -n 1)
[ -n "$saved" ] && { previous=$saved; echo "A check cut short saved $(basename "$saved"): it is installed again at the end"; }
state=$(package_state)
case $state in
  '' | not-installed) ;;
  installed)
    if [ -f "$installed_note" ] && [ "$(cat "$installed_note")" = "$(installed_identity)" ]; then
      echo "$package $(dpkg-query -W -f='${Version}' "$package") was left by a check that was cut short: removing it"
      installed_here=1
    elif [ -n "$previous" ]; then
      previous=
      [ $failures -eq 0 ] || exit 1
      skip "$package is installed, and $saved was saved by an earlier check: both are left alone"
    else
      command -v dpkg-repack >/dev/null || { [ $failures -eq 0 ] || exit 1
        skip "$package $(dpkg-query -W -f='${Version}' "$package") is installed and dpkg-repack is not, to save it: the package is left alone (tools/setup.sh installs dpkg-repack)"; }
      mkdir -p "$saved_folder"
      if ! (cd "$saved_folder" && dpkg-repack "$package") >"$work/repack.log" 2>&1; then
        cat "$work/repack.log"
        rm -f "$saved_folder"/*.deb
        rmdir "$saved_folder" 2>/dev/null
        fail "dpkg-repack could not save the installed $package: left alone"
        exit 1
      fi
      previous=$(ls "$saved_folder"/*.deb | head -n 1)
      echo "$package $(dpkg-query -W -f='${Version}' "$package") is installed: saved as $previous, installed again at the end"
    fi
    # The checks start from a machine without it.
    dpkg_run -r "$package" || { fail "dpkg -r of the installed $package"; exit 1; }
    installed_here=0
    rm -f "$installed_note"
    ;;
  *)
    previous=
    [ $failures -eq 0 ] || exit 1
    skip "$package is in the state '$state' (dpkg -l $package): the package is left alone"
    ;;
esac

# What bears the package's name on the system before, to compare after.
system_dirs=(/usr /etc /var/lib /opt)
named() { find "${system_dirs[@]}" -xdev -iname "*tessivo*" -print 2>/dev/null | LC_ALL=C sort; }
named >"$work/named-before"
dpkg-deb --fsys-tarfile "$deb" | tar -t | sed 's|^\./|/|; s|/$||' | grep -v '^$' | LC_ALL=C sort -u >"$work/paths"
while read -r path; do [ -e "$path" ] && echo "$path"; done <"$work/paths" >"$work/existing-before"

# Noted before, so that a check killed at any point from here on leaves its
# package known as its own.
package_identity "$deb" >"$installed_note"
if ! dpkg_run -i "$deb"; then
  fail "dpkg -i (are the packages it depends on installed? tools/setup.sh installs them)"
  [ "$(package_state)" = not-installed ] || installed_here=1
  exit 1
fi
installed_here=1
[ "$(installed_identity)" = "$(cat "$installed_note")" ] || fail "the installed $package is not the one of $deb"
dpkg -L "$package" | LC_ALL=C sort >"$work/listed"

# The first start of the installed game, as an ordinary player with a home of
# their own and nothing to open, asking for German, from the menu: as the
# desktop entry says, found on Debian's PATH for players. It opens a sample
# picture, and keeps it in the settings it writes when the session ends.
entry=$(grep '\.desktop$' "$work/listed" | grep /usr/share/applications/ | head -n 1)
command_line=$(sed -n 's/^Exec=//p' "$entry" 2>/dev/null | sed 's/ *%[fFuU]//g')
read -r -a launch <<<"$command_line"
[ ${#launch[@]} -gt 0 ] || fail "no Exec line in the desktop entry $entry"
player_path=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games
[ "$(PATH=$player_path command -v "${launch[0]:-}")" = "$program" ] \
  || fail "the desktop entry's '${launch[0]:-}' is not $program on the PATH ($player_path)"
try=$(sed -n 's/^TryExec=//p' "$entry")
[ -z "$try" ] || [ "$(PATH=$player_path command -v "$try")" = "$program" ] || fail "TryExec=$try is not $program"
player=$work/player
mkdir -p "$player/home" "$player/run"
chmod 755 "$work"
chown -R nobody:nogroup "$player"
chmod 700 "$player/run"
source "$here/../tools/virtual-display.sh"
if [ ${#launch[@]} -eq 0 ]; then
  :
elif ! tessivo_start_xvfb "$work"; then
  fail "Xvfb did not start"
else
  xvfb=$TESSIVO_XVFB_PID
  watch=(strace -f -qq -e trace=open,openat -o "$work/strace.log")
  (cd "$player/home" && exec "${watch[@]}" setpriv --reuid=nobody --regid=nogroup --clear-groups \
     env -i HOME="$player/home" XDG_RUNTIME_DIR="$player/run" DISPLAY="$DISPLAY" PATH="$player_path" \
     LANG=C.UTF-8 LANGUAGE=de "${launch[@]}" 2>"$work/game.log") &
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
    [ "$(readlink "/proc/$game/exe")" = "$program" ] || fail "the game runs $(readlink "/proc/$game/exe"), not $program"
    if [ -n "${TESSIVO_PACKAGE_SCREENSHOT:-}" ]; then
      sleep 1
      import -window root "$TESSIVO_PACKAGE_SCREENSHOT" || fail "no screenshot in $TESSIVO_PACKAGE_SCREENSHOT"
    fi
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
      grep -E "open(at)?\(.*\"$translation\", O_RDONLY.*= [0-9]+$" "$work/strace.log" >/dev/null \
        || fail "the game did not open $translation with LANGUAGE=de"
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
if ! dpkg_run -r "$package"; then
  fail "dpkg -r $package"
else
  installed_here=0
  rm -f "$installed_note"
  [ "$(package_state)" = not-installed ] || [ -z "$(dpkg-query -W "$package" 2>/dev/null)" ] \
    || fail "dpkg still knows $package after dpkg -r"
  # Every path of the package is gone, but for folders that were there before.
  while read -r path; do
    [ -e "$path" ] && ! grep -qxF "$path" "$work/existing-before" && echo "$path"
  done <"$work/listed" >"$work/left"
  [ -s "$work/left" ] && fail "left after dpkg -r: $(cat "$work/left")"
  # Nothing else bearing its name appeared (dpkg's own records, caches).
  diff "$work/named-before" <(named) >"$work/named-diff" \
    || fail "the system's files named after the game changed: $(cat "$work/named-diff")"
  # The menu's cache of which programs open which pictures no longer names it.
  if grep -qs "$(basename "$entry")" /usr/share/applications/mimeinfo.cache; then
    fail "/usr/share/applications/mimeinfo.cache still names the game"
  fi
  # The player's own files stay.
  [ -f "$player/home/.config/tessivo2/tessivo2.ini" ] || fail "the player's settings went with the package"
fi
# The player's package back before the verdict, so that its failures count.
restore

echo "Package check took $((SECONDS - started)) s"
[ $failures -eq 0 ] && echo "Package check passed: $(basename "$deb"), $(grep -c . "$work/listed") paths installed and removed."
exit $((failures > 0))
