#!/bin/sh
# no_display.sh PROGRAM [ARGUMENT...]: the program, started once with no display named and once with
# a display that no server serves, must say "no display: set DISPLAY or run under xvfb-run" and end
# with status 1 (not Qt's abort with a core dump).
for display in "" ":99999"; do
  out=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" "$@" 2>&1 </dev/null)
  code=$?
  echo "DISPLAY='$display': status $code: $out"
  [ "$code" -eq 1 ] || exit 1
  echo "$out" | grep -q "no display: set DISPLAY or run under xvfb-run" || exit 1
done
