#!/usr/bin/env bash
# A long input storm against the real main window, under the sanitizers:
#   tools/storm.sh [events] [seeds...]
# ./test.sh runs a short one (400 events); this runs as many as asked for each seed.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
tessivo_install_packages "${TESSIVO_PACKAGES[@]}"
tessivo_build build-asan -DTESSIVO_SANITIZE=ON -DTESSIVO_TOOLS=OFF >/dev/null

events=${1:-20000}
shift || true
seeds=("$@")
[ ${#seeds[@]} -eq 0 ] && seeds=(1 2 3)
export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
status=0
for seed in "${seeds[@]}"; do
  TESSIVO_STORM_SEED=$seed TESSIVO_STORM_EVENTS=$events build-asan/tests/test_input_storm \
    | grep -E '^(QINFO|FAIL|   Loc)' || status=1
done
exit $status
