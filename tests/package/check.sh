#!/usr/bin/env bash
# The Debian package's test. Run by `scripts/test --all`:
#   tests/package/check.sh PACKAGE.deb
# 1. Unpacked into a throwaway root (dpkg -x): the file list, the control
#    fields, desktop-file-validate, appstreamcli, lintian and the manual page;
#    the unpacked program started under a private Xvfb finds its own help
#    document on F1 and its own charts' module for the statistics window.
# 2. As root on this machine: installed with apt, started through its
#    desktop entry to its first window, the entry's icon found in the theme,
#    F1 opens the installed help document, the statistics window loads the
#    installed charts' module; then removed, and nothing of it is
#    left.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
deb=$(realpath "$1")
work=$(mktemp -d -t hb-package-XXXXXX) # under $TMPDIR, else /tmp
xserver= pid= installed=
cleanup() {
    local status=$?
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    [ -n "$xserver" ] && kill "$xserver" 2>/dev/null
    [ -n "$installed" ] && apt-get purge -y -qq huebreaker >/dev/null 2>&1
    rm -rf "$work"
    exit $status
}
trap cleanup EXIT
fail() { echo "package: FAILED: $*" >&2; exit 1; }
step() { echo "package: $*"; }

id=example.brindlewax.Huebreaker
# The charts' module, in the architecture's folder for a program's own
# libraries.
module=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || gcc -print-multiarch)/huebreaker/libhuebreaker-charts.so
expected_files="\
/usr/games/huebreaker
$module
/usr/share/applications/$id.desktop
/usr/share/doc/huebreaker/changelog.gz
/usr/share/doc/huebreaker/copyright
/usr/share/games/huebreaker/help.html
/usr/share/games/huebreaker/help_de.html
/usr/share/games/huebreaker/help_es.html
/usr/share/games/huebreaker/help_fr.html
/usr/share/icons/hicolor/scalable/apps/$id.svg
/usr/share/lintian/overrides/huebreaker
/usr/share/man/man6/huebreaker.6.gz
/usr/share/metainfo/$id.metainfo.xml"

# --- 1. The unpacked package -------------------------------------------
root=$work/root
dpkg -x "$deb" "$root"
files=$(cd "$root" && find . ! -type d | sed 's/^\.//' | LC_ALL=C sort)
[ "$files" = "$expected_files" ] || fail "the package holds
$files
expected
$expected_files"
[ -x "$root/usr/games/huebreaker" ] || fail "the program is not executable"
step "file list as expected"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = huebreaker ] || fail "package name $(field Package)"
[ "$(field Section)" = games ] || fail "section $(field Section)"
[ "$(field Priority)" = optional ] || fail "priority $(field Priority)"
[ "$(field Maintainer)" = "Brindlewax <huebreaker@brindlewax.example>" ] || fail "maintainer $(field Maintainer)"
for needed in libqt6widgets6 libqt6svg6 libqt6gui6 libqt6sql6-sqlite fonts-liberation fonts-dejavu-core; do
    field Depends | tr ',' '\n' | grep -q "^ *$needed\b" || fail "Depends lacks $needed: $(field Depends)"
done
# Help (F1) needs xdg-open; the game itself does not.
[ "$(field Recommends)" = "xdg-utils, qt6-translations-l10n" ] || fail "Recommends: $(field Recommends)"
step "control fields as expected: Depends: $(field Depends); Recommends: $(field Recommends)"

# The program answers --version without a display, with the package's version.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/games/huebreaker" --version 2>&1) ||
    fail "--version: $out"
[ "$out" = "Huebreaker $(field Version)" ] || fail "--version says '$out', the package is $(field Version)"
step "the program's --version: $out"

