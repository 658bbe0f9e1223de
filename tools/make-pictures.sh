#!/usr/bin/env bash
# Remakes the sample pictures in pictures/: builds tools/picture_generator
# into build/ (only that target) and runs it. The drawing is deterministic,
# so the same sources give the same pictures.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh

tessivo_install_packages "${TESSIVO_PACKAGES[@]}"
tessivo_configure build -DTESSIVO_TOOLS=ON
cmake --build build --target picture_generator --parallel "$(nproc)"
build/tools/picture_generator/picture_generator pictures
