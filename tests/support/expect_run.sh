#!/bin/sh
# expect_run.sh CODE STREAM LINE... -- COMMAND [ARG...]
# Runs COMMAND and passes when it exits with CODE and its STREAM (stdout or
# stderr) begins with the given LINEs, in order. Prints what it saw otherwise.
set -u
code=$1
stream=$2
shift 2
expected=$(mktemp)
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$expected" "$out" "$err"' EXIT
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
    printf '%s\n' "$1" >>"$expected"
    shift
done
shift
"$@" >"$out" 2>"$err"
status=$?
case $stream in
    stdout) seen=$out ;;
    stderr) seen=$err ;;
    *) echo "expect_run: STREAM is stdout or stderr, not $stream" >&2; exit 2 ;;
esac
lines=$(wc -l <"$expected")
if [ "$status" -ne "$code" ] || ! head -n "$lines" "$seen" | cmp -s - "$expected"; then
    echo "expected exit $code and $stream beginning with:"
    cat "$expected"
    echo "got exit $status; stdout:"
    cat "$out"
    echo "stderr:"
    cat "$err"
    exit 1
fi
