#!/usr/bin/env bash
# Starts the workbench on a virtual screen, waits until its main window shows and saves a picture
# of the screen, so that anyone can see what a modeller sees.
#   scripts/screenshot.sh OUT.png [DATABASE]
# DATABASE is to be opened through File, Open with simulated key presses; the main window has no
# File menu yet, so for now the picture shows the main window with no database open.
set -euo pipefail
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: $0 OUT.png [DATABASE]" >&2
  exit 2
fi
out="$(realpath -m "$1")"
database="${2:+$(realpath -m "$2")}"
cd "$(dirname "$0")/.."
scripts/build-app.sh
if [ -n "$database" ]; then
  [ -f "$database" ] || { echo "No such database: $database" >&2; exit 1; }
  echo "Note: opening $database through File, Open waits for the File menu; the picture shows the main window." >&2
fi
export ZORVEL_SCREENSHOT_OUT="$out"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  set -euo pipefail
  # A window manager draws the title bars, so that the captions show.
  openbox >/dev/null 2>&1 &
  manager=$!
  build/app/bin/zorvel &
  program=$!
  trap "kill $program $manager 2>/dev/null || true" EXIT
  # The splash shows for four seconds before the main window.
  if ! timeout 60 xdotool search --sync --onlyvisible --name "Energy Modelling" >/dev/null; then
    echo "The main window did not show within a minute." >&2
    exit 1
  fi
  sleep 1
  xwd -root -silent | /usr/bin/convert xwd:- "png:$ZORVEL_SCREENSHOT_OUT"
'
echo "Saved $out"
