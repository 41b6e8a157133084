#!/bin/sh
# Compiler launcher: ccache for every compile but the precompiled headers' own, which are made here
# with a checksum of the files and options they were made from, without the build folder's path
# (ccache reads it in place of the header itself), so that every folder of the same sources shares
# the cached objects that use them.
#   compiler-launcher.sh CCACHE SOURCE_DIR BUILD_DIR COMPILER ARGS...
ccache="$1"; source="$2"; build="$3"; shift 3
out=""; depfile=""; prev=""
for arg in "$@"; do
  case "$prev" in
    -o) out="$arg" ;;
    -MF) depfile="$arg" ;;
  esac
  prev="$arg"
done
case "$out" in
  *.pch) ;;
  *) exec "$ccache" "$@" ;;
esac
rm -f "$out.sum"
"$@" || exit
# Without a checksum ccache hashes the header itself: slower to share, never wrong.
deps=$(sed -e 's/\\$//' -e 's/^[^:]*://' "$depfile" | tr ' ' '\n' | grep -v '^$') || exit 0
sum=$( { printf '%s\n' "$@" $deps; cat $deps; } |
       sed -e "s|$build|@build|g" -e "s|$source|@source|g" | cksum) || exit 0
echo "$sum" > "$out.sum"
