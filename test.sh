#!/usr/bin/env bash
# The one test command: installs what is missing, builds and runs every test
# three ways, and exits non-zero when anything fails:
#   build/        the tests as the program is built, and its Debian package;
#   build-asan/   the same tests under AddressSanitizer and
#                 UndefinedBehaviorSanitizer, with leak checking;
#   build-fuzz/   each fuzz target briefly over its seed corpus (fuzz/run).
# TESSIVO_QUICK=1 skips the last two.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

quick=${TESSIVO_QUICK:-0}
# How long each part took, said at the end.
times=()
mark=$SECONDS
took() { times+=("$1 $((SECONDS - mark)) s"); mark=$SECONDS; }
# clang and its runtimes serve the fuzz pass alone.
if [ "$quick" = 1 ]; then
  tessivo_install_packages "${TESSIVO_PACKAGES[@]}"
else
  tessivo_install_packages "${TESSIVO_PACKAGES[@]}" "${TESSIVO_FUZZ_PACKAGES[@]}"
fi
took "packages"
# The same build play.sh makes (tools/setup.sh configures build/ alike for
# both), so a game played first is not compiled again.
tessivo_build build
took "build"

status=0
jobs=$(nproc)
# The code keeps the style of the committed .clang-format.
echo "== The code's format"
find src tests bench fuzz tools \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format --dry-run -Werror || status=1
took "format"
(cd build && ctest --output-on-failure --timeout 300 -j "$jobs") || status=1
took "tests"

if [ "$quick" != 1 ]; then
  echo "== The tests again under AddressSanitizer and UndefinedBehaviorSanitizer"
  tessivo_build build-asan -DTESSIVO_SANITIZE=ON -DTESSIVO_TOOLS=OFF >/dev/null
  took "sanitizer build"
  # Memory that system libraries keep until exit is not ours to free. On
  # Wayland the game draws into shared memory; without GL buffers Mesa's
  # driver stays out of the process, whose memory the leak checker could no
  # longer name once Mesa has unloaded it. Qt 6.8 asks the desktop portal for
  # its settings as the program starts and keeps the call's watcher until a
  # reply that never comes without a session bus, as here: the tests leave
  # the portal out.
  (cd build-asan && \
    QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none QT_NO_XDG_DESKTOP_PORTAL=1 \
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
    LSAN_OPTIONS="suppressions=$PWD/../tools/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --output-on-failure --timeout 600 -j "$jobs" -E 'install_check|package_check|play_check') || status=1
  took "sanitizer tests"

  echo "== Fuzz targets, briefly"
  fuzz/run "${TESSIVO_FUZZ_SECONDS:-10}" || status=1
  took "fuzzing (build and runs)"
fi
echo "== test.sh on $(nproc) cores, $SECONDS s in all: $(IFS=,; echo "${times[*]}" | sed 's/,/, /g')"
exit $status
