#!/usr/bin/env bash
# Installs what is missing, builds the workbench and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
build=build/app
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORVEL_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"
# Offer the demonstration model in the program's databases folder, without replacing a copy the
# user already has.
databases="${ZORVEL_HOME:-$HOME/.local/share/ZorvelTIMES}/Zorvel_Databases"
mkdir -p "$databases"
[ -e "$databases/DemoModel.mdb" ] || cp "$build/bin/DemoModel.mdb" "$databases/"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a "$build/bin/zorvel"
fi
exec "$build/bin/zorvel"
