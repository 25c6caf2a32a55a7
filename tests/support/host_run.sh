#!/bin/sh
# host_run.sh BRIXEL
# Runs the game twice headless against the simulated host in a fresh data folder and passes when
# the log shows the bridge's start-up and the device summary, and Log/ holds exactly this run's
# two debug files (one stamp, the received-log file not empty).
set -u
brixel=$1
data=$(mktemp -d)
out=$(mktemp)
trap 'rm -rf "$data" "$out"' EXIT
fail() {
    echo "host_run: $1"
    cat "$out"
    ls -la "$data/Log" 2>/dev/null
    exit 1
}
for run in 1 2; do
    "$brixel" --headless --frames 60 --data-dir "$data" >"$out" 2>&1 || fail "run $run failed"
    [ "$run" = 1 ] && sleep 1
done
for line in '[PlatformOS]Init' '[CoreSDK]Init' '[AndroidCoreSDK] InitAndroidObject' \
    '[AssistDebugMgr]DeviceInfo' '[AndroidChannel]隐藏闪屏'; do
    grep -qF "$line" "$out" || fail "no line $line"
done
received=$(ls "$data/Log" | grep -c '^Received_[0-9-]*_[0-9.]*\.log$')
unhandled=$(ls "$data/Log" | grep -c '^Unhandled_[0-9-]*_[0-9.]*\.log$')
[ "$received" = 1 ] && [ "$unhandled" = 1 ] || fail "expected one file of each kind"
stamp=$(ls "$data/Log" | sed -n 's/^Received_\(.*\)\.log$/\1/p')
[ -f "$data/Log/Unhandled_$stamp.log" ] || fail "the two files carry different stamps"
[ -s "$data/Log/Received_$stamp.log" ] || fail "the received-log file is empty"
exit 0
