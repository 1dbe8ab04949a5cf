#!/bin/sh
# tools/install-deps run by a user who is neither root nor able to use sudo,
# on a machine that lacks a package: it must name the package and the
# command to run as root, and fail without trying to install anything.
# Usage: tst_installdeps.sh <path of tools/install-deps>
set -eu

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
mkdir "$work/bin" "$work/refusing-sudo"
# A copy that the ordinary user can read wherever the checkout lies.
script="$work/install-deps"
cp "$1" "$script"
chmod 755 "$script"

# Every package is installed but xauth.
cat >"$work/bin/dpkg-query" <<'SHIM'
#!/bin/sh
for package; do :; done
[ "$package" = xauth ] && exit 1
printf 'install ok installed'
SHIM
cat >"$work/bin/apt-get" <<'SHIM'
#!/bin/sh
echo "apt-get was run" >&2
exit 99
SHIM
# As sudo answers a user who is not in the sudoers file.
cat >"$work/refusing-sudo/sudo" <<'SHIM'
#!/bin/sh
echo "Sorry, user $(id -un) may not run sudo." >&2
exit 1
SHIM
chmod 755 "$work/bin/"* "$work/refusing-sudo/sudo"

failures=0

# Runs the script as an ordinary user with the shims first on PATH and
# checks what it printed and how it ended.
check() {
    name=$1
    path=$2
    status=0
    if [ "$(id -u)" -eq 0 ]; then
        runuser -u nobody -- env PATH="$path" sh "$script" >"$work/out" 2>&1 || status=$?
    else
        env PATH="$path" sh "$script" >"$work/out" 2>&1 || status=$?
    fi
    if [ "$status" -eq 0 ] ||
        ! grep -q '^ *xauth$' "$work/out" ||
        ! grep -qx '    apt-get update && apt-get install -y --no-install-recommends xauth' "$work/out" ||
        grep -q 'apt-get was run' "$work/out"; then
        echo "FAIL: $name (exit $status):"
        cat "$work/out"
        failures=$((failures + 1))
    else
        echo "PASS: $name"
    fi
}

check "sudo refuses" "$work/refusing-sudo:$work/bin:/usr/bin:/bin"
if command -v sudo >/dev/null 2>&1; then
    echo "SKIP: no sudo (this machine has sudo)"
else
    check "no sudo" "$work/bin:/usr/bin:/bin:/usr/sbin:/sbin"
fi
[ "$failures" -eq 0 ]
