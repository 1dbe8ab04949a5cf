#!/bin/sh
# when-gone.sh PID [COMMAND [ARGUMENT...]]
# Waits until the process PID has ended, then runs the command, if one is
# given. Started in a session of its own (setsid), it does for a script
# what the script's own trap cannot do when the script is killed, as
# CTest's timeout kills. A process that has ended but not yet been waited
# for has gone too.
set -eu
pid=$1
shift
while status=$(cat "/proc/$pid/stat" 2>/dev/null); do
    status=${status##*) }
    [ "${status%% *}" != Z ] || break
    sleep 0.2
done
[ "$#" -eq 0 ] || exec "$@"
