#!/usr/bin/env bash
# Shows that the screen-reader plumbing of atspi.sh works on the real
# program: on a private X server and D-Bus session it opens the new game,
# best times and custom colours windows with keys only and checks, through
# AT-SPI, the names a screen reader gets for their controls.
#   tests/e2e/atspi_selftest.sh PROGRAM [DUMP_FOLDER]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1")
dumps=${2:-}
. "$here/atspi.sh"
app=
config=
trap 'status=$?; [ -z "$app" ] || kill "$app" 2>/dev/null || true; hb_atspi_cleanup; [ -z "$config" ] || rm -rf "$config"; exit $status' EXIT

fail() {
    echo "atspi selftest: FAILED: $*" >&2
    exit 1
}

# A returning player's store, so that the new game dialog opens first.
config=$(mktemp -d /tmp/hb-atspi-config-XXXXXX)
awk -F/ '
    { section = $1; rest = substr($0, length($1) + 2) }
    section != last { printf "[%s]\n", section; last = section }
    { gsub(/ /, "%20", rest); sub(/=/, "=", rest); print rest }
' "$here/../../bench/returning-player.txt" | sed 's/^\[\(.*\)\]$/[\1]/; /^\[/ s/ /%20/g' >"$config/Huebreaker.conf"
printf '[Accessibility]\nColour%%20Symbols=True\n' >>"$config/Huebreaker.conf"

hb_xvfb_start
hb_atspi_start
XDG_CONFIG_HOME="$config" QT_QPA_PLATFORM=xcb "$program" >"$hb_atspi_work/out.log" 2>&1 &
app=$!

# The dump of the window with that caption, once it shows `line`.
expect() { # caption file line...
    local caption=$1 file=$2 line deadline=$((SECONDS + 15))
    shift 2
    while :; do
        hb_atspi_dump --caption "$caption" --timeout 5 >"$file" 2>/dev/null || true
        local missing=
        for line in "$@"; do
            grep -qF -- "$line" "$file" || missing=$line
        done
        [ -z "$missing" ] && break
        [ $SECONDS -lt $deadline ] || fail "'$caption' has no line '$missing':
$(cat "$file")"
        sleep 0.3
    done
    [ -z "$dumps" ] || cp "$file" "$dumps/"
    echo "atspi selftest: '$caption' reads as a screen reader should ($(wc -l <"$file") objects)"
}

# Keys to the program's window with that title (there is no window manager
# to give it the focus).
key() { # title key...
    local title=$1 id= deadline=$((SECONDS + 10))
    shift
    until id=$(xdotool search --onlyvisible --pid "$app" --name "^$title\$" 2>/dev/null | head -n1) &&
        [ -n "$id" ]; do
        [ $SECONDS -lt $deadline ] || fail "no window '$title'"
        sleep 0.1
    done
    xdotool windowfocus --sync "$id" 2>/dev/null || true
    xdotool key --delay 80 "$@"
    sleep 0.3
}
tab=$'\t'

expect "Huebreaker" "$hb_atspi_work/newgame.txt" \
    "dialog${tab}Huebreaker${tab}" \
    "text${tab}Enter your name:${tab}Type your name here.${tab}labelled by: Enter your name:" \
    "combo box${tab}Four Markers${tab}Select the game size in markers per row. The default is 4.${tab}labelled by: Game size (markers per row):" \
    "${tab}labelled by: Number of available colours:" \
    "push button${tab}Play${tab}Play Huebreaker!" \
    "push button${tab}Quit${tab}Exit Huebreaker"

# Play, then the Game menu's Best Times.
key "Huebreaker" Return
key "Huebreaker 2.0" alt+g b
expect "Huebreaker Best Times" "$hb_atspi_work/besttimes.txt" \
    "combo box${tab}Four Markers, Six Colours${tab}Choose Game Type" \
    "push button${tab}Clear This Time${tab}Click here to remove the current best time." \
    "push button${tab}Close${tab}Close this window." \
    "label${tab}Not Set${tab}Player Name"
key "Huebreaker Best Times" Escape

# Options, Game Colours, Select Your Own.
key "Huebreaker 2.0" alt+o c s
expect "Select Custom Colours" "$hb_atspi_work/customcolours.txt" \
    "push button${tab}Colour 1: Black${tab}Click here to change this Custom Colour." \
    "push button${tab}Colour 8: Purple${tab}Click here to change this Custom Colour." \
    "text${tab}Colour 3 name${tab}Enter the name you want displayed for your chosen colour here." \
    "push button${tab}Ok${tab}Close this window and save changes." \
    "push button${tab}Cancel${tab}Close this window and ignore changes."
key "Select Custom Colours" Escape
echo "atspi selftest: passed"
