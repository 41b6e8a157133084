#!/usr/bin/env bash
# Starts the workbench on a virtual screen, waits until its main window shows and saves a picture
# of the screen, so that anyone can see what a modeller sees.
#   scripts/screenshot.sh OUT.png [DATABASE] [--keys "SEQ"] [--grid] [--form NAME [--form-arg TEXT]]
#                         [--data-page [--tab CAPTION] [--items NAME,...] [--regions-filter]]
#                         [--grid-popup | --functions-menu]
# Options may stand before or after OUT.png and DATABASE.
# With DATABASE the picture shows it open: the script opens it as a user would, through File, Open
# (Ctrl+O), typing its path into the file dialog, and closes the messages the first opening of a
# database shows.
# With --keys the script then acts as a user before the picture is taken. SEQ is a list of steps
# separated by blanks, done in order: a key as xdotool names it ("alt+h", "Down", "Return",
# "ctrl+shift+Tab"), "wait:<seconds>" to let the program catch up, "click:<x>,<y>" for a click of
# the left button at that point of the screen, "dblclick:<x>,<y>" for a double-click there,
# "rightclick:<x>,<y>" for a click of the right button, "type:<text>" to type a word, or
# "dblclickrow:<x>,<top>,<bottom>" for a double-click in the middle of the selected row of a list,
# the first row that shows the blue of a selection where the column x crosses it between the
# heights top and bottom (a list selects the row whose name is typed into it, with Up and Down).
# With --grid the picture is of the developer's grid view (tools/gridview) in place of the main
# window: the data grid bound to DATABASE's time-series rows, or to the demonstration model's.
# With --form NAME the picture is of one dialog in place of the main window: the developer's form
# view (tools/formview) opens DATABASE, or the demonstration model, and shows the dialog of that form
# name filled as its first caller fills it (--form-arg gives the filler its argument, such as a
# case name; "build/app/tools/formview/formview --list" names the dialogs). --keys then act on it.
# With --data-page (DATABASE needed) the picture is of the data page: after the opening the script
# chooses View, "&Browse Data" (Ctrl+B), which opens the process tab, and enlarges the window so
# that every tab shows. --tab CAPTION then chooses the tab of that caption through the View menu
# (the tabs are read from DATABASE before the program opens it), and --items NAME,... selects
# those items in the tab's list, in every region they stand in, and nothing else: from the list's
# last row the first name is typed (the list finds its row) and taken alone with Down and Up, each
# further name is typed and added with Space, and the rows of a name in its other regions, which
# follow its first, are added with Ctrl+Down and Space (the first name must not stand alone in the
# list's last row).
# --regions-filter then clicks the page's "Regions Filter..." button, so that the picture shows the
# regions picker over the data page.
# --grid-popup and --functions-menu (DATABASE the demonstration model) show the data page in Edit
# Data: the script marks POLICY editable (a double-click on its row of the selected scenarios, which
# it finds by the name),
# opens View, "&Edit Data" (Ctrl+E) on the process tab with PPCOAL selected and goes to the last
# value cell of PPCOAL's POLICY row in the time-series grid; --grid-popup then right-clicks that
# cell, so that the picture shows the grid popup, and --functions-menu opens the Functions menu
# (Alt+U).
set -euo pipefail
set -f  # the steps are split at blanks, never expanded as file patterns
usage() {
  echo "usage: $0 OUT.png [DATABASE] [--keys \"SEQ\"] [--grid] [--form NAME [--form-arg TEXT]]" \
    "[--data-page [--tab CAPTION] [--items NAME,...] [--regions-filter]] [--grid-popup | --functions-menu]" >&2
  exit 2
}
keys=""
grid=""
datapage=""
tab=""
items=""
regionsfilter=""
editdata=""
form=""
formarg=""
positional=()
while [ $# -gt 0 ]; do
  case "$1" in
    --keys)
      [ $# -ge 2 ] || usage
      keys="$2"
      shift 2
      ;;
    --keys=*)
      keys="${1#--keys=}"
      shift
      ;;
    --grid)
      grid=1
      shift
      ;;
    --data-page)
      datapage=1
      shift
      ;;
    --regions-filter)
      regionsfilter=1
      shift
      ;;
    --grid-popup | --functions-menu)
      [ -z "$editdata" ] || usage
      editdata="${1#--}"
      shift
      ;;
    --form | --form-arg)
      [ $# -ge 2 ] || usage
      [ "$1" = --form ] && form="$2" || formarg="$2"
      shift 2
      ;;
    --tab | --items)
      [ $# -ge 2 ] || usage
      [ "$1" = --tab ] && tab="$2" || items="$2"
      shift 2
      ;;
    -*) usage ;;
    *)
      positional+=("$1")
      shift
      ;;
  esac
