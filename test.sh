#!/usr/bin/env bash
# The one test command: installs what is missing, builds into build/ and runs
# every test. Exits non-zero when anything fails.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

tessivo_install_packages "${TESSIVO_PACKAGES[@]}"
tessivo_build build

status=0
(cd build && ctest --output-on-failure --timeout 300 -j "$(nproc)") || status=1
exit $status
