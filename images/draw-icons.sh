#!/bin/sh
# Redraws the PNG icons in this folder with draw_icons.cpp, built with the
# project (the draw_icons target).
# Run from anywhere: sh images/draw-icons.sh
set -eu
cd "$(dirname "$0")/.."
tools/build draw_icons
QT_QPA_PLATFORM=offscreen build/draw_icons images
