#!/usr/bin/env bash
# Runs every benchmark of a Release build and prints one table: each ratio the benchmarks printed
# ("ratio: <what> = <value>"), its target from bench/targets.txt and whether it holds.
#   scripts/bench.sh [BUILD_DIR]      (build/bench by default; configured and built when needed)
# A ratio without a target, a target whose ratio no benchmark printed and a benchmark that did not
# build or failed are rows that do not hold. Exit code 0 only when every row holds. Each
# benchmark's whole output is kept in BUILD_DIR/bench-output/<benchmark>.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$(pwd)
build="${1:-build/bench}"

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZORVEL_BUILD_BENCH=ON -DZORVEL_BUILD_TESTS=OFF >/dev/null
fi
grep -q '^CMAKE_BUILD_TYPE:STRING=Release$' "$build/CMakeCache.txt" ||
  { echo "$build is no Release build." >&2; exit 2; }
grep -q '^ZORVEL_BUILD_BENCH:BOOL=ON$' "$build/CMakeCache.txt" ||
  { echo "$build builds no benchmarks (ZORVEL_BUILD_BENCH=ON)." >&2; exit 2; }
grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$build/CMakeCache.txt" ||
  { echo "$build is no Ninja build." >&2; exit 2; }
# Everything that builds: the benchmarks run the build's tools and copy its templates and models.
# A benchmark that does not build is a row of the table, not the end of the run.
cmake --build "$build" -- -k 0 >&2 || true

build=$(cd "$build" && pwd)
export ZORVEL_BUILD_DIR="$build" ZORVEL_SOURCE_DIR="$source_dir"
output="$build/bench-output"
rm -rf "$output"
mkdir -p "$output"
ratios="$output/ratios.tsv"  # benchmark, what, value
failed="$output/failed.tsv"  # benchmark, what went wrong
: >"$ratios"
: >"$failed"
for source in bench/bench_*.cpp; do
  name=$(basename "$source" .cpp)
  if ! cmake --build "$build" --target "$name" >"$output/$name.build.txt" 2>&1; then
    printf '%s\t%s\n' "$name" "did not build" >>"$failed"
    continue
  fi
  echo "running $name" >&2
  code=0
  "$build/bench/$name" >"$output/$name.txt" 2>&1 || code=$?
  [ "$code" -eq 0 ] || printf '%s\t%s\n' "$name" "exited with $code" >>"$failed"
  sed -n 's/^ratio: \(.*\) = \([^ ]*\)$/\1\t\2/p' "$output/$name.txt" | sed "s/^/$name\t/" >>"$ratios"
done

awk -F'\t' '
  function line(what, ratio, target, held) { printf "%-56s %8s %9s  %s\n", what, ratio, target, held }
  function row(what, ratio, target, held) {
    line(what, ratio, target, held)
    if (held != "yes") bad = 1
  }
  FILENAME == ARGV[1] {
    if ($0 ~ /^[ \t]*(#|$)/) next
    at = match($0, / <= [0-9.]+[ \t]*$/)
    if (!at) { print "bench/targets.txt: no \"<what> <= <bound>\": " $0 > "/dev/stderr"; bad = 1; next }
    what = substr($0, 1, at - 1)
    bound[what] = substr($0, at + 4) + 0
    order[++targets] = what
    next
  }
  FILENAME == ARGV[2] { printed[$2] = $3; shown[++ratios] = $2; next }
  { failures[++failed] = $1 " " $2 }
  END {
    line("what", "ratio", "target", "held")
    for (i = 1; i <= targets; ++i) {
      what = order[i]
      if (what in printed) row(what, printed[what], "<= " bound[what], printed[what] <= bound[what] ? "yes" : "no")
      else row(what, "none", "<= " bound[what], "no ratio printed")
    }
    for (i = 1; i <= ratios; ++i)
      if (!(shown[i] in bound)) row(shown[i], printed[shown[i]], "none", "no target")
    for (i = 1; i <= failed; ++i) row(failures[i], "", "", "failed")
    exit bad
  }
' bench/targets.txt "$ratios" "$failed"
