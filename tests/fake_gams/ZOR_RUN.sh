#!/bin/sh
# Stand-in for the GAMS side of a model run, used by the tests in place of GAMS. It is called as a
# run's relay calls the GAMS-side script and, like a GAMS run, writes into the current folder (the
# GAMS work folder) the listing, the quality log, the output file, the save file, the results file
# and, last, the end marker END_GAMS.
#
# Arguments: $1 GAMS source folder, $2 START, $3 run name (the stem of a stochastic run), $4 save
# folder, $5 save file, $6 restart file (empty for a single run), $7 STOCH or empty.
# Every call appends one line to ZOR_RUN.calls: the seven arguments as single-quoted shell words,
# so that empty ones show.
#
# The run control file $3.GEN must be in the current folder, and every file its $INCLUDE lines name
# (the keyword in any letter case) must exist exactly as named. The first one missing makes the run
# an error: "*** Error detected: missing run control file $3.GEN" or "... missing include <file>".
# Then fake_gams_check, beside this script, reads the included files as GAMS compiles them after the TIMES
# declarations (each symbol declared and written as its kind, each entry with as many labels as
# indexes, no empty or placeholder label, years at year indexes, and every label at an index of a
# set whose members the files give, such as PRC, COM, COM_GRP, ALL_TS, CUR, UC_N or REG, declared
# in that set before it is used, every label at an index of a set whose members TIMES fixes, such as
# LIM, BD, SIDE, TSLVL or IMPEXP, one of those, no entry twice in one statement, and no entry with two
# values in the files of one scenario); its first refusal makes the run an error, "*** Error detected:
# <file> line <n>: <what>", and the listing lists them all.
#
# Control files in the current folder; unlike the environment, they reach the run through
# terminals and new sessions:
#   FAKE_GAMS.$3.mode  the mode of this run alone (so that one run of a batch can fail), else
#   FAKE_GAMS.mode   the mode, else $FAKE_GAMS_MODE, else ok:
#     ok          END_GAMS "*** Status: Normal completion", results written, exit 0
#     badlines    as ok, and the results file ends with a line of an unknown name and a line with
#                 a wrong word count (before its closing line)
#     cut         as ok, but the results file is cut short: no closing line, and its last line
#                 without its line end and its last character
#     nozot       as ok but no results file, exit 1
#     nomarker    results written, no END_GAMS, exit 1
#     error       END_GAMS "*** Error detected: ...", BATCH.LOG, no results, exit 1
#     infeasible  END_GAMS "** Model status: INFEASIBLE **", BATCH.LOG, no results, exit 1
#     unbounded   END_GAMS "** Model status: UNBOUNDED **", BATCH.LOG, no results, exit 1
#   FAKE_GAMS.delay  seconds to sleep before anything is written, else $FAKE_GAMS_DELAY
#   FAKE_GAMS.zot    the results file to hand back
#
# Results file $3.ZOT: FAKE_GAMS.zot, else $1/fixtures/$3.ZOT, else a built-in file of one
# "OBJZ - <value>" line and one "REG_OBJ <region> <value>" line per region that the GEN's
# "$INCLUDE <scenario>+<region>.DD" lines name, TRADE aside. A stochastic run has no built-in file:
# without a supplied one it gets no result line. Whichever it is, the results file of a complete run
# ends with the closing line "*** END OF RESULTS". An older $3.ZOT is removed when the run starts.
# The results file and the marker are written under temporary names and moved into place, so a
# watcher never reads half a file; the marker comes last. Lines end with CR LF, as GAMS writes them.

set -f
cr=$(printf '\r')
q="'"
source_folder=$1 run=$3 save_file=$5 stoch=$7

# Appends the text to $call as one single-quoted shell word (no subshells: they are slow).
add_word() {
  rest=$1 out=
  while :; do
    case $rest in
      *"$q"*) out=$out${rest%%"$q"*}$q\\$q$q rest=${rest#*"$q"} ;;
      *) break ;;
    esac
  done
  call="$call${call:+ }$q$out$rest$q"
}

# One line with a CR LF end.
line() { printf '%s\r\n' "$1"; }

# Sets $value to the first line of a control file, trimmed, else to the fallback.
control() {
  value=$2
  if [ -f "$1" ]; then
    read -r value < "$1" || :
    value=${value%"$cr"}
  fi
}

call=
for argument in "$1" "$2" "$3" "$4" "$5" "$6" "$7"; do add_word "$argument"; done
printf '%s\n' "$call" >> ZOR_RUN.calls

