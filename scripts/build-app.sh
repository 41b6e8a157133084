#!/usr/bin/env bash
# Installs what is missing and builds the workbench into build/app (the program is build/app/bin/zorvel).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/app -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORVEL_BUILD_TESTS=OFF >/dev/null
cmake --build build/app -j "$(nproc)"
