#!/bin/sh
# run-at-dpi.sh DPI COMMAND [ARGUMENT...]
# Runs the command on an X server of its own whose density is DPI, set as a
# desktop sets it (the Xft.dpi resource), and hands the density on in
# ZEQA_SCREEN_DPI.
#
# However this ends, a kill or CTest's timeout too, nothing of it stays:
# the script becomes the command, so that what ends one ends the other,
# and the server is started by a watcher in a session of its own, outside
# what a kill or the timeout reaches, which stops it once this process has
# gone. Nothing is written to the file system.
set -eu
dpi=$1
shift
# The watcher writes the server's display number, then closes its output.
# -displayfd: the server picks a free display itself, so that servers
# started side by side never take the same one. -noreset: without it the
# server starts afresh, dropping the resources, when xrdb disconnects.
display=$( (setsid sh -c '
    Xvfb -displayfd 3 -screen 0 2560x2048x24 -noreset -nolisten tcp 3>&1 >&2 &
    server=$!
    exec >/dev/null
    sh "$2" "$1"
    kill "$server" 2>/dev/null || :
    wait "$server" || :
' sh "$$" "$(dirname "$0")/when-gone.sh" &) )
if [ -z "$display" ]; then
    echo "run-at-dpi.sh: the X server did not start" >&2
    exit 1
fi
export DISPLAY=":$display" ZEQA_SCREEN_DPI="$dpi"
echo "Xft.dpi: $dpi" | xrdb -merge
exec "$@"
