#!/bin/sh
# Redraws the PNG icons in this folder from draw_icons.cpp.
# Run from anywhere: sh images/draw-icons.sh  (needs the packages of tools/install-deps)
set -eu

here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shellcheck disable=SC2046
g++ -std=c++17 -O1 -fPIC -o "$work/draw_icons" "$here/draw_icons.cpp" \
    $(pkg-config --cflags --libs Qt5Gui)
QT_QPA_PLATFORM=offscreen "$work/draw_icons" "$here"
