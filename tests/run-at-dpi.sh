#!/bin/sh
# run-at-dpi.sh DPI COMMAND [ARGUMENT...]
# Runs the command on an X server of its own whose density is DPI, set as a
# desktop sets it (the Xft.dpi resource), and hands the density on in
# ZEQA_SCREEN_DPI.
set -eu
dpi=$1
shift
dir=$(mktemp -d)
server=""
# The server and the folder go however this ends, a timeout's signal too.
clean_up() {
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null || :
        wait "$server" 2>/dev/null || :
    fi
    rm -rf "$dir"
}
trap clean_up EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
mkfifo "$dir/display"
# -displayfd: the server picks a free display itself, so that servers
# started side by side never take the same one. -noreset: without it the
# server starts afresh, dropping the resources, when xrdb disconnects.
Xvfb -displayfd 3 -screen 0 2560x2048x24 -noreset -nolisten tcp 3>"$dir/display" &
server=$!
read -r display <"$dir/display"
export DISPLAY=":$display" ZEQA_SCREEN_DPI="$dpi"
echo "Xft.dpi: $dpi" | xrdb -merge
"$@"
