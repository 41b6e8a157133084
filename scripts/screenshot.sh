#!/usr/bin/env bash
# Starts the workbench on a virtual screen, waits until its main window shows and saves a picture
# of the screen, so that anyone can see what a modeller sees.
#   scripts/screenshot.sh [--grid] OUT.png [DATABASE]
# With DATABASE the picture shows it open: the script opens it as a user would, through File, Open
# (Ctrl+O), typing its path into the file dialog, and closes the messages the first opening of a
# database shows.
# With --grid the picture is of the developer's grid view (tools/gridview) instead: the sheet grid
# bound to DATABASE's time-series rows (the demonstration model when none is given).
set -euo pipefail
grid=0
arguments=()
for argument in "$@"; do
  if [ "$argument" = "--grid" ]; then grid=1; else arguments+=("$argument"); fi
done
set -- "${arguments[@]+"${arguments[@]}"}"
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: $0 [--grid] OUT.png [DATABASE]" >&2
  exit 2
fi
out="$(realpath -m "$1")"
database="${2:+$(realpath -m "$2")}"
cd "$(dirname "$0")/.."
scripts/build-app.sh
if [ -n "$database" ] && [ ! -f "$database" ]; then
  echo "No such database: $database" >&2
  exit 1
fi
export ZORVEL_SCREENSHOT_OUT="$out" ZORVEL_SCREENSHOT_DATABASE="$database"
if [ "$grid" = 1 ]; then
  export ZORVEL_SCREENSHOT_DATABASE="${database:-$PWD/build/app/bin/DemoModel.mdb}"
  xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    set -euo pipefail
    openbox >/dev/null 2>&1 &
    manager=$!
    build/app/tools/gridview/gridview "$ZORVEL_SCREENSHOT_DATABASE" >/dev/null &
    program=$!
    trap "kill $program $manager 2>/dev/null || true" EXIT
    if ! timeout 60 xdotool search --sync --onlyvisible --name "^gridview" >/dev/null; then
      echo "The grid view did not show within a minute." >&2
      exit 1
    fi
    sleep 1
    xwd -root -silent | /usr/bin/convert xwd:- "png:$ZORVEL_SCREENSHOT_OUT"
  '
  echo "Saved $out"
  exit 0
fi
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
  if [ -n "$ZORVEL_SCREENSHOT_DATABASE" ]; then
    home=$(xdotool search --onlyvisible --name "Energy Modelling" | head -n 1)
    xdotool windowactivate --sync "$home"
    xdotool key --clearmodifiers ctrl+o
    if ! timeout 20 xdotool search --sync --onlyvisible --name "^Open Database$" >/dev/null; then
      echo "File, Open showed no dialog." >&2
      exit 1
    fi
    sleep 0.5
    xdotool type --delay 5 "$ZORVEL_SCREENSHOT_DATABASE"
    xdotool key Return
    # Messages of the opening (the database status the first time) come up over the main window;
    # each is answered with Enter until the caption names the database and the window is active.
    deadline=$((SECONDS + 60))
    while ! xdotool search --onlyvisible --name " - ZORVEL-[A-Z]* Energy Modelling" >/dev/null ||
      [ "$(xdotool getactivewindow 2>/dev/null)" != "$home" ]; do
      if [ $SECONDS -ge $deadline ]; then
        echo "The database did not open within a minute." >&2
        exit 1
      fi
      sleep 1
      [ "$(xdotool getactivewindow 2>/dev/null)" != "$home" ] && xdotool key Return
    done
  fi
  sleep 1
  xwd -root -silent | /usr/bin/convert xwd:- "png:$ZORVEL_SCREENSHOT_OUT"
'
echo "Saved $out"