done
if [ ${#positional[@]} -lt 1 ] || [ ${#positional[@]} -gt 2 ]; then usage; fi
# Every step is checked before the program starts, so that a wrong one fails at once.
for step in $keys; do
  case "$step" in
    wait:*) [[ "${step#wait:}" =~ ^[0-9]+(\.[0-9]+)?$ ]] || { echo "Not a number of seconds: $step" >&2; exit 2; } ;;
    click:* | dblclick:* | rightclick:*)
      [[ "${step#*click:}" =~ ^[0-9]+,[0-9]+$ ]] || { echo "Not a point of the screen: $step" >&2; exit 2; } ;;
    dblclickrow:*)
      [[ "${step#dblclickrow:}" =~ ^[0-9]+,[0-9]+,[0-9]+$ ]] || { echo "Not a column and two heights: $step" >&2; exit 2; } ;;
  esac
done
out="$(realpath -m "${positional[0]}")"
database=""
[ ${#positional[@]} -eq 2 ] && database="$(realpath -m "${positional[1]}")"
cd "$(dirname "$0")/.."
scripts/build-app.sh
if [ -n "$database" ] && [ ! -f "$database" ]; then
  echo "No such database: $database" >&2
  exit 1
fi
{ [ -n "$grid" ] || [ -n "$form" ]; } && [ -z "$database" ] && database="$PWD/build/app/bin/DemoModel.mdb"
if [ -n "$form" ] && { [ -n "$grid" ] || [ -n "$datapage" ]; }; then
  echo "--form goes neither with --grid nor with --data-page." >&2
  exit 2
fi
if [ -n "$formarg" ] && [ -z "$form" ]; then
  echo "--form-arg goes with --form." >&2
  exit 2
fi
if [ -n "$form" ] && ! build/app/tools/formview/formview --list | grep -q "^$form "; then
  echo "formview knows no dialog $form; it knows:" >&2
  build/app/tools/formview/formview --list >&2
  exit 2
fi
if [ -z "$datapage" ] && { [ -n "$tab" ] || [ -n "$items" ] || [ -n "$regionsfilter" ]; }; then
  echo "--tab, --items and --regions-filter go with --data-page." >&2
  exit 2
fi
# Edit Data on PPCOAL of the process tab, with POLICY editable; the window stands at the screen's top
# left corner (below), so the scenario's row and the grid's cell have fixed places.
if [ -n "$editdata" ]; then
  [ -n "$database" ] || { echo "--$editdata needs the demonstration model as DATABASE." >&2; exit 2; }
  { [ -n "$datapage" ] || [ -n "$form" ] || [ -n "$grid" ]; } &&
    { echo "--$editdata goes with none of --data-page, --form and --grid." >&2; exit 2; }
  datapage=1
  items=PPCOAL
  # PPCOAL's POLICY row is the grid's first: its first cell, then End to its last value cell, which
  # then stands at the grid's right edge.
  cell="click:105,420 wait:0.5 End wait:0.5"
  if [ "$editdata" = grid-popup ]; then
    keys="$cell rightclick:1045,420 wait:1 $keys"
  else
    keys="$cell alt+u wait:2 $keys"
  fi
fi
# The data page's steps, worked out from the database before the program holds it.
if [ -n "$datapage" ]; then
  [ -n "$database" ] || { echo "--data-page needs a DATABASE." >&2; exit 2; }
  steps="ctrl+b wait:1"
  # POLICY is found by its name in the selected scenarios, whose first row is BASE's.
  [ -n "$editdata" ] && steps="click:660,144 wait:0.5 type:Policy Up Down wait:0.5 dblclickrow:660,130,370 wait:1 ctrl+e wait:1"
  if [ -n "$tab" ]; then
    special="''"
    if [ -n "$(sqlite3 "$database" "SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'tblSpecialTabs'")" ]; then
      special="(SELECT TabName FROM tblSpecialTabs s WHERE s.TabPosition = p.TabPosition)"
    fi
    mapfile -t captions < <(sqlite3 "$database" "SELECT COALESCE($special, (SELECT Plural FROM tblCOMPONENTS c
        WHERE c.TabPosition = p.TabPosition ORDER BY Component LIMIT 1)) FROM (SELECT DISTINCT TabPosition
        FROM tblCOMPONENTS WHERE TabPosition IS NOT NULL) p ORDER BY TabPosition")
    position=-1
    for i in "${!captions[@]}"; do [ "${captions[$i]}" = "$tab" ] && position=$i && break; done
    if [ "$position" -lt 0 ]; then
      echo "No tab is captioned $tab; the tabs: ${captions[*]}" >&2
      exit 2
    fi
    # From the foot of the View menu: "Re&fresh", "&Subset Parameters" unless the process tab offers
    # no clusters (a disabled entry is passed over), then the tabs' entries from the last one up.
    ups=$((1 + ${#captions[@]} - position))
    [ "$(sqlite3 "$database" "SELECT RequiresCluster FROM tblCOMPONENTS WHERE Component = 'T'")" != "-1" ] && ups=$((ups + 1))
    steps="$steps alt+v"
    for ((i = 0; i < ups; i++)); do steps="$steps Up"; done
    steps="$steps Return wait:1"
  fi
  if [ -n "$items" ]; then
    IFS=',' read -ra names <<<"$items"
    for name in "${names[@]}"; do
      # The list holds a row of the item in each region it stands in, one below the other.
      rows=$(sqlite3 "$database" "SELECT COUNT(*) FROM tblITEMS WHERE Item = '${name//\'/}' AND Region IN
        (SELECT Region FROM tblRegions WHERE Region <> '-')")
      # The list finds a row by its start, in any letter case, from the row below the current one;
      # a start of one letter typed twice ("PP") would step to the next row beginning with it, so
      # all but the first letter are typed in lower case.
      rest=${name:1}
      typed="${name:0:1}${rest,,}"
      if [ "$name" = "${names[0]}" ]; then
        steps="$steps End type:$typed wait:0.5 Down Up wait:0.5"
      else
        steps="$steps type:$typed wait:0.5 space wait:0.5"
      fi
      for ((i = 1; i < rows; i++)); do steps="$steps ctrl+Down space wait:0.3"; done
    done
    steps="$steps wait:1.5"
  fi
  # The window stands at the screen's top left corner (below), so the button has a fixed place.
  [ -n "$regionsfilter" ] && steps="$steps click:681,52 wait:3"
  keys="$steps $keys"
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The program remembers where its windows stood in the user's settings; it runs here on a store of
# its own, so that every window opens where it opens the first time and --keys clicks land alike
# on every run.
export XDG_CONFIG_HOME="$scratch/config"
# Opening a database writes to it (its status, an upgrade): the picture is taken of a copy, so
# that the file given stays as it was.
if [ -n "$database" ] && [ -z "$grid" ]; then
  cp "$database" "$scratch/"
  database="$scratch/$(basename "$database")"
fi
export ZORVEL_SCREENSHOT_OUT="$out" ZORVEL_SCREENSHOT_DATABASE="$database" ZORVEL_SCREENSHOT_KEYS="$keys"
export ZORVEL_SCREENSHOT_DATA_PAGE="$datapage"
export ZORVEL_SCREENSHOT_GRID="$grid" ZORVEL_SCREENSHOT_FORM="$form" ZORVEL_SCREENSHOT_FORM_ARG="$formarg"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  set -euo pipefail -f
  # A window manager draws the title bars, so that the captions show.
  openbox >/dev/null 2>&1 &
  manager=$!
  if [ -n "$ZORVEL_SCREENSHOT_GRID" ]; then
    build/app/tools/gridview/gridview "$ZORVEL_SCREENSHOT_DATABASE" >/dev/null &
    window="^gridview"
  elif [ -n "$ZORVEL_SCREENSHOT_FORM" ]; then
    # The dialog of the form view is its only window, whatever its caption.
    build/app/tools/formview/formview "$ZORVEL_SCREENSHOT_FORM" "$ZORVEL_SCREENSHOT_DATABASE" \
      ${ZORVEL_SCREENSHOT_FORM_ARG:+"$ZORVEL_SCREENSHOT_FORM_ARG"} 2>/dev/null &
    window=""
  else
    build/app/bin/zorvel &
    window="Energy Modelling"
  fi
  program=$!
  trap "kill $program $manager 2>/dev/null || true" EXIT
  # The splash shows for four seconds before the main window.
  find_window() {
    if [ -n "$window" ]; then xdotool search "$@" --onlyvisible --name "$window"; else xdotool search "$@" --onlyvisible --pid "$program"; fi
  }
  if ! timeout 60 bash -c "$(declare -f find_window); window=\"$window\" program=$program; find_window --sync" >/dev/null; then
    echo "The window did not show within a minute." >&2
    exit 1
  fi
  sleep 1
  home=$(find_window | head -n 1)
  if [ -n "$ZORVEL_SCREENSHOT_DATABASE" ] && [ -z "$ZORVEL_SCREENSHOT_GRID" ] && [ -z "$ZORVEL_SCREENSHOT_FORM" ]; then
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
  if [ -n "$ZORVEL_SCREENSHOT_DATA_PAGE" ]; then
    xdotool windowsize --sync "$home" 1100 760
    xdotool windowmove --sync "$home" 0 0
    sleep 0.5
  fi
  if [ -n "$ZORVEL_SCREENSHOT_KEYS" ]; then
    xdotool windowactivate --sync "$home"
    sleep 0.5
    for step in $ZORVEL_SCREENSHOT_KEYS; do
      case "$step" in
        wait:*) sleep "${step#wait:}" ;;
        click:* | dblclick:* | rightclick:*)
          point=${step#*click:}
          clicks=1
          button=1
          [ "${step%%:*}" = dblclick ] && clicks=2
          [ "${step%%:*}" = rightclick ] && button=3
          xdotool mousemove --sync "${point%,*}" "${point#*,}" click --repeat "$clicks" --delay 80 "$button"
          ;;
        type:*) xdotool type --delay 20 "${step#type:}" ;;
        dblclickrow:*)
          IFS=, read -r column top bottom <<<"${step#dblclickrow:}"
          # The heights where the column shows the blue of a selection (a gradient, crossed by the
          # row text), the first row of them.
          mapfile -t selected < <(/usr/bin/import -window root png:- | /usr/bin/convert png:- -crop "1x$((bottom - top))+$column+$top" \
            -depth 8 txt:- | awk -F "[(,):]" "NR > 1 && \$4 < 100 && \$5 > 100 && \$6 > 160 {print \$2}")
          if [ ${#selected[@]} -eq 0 ]; then
            echo "No selected row crosses column $column between heights $top and $bottom." >&2
            exit 1
          fi
          last=${selected[0]}
          for row in "${selected[@]}"; do [ "$row" -le $((last + 3)) ] && last=$row; done
          xdotool mousemove --sync "$column" $((top + (selected[0] + last) / 2)) click --repeat 2 --delay 80 1
          ;;
        *) xdotool key --clearmodifiers "$step" ;;
      esac
      sleep 0.3
    done
  fi
  sleep 1
  # The picture is the screen as it stands, title bars, menus and message boxes included, read by
  # import (ImageMagick). xwd -root would not do: Qt gives the windows of the program a colormap of
  # their own, and xwd, which then reads the windows one by one, shows a window that lies wholly
  # inside another (a message box over a dialog) black, though the screen holds it painted.
  /usr/bin/import -window root "png:$ZORVEL_SCREENSHOT_OUT"
'
echo "Saved $out"
