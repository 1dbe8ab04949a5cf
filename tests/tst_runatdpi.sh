#!/bin/sh
# tests/run-at-dpi.sh runs its command at the density asked, on a server of
# its own, and hands on the command's status; killed with SIGKILL while the
# command runs, as CTest's timeout kills, it leaves nothing: not the
# command, not the server, nothing in the temporary folder.
# Usage: tst_runatdpi.sh <path of run-at-dpi.sh>
set -eu

work=$(mktemp -d)
# Removed once the test has ended, however it ends, killed too.
setsid sh "$(dirname "$0")/when-gone.sh" "$$" rm -rf "$work" </dev/null >/dev/null 2>&1 &
mkdir "$work/tmp"
started=""
# What a failed case left running goes with the test: the server, asked
# first, takes its socket along.
clean_up() {
    for pid in $started; do
        kill "$pid" 2>/dev/null || :
    done
    for pid in $started; do
        tries=0
        while kill -0 "$pid" 2>/dev/null && [ "$tries" -lt 20 ]; do
            tries=$((tries + 1))
            sleep 0.1
        done
        kill -9 "$pid" 2>/dev/null || :
    done
}
trap clean_up EXIT

failures=0

fail() {
    echo "FAIL: $1:"
    cat "$work/out"
    failures=$((failures + 1))
}

# Waits up to a minute, only against a hang, for the shell condition.
wait_for() {
    tries=0
    until eval "$1"; do
        tries=$((tries + 1))
        [ "$tries" -lt 600 ] || return 1
        sleep 0.1
    done
}

# The processes the given one started, and theirs.
descendants() {
    cat /proc/[0-9]*/stat 2>/dev/null | awk -v root="$1" '
        { pid = $1; sub(/^.*\) /, ""); parent[pid] = $2 }
        END {
            mine[root] = 1
            do {
                more = 0
                for (pid in parent)
                    if (!(pid in mine) && parent[pid] in mine) { mine[pid] = 1; more = 1 }
            } while (more)
            for (pid in mine) if (pid != root) print pid
        }'
}

# Whether the server the command marked still answers on the display; a
# server that takes the display number afterwards has no mark.
marked() {
    DISPLAY=$1 xrdb -query 2>/dev/null | grep -qx "zeqa.mark:	$2"
}

status=0
TMPDIR="$work/tmp" sh "$1" 144 sh -c \
    'xrdb -query && [ "$ZEQA_SCREEN_DPI" = 144 ] && echo "zeqa.mark: $$" | xrdb -merge &&
    echo "$$ $DISPLAY" >"$0" && exit 3' "$work/ended" >"$work/out" 2>&1 || status=$?
read -r command display <"$work/ended" || :
if [ "$status" -ne 3 ] || ! grep -qx 'Xft.dpi:	144' "$work/out" ||
    ! wait_for '! marked "$display" "$command"'; then
    fail "run to its end (exit $status)"
else
    echo "PASS: run to its end"
fi

TMPDIR="$work/tmp" sh "$1" 144 sh -c 'echo "zeqa.mark: $$" | xrdb -merge &&
    echo "$$ $DISPLAY" >"$0.new" && mv "$0.new" "$0" && exec sleep 600' \
    "$work/started" >"$work/out" 2>&1 &
script=$!
if wait_for '[ -s "$work/started" ]'; then
    read -r command display <"$work/started"
    started="$command $(descendants "$script")"
    kill -9 "$script"
    if ! wait_for '! kill -0 "$command" 2>/dev/null && ! marked "$display" "$command" &&
        [ -z "$(ls -A "$work/tmp")" ]'; then
        {
            kill -0 "$command" 2>/dev/null && echo "the command runs on"
            marked "$display" "$command" && echo "the server runs on"
            ls -A "$work/tmp"
        } >>"$work/out"
        fail "killed"
    else
        echo "PASS: killed"
    fi
else
    fail "killed (the command did not start)"
fi
wait "$script" 2>/dev/null || :
[ "$failures" -eq 0 ]
