#!/usr/bin/env bash
# Two builds of the same tree give the same package, byte for byte. Run by
# `scripts/test --all`:
#   tests/package/reproducible.sh [PACKAGE.deb]
# builds the package with scripts/package (twice without a package given, once
# more with one) and compares the two. On a difference it names what differs:
# the control or data archive, and in them the files and their dates.
set -euo pipefail
cd "$(dirname "$0")/../.."
work=$(mktemp -d -t hb-reproducible-XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "reproducible: FAILED: $*" >&2; exit 1; }
step() { echo "reproducible: $*"; }

if [ $# -ge 1 ]; then
    cp "$1" "$work/first.deb"
else
    cp "$(scripts/package)" "$work/first.deb"
fi
cp "$(scripts/package)" "$work/second.deb"
first=$(sha256sum <"$work/first.deb" | cut -d' ' -f1)
second=$(sha256sum <"$work/second.deb" | cut -d' ' -f1)
if [ "$first" != "$second" ]; then
    for build in first second; do
        mkdir "$work/$build"
        (cd "$work/$build" && ar x "../$build.deb" && ar tv "../$build.deb" >members)
        dpkg-deb -c "$work/$build.deb" >"$work/$build/files"
        dpkg-deb -x "$work/$build.deb" "$work/$build/root"
    done
    diff "$work/first/members" "$work/second/members" >&2 || true
    diff "$work/first/files" "$work/second/files" >&2 || true
    diff -r "$work/first/root" "$work/second/root" >&2 || true
    for f in $(cd "$work/first/root" && find . -type f); do
        cmp -s "$work/first/root/$f" "$work/second/root/$f" ||
            echo "reproducible: $f differs; build ids: $(file -b "$work/first/root/$f" | grep -o 'BuildID[^,]*') and $(file -b "$work/second/root/$f" | grep -o 'BuildID[^,]*')" >&2
    done
    fail "two builds of the same tree differ: sha256 $first and $second"
fi
step "two builds of the same tree, one package: sha256 $first"
