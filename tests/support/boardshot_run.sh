#!/bin/sh
# boardshot_run.sh CHECKER FILE -- COMMAND [ARG...]
# Runs COMMAND, which shows the board test scene and writes the screenshot FILE, then has
# CHECKER compare every cell of FILE with the board the run printed.
set -u
checker=$1
file=$2
shift 3
out=$(mktemp)
trap 'rm -f "$out"' EXIT
rm -f "$file"
if ! "$@" >"$out" 2>&1; then
    echo "the run failed:"
    cat "$out"
    exit 1
fi
"$checker" "$file" "$out"
