#!/usr/bin/env bash
# Runs a test program as it runs from a clone in a folder that no other user
# may enter (root's home, mode 700): copied into such a folder and started
# from there with the test functions given. A test that starts a child as
# another user must pass from there too. Only root can start such a child:
# for anyone else the run is skipped (status 77).
#   from-private-folder.sh PROGRAM [FUNCTION...]
set -euo pipefail
program=$1
shift
[ "$(id -u)" -eq 0 ] || { echo "not root: no child can run as another user"; exit 77; }
work=$(mktemp -d) # mode 700
trap 'rm -rf "$work"' EXIT
[ "$(stat -c %a "$work")" = 700 ] || { echo "$work is not mode 700" >&2; exit 1; }
mkdir -p "$work/clone/build"
cp "$program" "$work/clone/build/"
"$work/clone/build/$(basename "$program")" "$@"