control FAKE_GAMS.mode "${FAKE_GAMS_MODE:-}"
control "FAKE_GAMS.$run.mode" "$value"
mode=${value:-ok}
control FAKE_GAMS.delay "${FAKE_GAMS_DELAY:-}"
delay=$value
echo "ZOR_RUN.sh: run $run, mode $mode"
if [ -e "$run.ZOT" ]; then rm -f "$run.ZOT"; fi

problem=
case $mode in
  ok|badlines|cut|nozot|nomarker|error|infeasible|unbounded) ;;
  *) problem="unknown mode $mode" mode=error ;;
esac

regions=
if [ -z "$problem" ] && [ ! -f "$run.GEN" ]; then problem="missing run control file $run.GEN"; fi
if [ -z "$problem" ]; then
  while IFS= read -r text || [ -n "$text" ]; do
    text=${text%"$cr"}
    case $text in
      [\$][Ii][Nn][Cc][Ll][Uu][Dd][Ee][[:blank:]]*) ;;
      *) continue ;;
    esac
    name=${text#????????}
    name=${name#"${name%%[![:blank:]]*}"}
    name=${name%"${name##*[![:blank:]]}"}
    if [ ! -f "$name" ]; then
      problem="missing include $name"
      break
    fi
    case $name in
      *+*.[Dd][Dd])
        region=${name##*+} region=${region%.*}
        case " $regions TRADE " in
          *" $region "*) ;;
          *) regions="$regions${regions:+ }$region" ;;
        esac ;;
    esac
  done < "$run.GEN"
fi
violations=
case $0 in
  */*) check=${0%/*}/fake_gams_check ;;
  *) check=./fake_gams_check ;;
esac
if [ -z "$problem" ]; then
  if [ ! -x "$check" ]; then
    problem="missing the compile check $check"
  elif ! violations=$("$check" "$run.GEN"); then
    problem=$(printf '%s\n' "$violations" | head -n 1)
  fi
fi
if [ -n "$problem" ]; then
  mode=error
  echo "ZOR_RUN.sh: $problem" >&2
fi

if [ -n "$delay" ]; then sleep "$delay"; fi

{
  line "Listing of run $run (stand-in for GAMS)"
  line "Mode: $mode"
  if [ -n "$violations" ]; then printf '%s\n' "$violations" | while IFS= read -r text; do line "$text"; done; fi
} > "$run.LST"
line "Quality checks of run $run: nothing to report" > QA_CHECK.LOG
output=$run.OUT
if [ "$stoch" = STOCH ]; then output=$run-001.OUT; fi
line "Output of run $run" > "$output"
if [ -n "$save_file" ]; then line "Basis of run $run" > "$save_file"; fi

case $mode in
  ok|badlines|cut|nomarker)
    temporary=.fake_gams.$$.results
    if [ -f FAKE_GAMS.zot ]; then
      cp FAKE_GAMS.zot "$temporary"
    elif [ -f "$source_folder/fixtures/$run.ZOT" ]; then
      cp "$source_folder/fixtures/$run.ZOT" "$temporary"
    elif [ "$stoch" = STOCH ]; then
      : > "$temporary"
    else
      count=0
      for region in $regions; do count=$((count + 1)); done
      {
        line "OBJZ - $((50 * count * (count + 1)))"
        value=0
        for region in $regions; do
          value=$((value + 100))
          line "REG_OBJ $region $value"
        done
      } > "$temporary"
    fi
    if [ "$mode" = badlines ]; then
      { line "FAKE_UNKNOWN - 1"; line "OBJZ - 1 2"; } >> "$temporary"
    fi
    if [ "$mode" = cut ]; then
      # The last three bytes go: the line end and the value's last digit.
      size=$(wc -c < "$temporary")
      head -c $((size > 3 ? size - 3 : 0)) "$temporary" > "$temporary.cut"
      mv -f "$temporary.cut" "$temporary"
    else
      line "*** END OF RESULTS" >> "$temporary"
    fi
    mv -f "$temporary" "$run.ZOT" ;;
esac

case $mode in
  error) marker="*** Error detected: ${problem:-solve aborted}" ;;
  infeasible) marker="** Model status: INFEASIBLE **" ;;
  unbounded) marker="** Model status: UNBOUNDED **" ;;
  *) marker="*** Status: Normal completion" ;;
esac
case $mode in
  error|infeasible|unbounded) line "$marker" > BATCH.LOG ;;
esac
if [ "$mode" != nomarker ]; then
  temporary=.fake_gams.$$.marker
  line "$marker" > "$temporary"
  mv -f "$temporary" END_GAMS
fi

case $mode in
  ok|badlines|cut) exit 0 ;;
  *) exit 1 ;;
esac
