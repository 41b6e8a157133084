#!/bin/sh
# install_deps_check.sh SOURCE: every command the scripts call is on the PATH of this machine (the
# check of scripts/install-deps.sh passes); a start without a desktop works (xvfb-run, which needs
# xauth); and the check names a command that is missing with its package.
cd "$1" || exit 1
scripts/install-deps.sh --check || exit 1
xvfb-run -a true || { echo "xvfb-run -a true failed"; exit 1; }
bin=$(mktemp -d)
trap 'rm -rf "$bin"' EXIT
# A PATH with every command of the check but xauth, and what the script itself needs.
for command in bash env grep sed dpkg-query $(sed -n 's/^  \([^#].*\)/\1/p' scripts/install-deps.sh | tr ' ' '\n' |
  sed -n 's/^\([^:]*\):[a-z0-9.+-]*$/\1/p'); do
  [ "$command" = xauth ] || { found=$(command -v "$command") && ln -sf "$found" "$bin/$(basename "$command")"; }
done
out=$(PATH="$bin" "$bin/bash" scripts/install-deps.sh --check 2>&1) && { echo "the check passed without xauth"; exit 1; }
echo "$out"
echo "$out" | grep -q "not on the PATH: xauth (package xauth)$" || exit 1
