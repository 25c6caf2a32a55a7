#!/bin/sh
# screenshot_run.sh MODE FILE -- COMMAND [ARG...]
# Runs COMMAND, which is to write the screenshot FILE, and passes when it exits
# 0, FILE is a 405 x 720 PNG, and its standard output says that it ran
# headless for want of a display (MODE nodisplay) or does not say so (MODE
# drawn). Prints what it saw otherwise.
set -u
mode=$1
file=$2
shift 3
out=$(mktemp)
trap 'rm -f "$out"' EXIT
rm -f "$file"
"$@" >"$out" 2>&1
status=$?
# The PNG signature, then the IHDR chunk with width 405 and height 720.
expected="89 50 4e 47 0d 0a 1a 0a 00 00 00 0d 49 48 44 52 00 00 01 95 00 00 02 d0"
head=""
if [ -f "$file" ]; then
    head=$(od -An -tx1 -N24 "$file" | tr -s ' \n' '  ' | sed 's/^ *//; s/ *$//')
fi
said=no
if grep -q '^no display: running headless' "$out"; then
    said=yes
fi
ok=yes
[ "$status" -eq 0 ] || ok=no
[ "$head" = "$expected" ] || ok=no
case $mode in
    nodisplay) [ "$said" = yes ] || ok=no ;;
    drawn) [ "$said" = no ] || ok=no ;;
    *) echo "screenshot_run: MODE is nodisplay or drawn, not $mode" >&2; exit 2 ;;
esac
if [ "$ok" = no ]; then
    echo "exit $status; said 'no display': $said; file head: '$head'"
    cat "$out"
    exit 1
fi