out=$(desktop-file-validate "$root/usr/share/applications/$id.desktop" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate: $out"
out=$(appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" 2>&1) || fail "appstreamcli: $out"
! grep -q '^[EW]:' <<<"$out" || fail "appstreamcli: $out"
# Whether a word is found in a binary's machine code and nowhere among its
# texts (its data sections): lintian reads every byte of a binary as text.
machineCodeOnly() { # binary, word
    local section
    for section in .rodata .data.rel.ro .data .dynstr; do
        objcopy -O binary --only-section="$section" "$1" "$work/section" 2>/dev/null || continue
        ! strings -n3 "$work/section" | grep -w -- "$2" >/dev/null || return 1
    done
    # grep reads to the end (no -q): with pipefail, strings cut off early by a
    # grep that found the word would fail the whole pipeline.
    objcopy -O binary --only-section=.text "$1" "$work/section" &&
        strings -n3 "$work/section" | grep -w -- "$2" >/dev/null
}

# Every tag down to the pedantic ones and the informational: the only one
# left is the help document's place (and its translations'), deliberate (the program opens it
# there, and /usr/share/doc may be left out of minimal installs). The
# overrides (packaging/lintian-overrides) silence the spelling alarms on
# bytes of machine code; a change of the code moves those bytes, so a new
# alarm on machine code, or an override it leaves behind, is shown and let
# through, never an alarm on a text of the program. Lintian keeps its
# temporary files in the work folder.
mkdir "$work/lintian"
out=$(TMPDIR=$work/lintian lintian --pedantic -I "$deb" 2>&1 | grep -v 'running with root privileges' || true)
left=
while IFS= read -r line; do
    case "$line" in
    "I: huebreaker: package-contains-documentation-outside-usr-share-doc [usr/share/games/huebreaker/help.html]" | \
        "I: huebreaker: package-contains-documentation-outside-usr-share-doc [usr/share/games/huebreaker/help_"[a-z][a-z]".html]") ;;
    "I: huebreaker: spelling-error-in-binary "*)
        read -r _ _ _ word _ path <<<"$line"
        path=${path#[}
        machineCodeOnly "$root/${path%]}" "$word" || fail "lintian: a misspelt text: $line"
        step "lintian: a spelling alarm on machine code, for packaging/lintian-overrides: $line" ;;
    "W: huebreaker: mismatched-override spelling-error-in-binary "* | "N: "*" unused override"*)
        step "lintian: an override that machine code no longer needs: $line" ;;
    *) left+="$line"$'\n' ;;
    esac
done <<<"$out"
[ -z "$left" ] || fail "lintian --pedantic -I: $left"
out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/usr/share/man/man6/huebreaker.6.gz" 2>&1 >/dev/null) ||
    fail "man: $out"
[ -z "$out" ] || fail "man: $out"
step "desktop-file-validate, appstreamcli, man: no errors, no warnings; lintian: only the help document's place"

# --- The program under X ---------------------------------------------
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xserver=$!
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=:$(head -n1 "$work/display")

# A viewer standing in for xdg-open: records the document it is asked to
# open.
mkdir "$work/bin"
cat >"$work/bin/xdg-open" <<VIEWER
#!/bin/sh
printf '%s\n' "\$1" >>'$work/opened'
VIEWER
chmod +x "$work/bin/xdg-open"

visible() { # title regex: waits for a visible window of the program
    local deadline=$((SECONDS + 15)) w
    while [ $SECONDS -lt $deadline ]; do
        for w in $(xdotool search --all --onlyvisible --pid "$pid" --name '.*' 2>/dev/null); do
            [[ "$(xdotool getwindowname "$w" 2>/dev/null)" =~ $1 ]] && { echo "$w"; return 0; }
        done
        kill -0 "$pid" 2>/dev/null || fail "the program ended: $(cat "$work/out.log")"
        sleep 0.1
    done
    fail "no window titled '$1' appeared"
}

