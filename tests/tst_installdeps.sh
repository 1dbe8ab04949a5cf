#!/bin/sh
# tools/install-deps run on a machine that lacks a package. By a user who is
# neither root nor able to use sudo, it must name the package and the
# command to run as root, and fail without trying to install anything. By
# a user who may use sudo, which resets the environment, apt-get must still
# run without questions (DEBIAN_FRONTEND=noninteractive).
# Usage: tst_installdeps.sh <path of tools/install-deps>
set -eu

work=$(mktemp -d)
# Removed once the test has ended, however it ends, killed too.
setsid sh "$(dirname "$0")/when-gone.sh" "$$" rm -rf "$work" </dev/null >/dev/null 2>&1 &
chmod 755 "$work"
mkdir "$work/bin" "$work/refusing-sudo" "$work/granting-sudo"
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
# As sudo runs a command for a user who may use it: in a reset environment.
cat >"$work/granting-sudo/sudo" <<'SHIM'
#!/bin/sh
[ "$1" = -v ] && exit 0
exec env -i PATH="$PATH" "$@"
SHIM
cat >"$work/granting-sudo/apt-get" <<'SHIM'
#!/bin/sh
echo "apt-get $* with DEBIAN_FRONTEND=${DEBIAN_FRONTEND-unset}"
SHIM
chmod 755 "$work/bin/"* "$work/refusing-sudo/sudo" "$work/granting-sudo/"*

failures=0

# The script must run as an ordinary user: as nobody where this user may
# run a command as another and nobody may read the copy, found by trying,
# as the machine may refuse either (root of a user namespace may not set
# nobody's groups; a temporary folder only root may enter keeps nobody
# out); otherwise as this user, unless the script would take it for root.
if runuser -u nobody -- sh -c ': <"$1"' sh "$script" 2>"$work/refusal"; then
    as_user="runuser -u nobody --"
elif [ "$(id -u)" -ne 0 ]; then
    as_user=""
else
    echo "SKIP: the script cannot be run as a user other than root here: $(cat "$work/refusal")"
    exit 77
fi

# Runs the script as that user with the shims first on PATH, and with a
# front end of the user's own that must not reach apt-get; sets status and
# leaves the output in $work/out.
run_script() {
    status=0
    $as_user env PATH="$1" DEBIAN_FRONTEND=dialog sh "$script" >"$work/out" 2>&1 || status=$?
}

fail() {
    echo "FAIL: $1 (exit $status):"
    cat "$work/out"
    failures=$((failures + 1))
}

# Checks that the script named the missing package and failed.
check() {
    name=$1
    run_script "$2"
    if [ "$status" -eq 0 ] ||
        ! grep -q '^ *xauth$' "$work/out" ||
        ! grep -qx '    apt-get update && apt-get install -y --no-install-recommends xauth' "$work/out" ||
        grep -q 'apt-get was run' "$work/out"; then
        fail "$name"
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
run_script "$work/granting-sudo:$work/bin:/usr/bin:/bin"
if [ "$status" -ne 0 ] ||
    ! grep -qx 'apt-get update with DEBIAN_FRONTEND=noninteractive' "$work/out" ||
    ! grep -qx 'apt-get install -y --no-install-recommends xauth with DEBIAN_FRONTEND=noninteractive' "$work/out"; then
    fail "sudo grants"
else
    echo "PASS: sudo grants"
fi
[ "$failures" -eq 0 ]
