#!/usr/bin/env bash
# Prints where a build spent its time, from the build's own logs: the summed time of its compile,
# link, archive and other jobs (Ninja's log), the summed time of the last test run (ctest's log)
# and the ten slowest objects and links.
#   scripts/build-times.sh [BUILD_DIR]      (build/test by default)
# A job that makes several files counts once; a file built more than once counts with its last
# build, and a file the build no longer makes not at all, so the sums stand for one whole build of
# the present build files even after rebuilds.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/test}"
log="$build/.ninja_log"
[ -f "$log" ] || { echo "No Ninja log in $build (build it first)." >&2; exit 1; }

jobs=$(mktemp)
current=$(mktemp)
trap 'rm -f "$jobs" "$current"' EXIT
ninja -C "$build" -t targets all | grep -v ': phony$' | sed 's/: [^ ]*$//' >"$current"
# One line per job: milliseconds, kind, first output.
awk -F'\t' '
  FNR == NR { made[$0] = 1; next }
  /^#/ || !($4 in made) { next }
  { last[$4] = $1 "\t" $2 "\t" $5 }
  END {
    for (out in last) {
      split(last[out], f, "\t")
      job = f[1] "\t" f[2] "\t" f[3]
      if (job in seen) continue
      seen[job] = 1
      name = out; sub(/.*\//, "", name)
      if (out ~ /\.(o|gch|pch)$/) kind = "compile"
      else if (out ~ /\.a$/) kind = "archive"
      else if (out ~ /\.so(\.[0-9]+)*$/ || (name !~ /\./ && out !~ /_autogen\// && name != "timestamp")) kind = "link"
      else kind = "other"
      print f[2] - f[1] "\t" kind "\t" out
    }
  }' "$current" "$log" >"$jobs"

summary() {
  awk -F'\t' -v kind="$1" '$2 == kind { ms += $1; n++ }
    END { printf "%-8s %7.1f min  %5d jobs\n", kind, ms / 60000, n }' "$jobs"
}
echo "Job times summed ($log):"
for kind in compile link archive other; do summary "$kind"; done
awk -F'\t' '{ ms += $1 } END { printf "%-8s %7.1f min\n", "all", ms / 60000 }' "$jobs"

tests="$build/Testing/Temporary/LastTest.log"
if [ -f "$tests" ]; then
  awk '/^Test time =/ { s += $4; n++ } END { printf "%-8s %7.1f s    %5d tests (last ctest run, summed)\n", "tests", s, n }' "$tests"
else
  echo "tests    (no ctest run in $build)"
fi

slowest() {
  echo
  echo "Ten slowest ${2}:"
  awk -F'\t' -v kind="$1" '$2 == kind { printf "%7.1f s  %s\n", $1 / 1000, $3 }' "$jobs" | sort -rn | awk 'NR <= 10'
}
slowest compile objects
slowest link links