# Starts the program ($1) for a returning player, plays through the new game
# dialog to the main window and presses F1: the help document opened must be
# $2; then opens the statistics window, which must load the charts' module $3.
helpFromProgram() { # program, expected document, expected charts' module
    rm -rf "$work/config" "$work/opened"
    mkdir "$work/config"
    cp "$here/returning-player.conf" "$work/config/Huebreaker.conf"
    PATH=$work/bin:$PATH XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=xcb "$1" >"$work/out.log" 2>&1 &
    pid=$!
    local dialog main deadline
    dialog=$(visible '^Huebreaker$')
    xdotool windowfocus --sync "$dialog" 2>/dev/null || true
    xdotool key Return # Play
    main=$(visible '^Huebreaker 2\.0')
    xdotool windowfocus --sync "$main" 2>/dev/null || true
    xdotool key F1
    deadline=$((SECONDS + 10))
    until [ -s "$work/opened" ]; do
        [ $SECONDS -lt $deadline ] || fail "F1 opened nothing: $(cat "$work/out.log")"
        sleep 0.1
    done
    [ "$(cat "$work/opened")" = "$2" ] || fail "F1 opened '$(cat "$work/opened")', expected '$2'"
    # The statistics window draws its chart with the charts' module the
    # package installs, which start-up did not load. Its access key in the
    # Game menu is t, the only one there.
    ! grep -q "libQt6Charts" "/proc/$pid/maps" || fail "Qt Charts was loaded at start"
    xdotool windowfocus --sync "$main" 2>/dev/null || true
    xdotool key alt+g t
    visible '^Statistics$' >/dev/null
    grep -q " $3\$" "/proc/$pid/maps" ||
        fail "the statistics window did not load $3: $(grep -i chart "/proc/$pid/maps"; cat "$work/out.log")"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=
}

helpFromProgram "$root/usr/games/huebreaker" "$root/usr/share/games/huebreaker/help.html" "$root$module"
step "the unpacked program opens its own help document on F1 and draws charts with its own module"

# --- 2. Installed with apt, then removed ---------------------------------
if [ "$(id -u)" -ne 0 ]; then
    step "not root: the install with apt and the removal are skipped"
    exit 0
fi
! dpkg-query -W -f='${Status}' huebreaker 2>/dev/null | grep -q 'ok installed' ||
    fail "huebreaker is installed already; remove it first"
installed=yes
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >"$work/apt.log" 2>&1 || fail "apt: $(cat "$work/apt.log")"
mapfile -t owned < <(dpkg-query -L huebreaker)
step "installed with apt: ${#owned[@]} paths"

# The desktop entry and its icon, found as a desktop finds them.
entry=
IFS=: read -r -a datadirs <<<"${XDG_DATA_DIRS:-/usr/local/share:/usr/share}"
for d in "${datadirs[@]}"; do
    [ -f "$d/applications/$id.desktop" ] && { entry=$d/applications/$id.desktop; break; }
done
[ "$entry" = "/usr/share/applications/$id.desktop" ] || fail "desktop entry found at '$entry'"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
icon=$(sed -n 's/^Icon=//p' "$entry")
program=$(PATH=/usr/local/bin:/usr/bin:/bin:/usr/games command -v "$exec_line") || fail "Exec=$exec_line is not on the PATH"
[ "$program" = /usr/games/huebreaker ] || fail "Exec=$exec_line runs $program"
[ -f "/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no icon $icon in the hicolor theme"
step "desktop entry $entry runs $program, icon $icon in hicolor"

helpFromProgram "$program" /usr/share/games/huebreaker/help.html "$module"
step "the installed program reached its windows, opens /usr/share/games/huebreaker/help.html on F1, draws charts with $module"

DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq huebreaker >"$work/apt.log" 2>&1 || fail "apt: $(cat "$work/apt.log")"
installed=
! dpkg-query -W -f='${Status}' huebreaker 2>/dev/null | grep -q 'ok installed' || fail "still installed after removal"
for path in "${owned[@]}"; do
    case "$path" in
    /usr/share/games/huebreaker | /usr/share/doc/huebreaker | /usr/*/huebreaker* | /usr/share/*/"$id"*)
        [ ! -e "$path" ] || fail "$path is left after removal" ;;
    *) [ -d "$path" ] || [ ! -e "$path" ] || fail "$path is left after removal" ;;
    esac
done
step "removed: none of its files or folders is left"
