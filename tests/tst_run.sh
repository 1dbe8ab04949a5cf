#!/bin/sh
# tools/run without a display must say so and how to run it anyway, and
# stop before it builds; with one (or a platform the user chose) it builds
# and starts the program.
# Usage: tst_run.sh <path of tools/run>
set -eu

work=$(mktemp -d)
# Removed once the test has ended, however it ends, killed too.
setsid sh "$(dirname "$0")/when-gone.sh" "$$" rm -rf "$work" </dev/null >/dev/null 2>&1 &
# A checkout of its own, with stand-ins for the build and the program.
mkdir "$work/tools" "$work/build"
cp "$1" "$work/tools/run"
cat >"$work/tools/build" <<'SHIM'
#!/bin/sh
echo "built $*"
SHIM
cat >"$work/build/zeqa" <<'SHIM'
#!/bin/sh
echo "started"
SHIM
chmod 755 "$work/tools/"* "$work/build/zeqa"

failures=0

# Runs tools/run with only the given display variables set.
run() {
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" sh "$work/tools/run" \
        >"$work/out" 2>&1 || status=$?
}

fail() {
    echo "FAIL: $1 (exit $status):"
    cat "$work/out"
    failures=$((failures + 1))
}

run
if [ "$status" -eq 0 ] || ! grep -qx '    xvfb-run -a tools/run' "$work/out" ||
    grep -q 'built' "$work/out"; then
    fail "no display"
else
    echo "PASS: no display"
fi

for display in DISPLAY=:99 WAYLAND_DISPLAY=wayland-0 QT_QPA_PLATFORM=offscreen; do
    run "$display"
    if [ "$status" -ne 0 ] || [ "$(cat "$work/out")" != "$(printf 'built zeqa\nstarted')" ]; then
        fail "$display"
    else
        echo "PASS: $display"
    fi
done
[ "$failures" -eq 0 ]
