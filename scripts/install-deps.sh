#!/usr/bin/env bash
# Installs with apt-get only the packages this machine lacks; harmless when all are present. Then
# checks that every command run.sh, test.sh and the scripts call is on the PATH, naming each one
# missing with its package, and fails if any is.
#   scripts/install-deps.sh [--check]   (--check: the check alone, nothing installed)
set -euo pipefail

packages=(
  clang libclang-rt-dev g++ cmake ninja-build ccache pkg-config lld
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgl-dev
  libsqlite3-dev sqlite3
  libxlsxwriter-dev libzip-dev libreoffice-calc-nogui poppler-utils
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool imagemagick openbox
)

# The commands the scripts call, as they call them, each with the package that brings it: the
# build (cmake, ninja, clang, lld, ccache), the tests (sqlite3, soffice, pdfinfo), a start without
# a desktop (xvfb-run, which needs Xvfb and xauth) and the screenshot script (the window manager,
# xdotool and ImageMagick's import and convert).
commands=(
  cmake:cmake ctest:cmake ninja:ninja-build clang:clang clang++:clang ld.lld:lld ccache:ccache
  pkg-config:pkg-config sqlite3:sqlite3 soffice:libreoffice-calc-nogui pdfinfo:poppler-utils
  xvfb-run:xvfb Xvfb:xvfb xauth:xauth openbox:openbox xdotool:xdotool /usr/bin/import:imagemagick
  /usr/bin/convert:imagemagick
)

check_commands() {
  local absent=()
  for entry in "${commands[@]}"; do
    command -v "${entry%%:*}" >/dev/null || absent+=("${entry%%:*} (package ${entry#*:})")
  done
  [ ${#absent[@]} -eq 0 ] && return 0
  echo "install-deps.sh: not on the PATH: ${absent[*]}" >&2
  return 1
}

if [ "${1:-}" = --check ]; then
  check_commands
  exit
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
check_commands
