#!/usr/bin/env bash
# The end-to-end test of the real program in a real X window, driven only by
# pointer and keyboard events (xdotool) on its windows; what is on the board
# is read from screenshots at places computed from the twips layout. Run by
# scripts/e2e, which builds the program and starts the X server:
#   tests/e2e/driver.sh PROGRAM [SCENARIO...]   (with DISPLAY set)
# It stops at the first failure, with a screenshot and the end of the
# program's output, and leaves no process or folder behind on any way out.
#
# With HB_E2E_WINE_PREFIX set (scripts/windows), PROGRAM is the Windows
# program installed in that Wine prefix, given by its Windows path, and runs
# under Wine: its store is the prefix's registry, its history in the
# prefix's application data folder (scenario windowsFirstRunWinsARecord).
set -euo pipefail

wine_prefix=${HB_E2E_WINE_PREFIX:-}
if [ -n "$wine_prefix" ]; then program=$1; else program=$(realpath "$1"); fi
shift
work=$(mktemp -d -t hb-e2e-XXXXXX) # under $TMPDIR, else /tmp
log=$work/program.log
pid=
app=
listener=
started=$SECONDS
# The screen-reader plumbing (a private session bus with the accessibility
# bus), started by the scenarios that read the program as a screen reader does.
. "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/atspi.sh"

# --- Clean-up and failures ---------------------------------------------

# Ends the running program, if any: the runuser parent and the program.
stopProgram() {
    [ -n "$pid" ] || return 0
    kill "$app" "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    pid=
    app=
}

# Every way out (pass, failure, set -e, a signal) ends the program and
# removes the work folder; nothing in here may stop half-way.
cleanUp() {
    local status=$?
    set +e
    trap - EXIT
    stopProgram
    [ -z "$listener" ] || kill "$listener" 2>/dev/null
    hb_atspi_stop
    [ -z "$hb_atspi_work" ] || rm -rf "$hb_atspi_work"
    chmod -R u+w "$work" 2>/dev/null
    rm -rf "$work"
    exit "$status"
}
trap cleanUp EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
# A failure inside a command substitution stops the whole driver at once.
trap 'exit 1' USR1

# Reports the first failure only, with the screen and the end of the
# program's own output, then stops the driver (from a subshell too).
fail() {
    if mkdir "$work/failed" 2>/dev/null; then
        local shots=${HB_E2E_SHOTS:-/tmp}
        import -window root "$shots/hb-e2e-failure.png" 2>/dev/null || true
        echo "e2e: FAILED: $*" >&2
        echo "e2e: the screen at that moment: $shots/hb-e2e-failure.png" >&2
        if [ -s "$log" ]; then
            cp "$log" "$shots/hb-e2e-program.log" 2>/dev/null || true
            echo "e2e: the program's last output ($shots/hb-e2e-program.log):" >&2
            tail -n 20 "$log" | sed 's/^/e2e:   | /' >&2
        fi
    fi
    [ "$BASHPID" = $$ ] || kill -USR1 $$
    exit 1
}

# A program that died is reported at once, not after a wait for its window.
checkRunning() {
    [ -n "$pid" ] && ! kill -0 "$pid" 2>/dev/null || return 0
    local status=0
    if [ "$BASHPID" = $$ ]; then
        wait "$pid" || status=$?
        pid=
        fail "the program ended unexpectedly with status $status"
    fi
    fail "the program ended unexpectedly"
}

# --- Helpers -----------------------------------------------------------

step() { echo "e2e: [$((SECONDS - started))s] $*"; }
# HB_E2E_TRACE=1 shows every window found, key and click with its time.
trace() { [ -z "${HB_E2E_TRACE:-}" ] || echo "e2e:   $(date +%T.%N | cut -c1-12) $*" >&2; }

# Runs a check until it passes or the seconds given run out; the screen
# catches up with the program in its own time, more slowly on a busy machine.
waitUntil() { # seconds, command...
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        checkRunning
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.1
    done
}

# Starts the program on the store folder given ($1) as the user given ($2,
# default: this one), in English whatever the desktop around the test
# speaks; `language=de start ...` starts it on a desktop in that language.
start() {
    local config=$1 user=${2:-}
    local speech=(-u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8)
    [ -z "${language:-}" ] || speech+=("LANGUAGE=$language")
    # The game history goes to the work folder, never the player's own: one
    # for this user, another for a user given, who must be able to write it.
    local data=$work/data${user:+-$user}
    mkdir -p "$data"
    [ -z "$user" ] || chown "$user" "$data"
    : >"$log"
    if [ -n "$user" ]; then
        local copy
        copy=$(programFor "$user")
        runuser -u "$user" -- env "${speech[@]}" DISPLAY="$DISPLAY" XDG_CONFIG_HOME="$config" \
            XDG_DATA_HOME="$data" QT_QPA_PLATFORM=xcb "$copy" >"$log" 2>&1 &
        pid=$!
        # runuser keeps running as the parent of the program, whose windows
        # carry its own process id.
        app=
        waitUntil 20 childOf "$pid" || fail "the program did not start as $user"
        app=$(pgrep -P "$pid" | head -n1)
    elif [ -n "$wine_prefix" ]; then
        # The Wine process is the Windows program's own, whose windows carry
        # its process id.
        WINEPREFIX=$wine_prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" wine "$program" >"$log" 2>&1 &
        pid=$!
        app=$pid
    else
        env "${speech[@]}" XDG_CONFIG_HOME="$config" XDG_DATA_HOME="$data" QT_QPA_PLATFORM=xcb "$program" \
            >"$log" 2>&1 &
        pid=$!
        app=$pid
    fi
}
childOf() { pgrep -P "$1" >/dev/null; }

# Another user may not reach the program where it was built (a clone in
# root's mode-700 home): it runs a copy, with the charts' module beside it,
# from a folder of its own in the work folder, which every user must be able
# to pass through.
programFor() { # user
    local folder=$work/program-$1 dir
    if [ ! -d "$folder" ]; then
        chmod 0755 "$work"
        dir=$(dirname "$work")
        while :; do
            [ $(($(stat -c '0%a' "$dir") & 1)) -eq 1 ] ||
                fail "$dir cannot be passed through by $1: set TMPDIR to a folder every user can reach"
            [ "$dir" != / ] || break
            dir=$(dirname "$dir")
        done
        mkdir -m 0755 "$folder"
        cp "$program" "$(dirname "$program")"/libhuebreaker-charts.so "$folder/"
        chmod 0755 "$folder"/*
    fi
    echo "$folder/$(basename "$program")"
}

# The visible window of the program whose title matches, waiting for it.
# Titles are read as the window system shows them (an untitled window shows
# the program's name).
window() { # title regex [geometry WxH]
    local id deadline=$((SECONDS + 30))
    while [ $SECONDS -lt $deadline ]; do
        for id in $(xdotool search --all --onlyvisible --pid "$app" --name '.*' 2>/dev/null); do
            [[ "$(xdotool getwindowname "$id" 2>/dev/null)" =~ $1 ]] || continue
            if [ -z "${2:-}" ] || [ "$(size "$id")" = "$2" ] || framedSize "$id" "$2"; then
                trace "window '$1' ${2:-} is $id"
                echo "$id"
                return 0
            fi
        done
        checkRunning
        sleep 0.1
    done
    fail "no window titled '$1' ${2:+of size $2 }appeared; open: $(visibleTitles)"
}

# Under Wine the X window of a framed window holds its frame as well, which
# Wine draws: its client area is the layout's. The frame's sides and caption
# are learnt from the first framed window of a known client size, and every
# position inside a window is taken from its client area's corner. Learnt in
# a subshell, they are kept in a file.
frame_side=0
frame_top=0
loadFrame() { [ ! -f "$work/frame" ] || read -r frame_side frame_top <"$work/frame"; }
framedSize() { # window, client size WxH
    [ -n "$wine_prefix" ] || return 1
    local w h cw=${2%x*} ch=${2#*x}
    read -r w h < <(size "$1" | tr x ' ')
    local side=$(((w - cw) / 2)) top=$((h - ch - (w - cw) / 2))
    [ $((w - cw)) -gt 0 ] && [ $((w - cw)) -le 16 ] && [ "$top" -ge 10 ] && [ "$top" -le 40 ] || return 1
    echo "$side $top" >"$work/frame"
    trace "a frame of $side pixels at the sides and $top at the top"
}

gone() { # window id
    waitUntil 20 notVisible "$1" || fail "window $1 did not close"
    trace "window $1 is gone"
}
notVisible() { ! xdotool search --all --onlyvisible --pid "$app" --name '.*' 2>/dev/null | grep -qx "$1"; }

# Waits for the program to end by itself; its exit status must be 0.
ended() {
    local deadline=$((SECONDS + 20)) status=0
    while kill -0 "$pid" 2>/dev/null; do
        [ $SECONDS -lt $deadline ] || fail "the program is still running: $(visibleTitles)"
        sleep 0.1
    done
    wait "$pid" || status=$?
    pid=
    app=
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

visibleTitles() {
    local id
    for id in $(xdotool search --all --onlyvisible --pid "$app" --name '.*' 2>/dev/null); do
        printf "'%s' " "$(xdotool getwindowname "$id" 2>/dev/null)"
    done
}

size() { xdotool getwindowgeometry --shell "$1" | awk -F= '/WIDTH/{w=$2} /HEIGHT/{h=$2} END{print w "x" h}'; }
origin() {
    local at
    at=$(xdotool getwindowgeometry --shell "$1" | awk -F= '/^X=/{x=$2} /^Y=/{y=$2} END{print x, y}')
    [ -n "$at" ] || fail "window $1 has no position"
    loadFrame
    set -- $at
    echo "$(($1 + frame_side)) $(($2 + frame_top))"
}

keys() { # window, keys...
    local w=$1
    shift
    trace "keys $* to $w"
    xdotool windowfocus --sync "$w" 2>/dev/null || true
    sleep 0.1
    xdotool key --delay 60 "$@"
    sleep 0.3
}

# Pointer moves go without --sync: xdotool waits 15 s for a move to where
# the pointer already is. Moves and clicks reach the server in order anyway.
click() { # screen x y [button]
    trace "click ${3:-1} at $1,$2"
    xdotool mousemove "$1" "$2"
    sleep 0.1
    xdotool click "${3:-1}"
    sleep 0.2
}

# Twips to pixels (15 to the pixel), to the nearest pixel.
px() { echo $(((($1) + 7) / 15)); }

# The colour of one pixel of a window, as RRGGBB.
pixel() { # window x y
    import -window "$1" "$work/shot.png" 2>/dev/null || return 0
    loadFrame
    convert "$work/shot.png" -crop "1x1+$(($2 + frame_side))+$(($3 + frame_top))" txt:- | tail -n1 | grep -o '#[0-9A-F]\{6\}' | tr -d '#'
}
pixelIs() { [ "$(pixel "$1" "$2" "$3")" = "$4" ]; } # window x y RRGGBB

# The main window's client area starts below its menu bar: the first row
# painted in the background colour (dark green, 0x004000) at the left edge.
clientTop() { # window
    local top=
    waitUntil 20 clientTopShown "$1" || fail "the main window shows no background below its menu bar"
    echo "$top"
}
clientTopShown() {
    import -window "$1" "$work/shot.png" 2>/dev/null || return 1
    loadFrame
    top=$(convert "$work/shot.png" -crop "1x80+$((frame_side + 2))+$frame_top" txt:- |
        awk -F'[,:]' '/#004000/{print $2; exit}')
    [ -n "$top" ]
}

# The default palette in index order, as the screen shows it (RRGGBB).
palette=(000000 FF0000 FFFF00 00FF00 0000FF FFFFFF FF8000 FF00FF)
paletteIndex() { # RRGGBB; "?" when it is no colour of the palette
    local i
    for i in "${!palette[@]}"; do
        [ "${palette[$i]}" = "$1" ] && echo "$i" && return 0
    done
    echo "?"
}

# --- The main window, from the board layout ----------------------------
# Board at (480, 720) of the client area; code box k at (600 + 360k, 420) of
# the board; guess box k of row r at (600 + 360k, 4440 - 360(r - 1)); boxes
# 255 twips square. The colour frame opens 25 twips under the box, colour j
# at (60 + 300(j mod 2), 180 + 300(j div 2)) in it. Check sits at (720, 4980)
# of the marks panel at (4280, 780) in the six-marker layout, 1335 x 255.

# The palette indices shown by boxes 0 .. n-1 of a board row (0: the code
# row), from one screenshot; "empty" for a grey box.
boardRow() { # main window, client top, row, positions
    local k out=() y
    if [ "$3" -eq 0 ]; then y=$((720 + 420)); else y=$((720 + 4440 - 360 * ($3 - 1))); fi
    import -window "$1" "$work/shot.png" 2>/dev/null || return 0
    loadFrame
    for ((k = 0; k < $4; k++)); do
        local colour
        colour=$(convert "$work/shot.png" -crop "1x1+$((frame_side + $(px $((480 + 600 + 360 * k + 127)))))+$((frame_top + $2 + $(px $((y + 127)))))" \
            txt:- | tail -n1 | grep -o '#[0-9A-F]\{6\}' | tr -d '#')
        if [ "$colour" = 808080 ]; then out+=(empty); else out+=("$(paletteIndex "$colour")"); fi
    done
    echo "${out[@]}"
}

# The hidden code as test mode shows it, once every box shows a colour.
readCode() { # main window, client top, positions
    local code=
    waitUntil 20 codeShown "$@" || fail "the code row shows '$code', not a whole code"
    echo "$code"
}
codeShown() {
    code=$(boardRow "$1" "$2" 0 "$3")
    [ -n "$code" ] && [[ "$code" != *empty* && "$code" != *"?"* ]]
}

expectRow() { # main window, client top, row, indices...
    local m=$1 top=$2 row=$3 got=
    shift 3
    waitUntil 20 rowShows "$m" "$top" "$row" "$@" || fail "row $row shows '$got', expected '$*'"
}
rowShows() {
    local m=$1 top=$2 row=$3
    shift 3
    got=$(boardRow "$m" "$top" "$row" $#)
    [ "$got" = "$*" ]
}

# Each colour is chosen from the colour frame, clicked once the frame shows
# it: the frame unrolls on a timer, later on a busy machine.
enterGuess() { # main window, client top, row, colour indices...
    local m=$1 top=$2 row=$3 k=0 j boxTop x y
    shift 3
    read -r x y < <(origin "$m")
    boxTop=$((720 + 4440 - 360 * (row - 1)))
    for j in "$@"; do
        local left=$((480 + 600 + 360 * k))
        local cx cy
        cx=$(px $((left + 60 + 300 * (j % 2) + 127)))
        cy=$((top + $(px $((boxTop + 255 + 25 + 180 + 300 * (j / 2) + 127)))))
        xdotool mousemove $((x + $(px $((left + 127))))) $((y + top + $(px $((boxTop + 127)))))
        waitUntil 20 pixelIs "$m" "$cx" "$cy" "${palette[$j]}" ||
            fail "the colour frame of row $row, box $k shows no colour $j"
        click $((x + cx)) $((y + cy))
        k=$((k + 1))
    done
}

pressCheck() { # main window, client top
    local x y
    read -r x y < <(origin "$1")
    click $((x + $(px $((4280 + 720 + 667))))) $((y + $2 + $(px $((780 + 4980 + 127)))))
}

# --- The store --------------------------------------------------------

# Every "Section/Key=value" line of the store, sorted, with %20 decoded.
storeLines() { # file
    awk '/^\[/ { section = substr($0, 2, length($0) - 2); next }
         /=/ { print section "/" $0 }' "$1" | sed 's/%20/ /g' | LC_ALL=C sort
}

# The store holds exactly these lines, nothing more; a value "<digits>"
# stands for any number.
expectWholeStore() { # file, expected lines
    expectStoreLines "$(storeLines "$1")" "$2" store
}
expectStoreLines() { # sorted lines, expected lines, what holds them
    local got expected i
    mapfile -t got < <(printf '%s\n' "$1")
    mapfile -t expected < <(printf '%s\n' "$2" | LC_ALL=C sort)
    [ ${#got[@]} -eq ${#expected[@]} ] ||
        fail "the $3 holds ${#got[@]} keys, expected ${#expected[@]}: ${got[*]}"
    for i in "${!expected[@]}"; do
        local want=${expected[$i]} line=${got[$i]}
        if [[ "$want" == *"=<digits>" ]]; then
            [[ "$line" == "${want%<digits>}"* && "${line#"${want%<digits>}"}" =~ ^[0-9]+$ ]] && continue
        else
            [ "$line" = "$want" ] && continue
        fi
        fail "the $3 holds '$line', expected '$want'"
    done
}

# --- Scenarios ---------------------------------------------------------
# One function per run of the program; each starts it, plays and checks what
# it leaves behind. New scenarios go in the list at the end.

# The splash, shortened by a click on it.
passSplash() {
    local splash sx sy
    splash=$(window '^Huebreaker$' 414x220)
    read -r sx sy < <(origin "$splash")
    click $((sx + 207)) $((sy + 110))
    gone "$splash"
}

# The new game dialog in test mode: six markers, eight colours, the masking
# trigger then the test-mode code, Play. Returns the main window.
newGameInTestMode() { # dialog window
    local d=$1 x y
    read -r x y < <(origin "$d")
    # The name box has the focus with its text selected: typing replaces it.
    xdotool windowfocus --sync "$d" 2>/dev/null || true
    xdotool type --delay 40 "FERNHILL "
    xdotool type --delay 40 "KIWI"
    # The combo boxes sit in the sizes frame (240, 960) of the main frame
    # (120, 120) at (2745, 180) and (2745, 645), 1560 x 345.
    click $((x + $(px $((120 + 240 + 2745 + 780))))) $((y + $(px $((120 + 960 + 180 + 172)))))
    xdotool key --delay 80 Home Down Return
    click $((x + $(px $((120 + 240 + 2745 + 780))))) $((y + $(px $((120 + 960 + 645 + 172)))))
    xdotool key --delay 80 Home Down Return
    sleep 0.2
    click $((x + $(px $((120 + 2070 + 607))))) $((y + $(px $((120 + 2580 + 187))))) # Play
}

playAndWin() { # main window
    local m=$1 top code
    top=$(clientTop "$m")
    keys "$m" F2 # Start Game
    read -r -a code < <(readCode "$m" "$top" 6)
    step "hidden code shown in test mode: ${code[*]}"
    enterGuess "$m" "$top" 1 "${code[@]}"
    expectRow "$m" "$top" 1 "${code[@]}"
    pressCheck "$m" "$top"
}

# What the first run stores: the defaults (colour symbols off), the game type chosen, no player
# name (the test-mode name is never stored) and the record of game type 3
# (six markers, eight colours) under the test-mode name, one guess, seconds.
wonStore() {
    cat <<'STORE'
Accessibility/Colour Symbols=False
Accessibility/High Contrast=False
BT/BT0GmA=
BT/BT0Gs=0
BT/BT0Hr=0
BT/BT0Mn=0
BT/BT0Nm=
BT/BT0Sc=0
BT/BT1GmA=
BT/BT1Gs=0
BT/BT1Hr=0
BT/BT1Mn=0
BT/BT1Nm=
BT/BT1Sc=0
BT/BT2GmA=
BT/BT2Gs=0
BT/BT2Hr=0
BT/BT2Mn=0
BT/BT2Nm=
BT/BT2Sc=0
BT/BT3GmA=Off
BT/BT3Gs=1
BT/BT3Hr=0
BT/BT3Mn=0
BT/BT3Nm=KIWI
BT/BT3Sc=<digits>
Custom Colours/Custom Colour 0=0
Custom Colours/Custom Colour 0 Name=Black
Custom Colours/Custom Colour 1=255
Custom Colours/Custom Colour 1 Name=Red
Custom Colours/Custom Colour 2=65535
Custom Colours/Custom Colour 2 Name=Yellow
Custom Colours/Custom Colour 3=65280
Custom Colours/Custom Colour 3 Name=Green
Custom Colours/Custom Colour 4=16711680
Custom Colours/Custom Colour 4 Name=Blue
Custom Colours/Custom Colour 5=16777215
Custom Colours/Custom Colour 5 Name=White
Custom Colours/Custom Colour 6=33023
Custom Colours/Custom Colour 6 Name=Orange
Custom Colours/Custom Colour 7=16711935
Custom Colours/Custom Colour 7 Name=Purple
Custom Colours/Use Custom Colours=False
Game Settings/Background Colour=16384
Game Settings/Colour Preview=False
Game Settings/Colour Repetition=True
Game Settings/Extended Popup Menu=True
Game Settings/Game Board Colour=-2147483624
Game Settings/Game Colours=8
Game Settings/Game Size=6
Game Settings/Player Name=
Game Settings/Save Settings=True
Game Settings/Show Splash=True
Game Settings/Timed Game=True
Game Settings/Version Installed=2.0
STORE
}

# The first run, from the welcome window to a won game with its record, then
# Exit. A screenshot of the main window with the won game goes to the file
# given, if any.
firstRunWon() { # store folder, screenshot
    start "$1"
    keys "$(window 'first time')" Return # welcome: Continue
    passSplash
    newGameInTestMode "$(window '^Huebreaker$' 347x226)"
    local main
    main=$(window '^Huebreaker 2\.0 \[Test Mode\]$')
    playAndWin "$main"
    step "won: the results window, then the best times window"
    keys "$(window '^Huebreaker$')" Return
    local best
    best=$(window '^Huebreaker Best Times$')
    keys "$best" Return
    gone "$best"
    if [ -n "${2:-}" ]; then
        sleep 0.5
        import -window "$main" "$2" 2>/dev/null || fail "no screenshot of the main window"
    fi
    keys "$main" ctrl+x # Exit
    ended
}

firstRunWinsARecord() {
    step "first run on an empty store"
    local config=$work/config
    mkdir -p "$config"
    firstRunWon "$config"
    local store=$config/Huebreaker.conf
    [ -f "$store" ] || fail "no store was written"
    expectWholeStore "$store" "$(wonStore)"
    cp "$store" "$work/after-win.conf"
}

secondRunLoses() {
    step "second run: a lost game"
    local config=$work/config
    start "$config"
    passSplash
    local dialog
    dialog=$(window '^Huebreaker$' 347x226)
    newGameInTestMode "$dialog"
    local main x y top code wrong=() k
    main=$(window '^Huebreaker 2\.0 \[Test Mode\]$')
    read -r x y < <(origin "$main")
    top=$(clientTop "$main")
    keys "$main" F2
    read -r -a code < <(readCode "$main" "$top" 6)
    for k in "${code[@]}"; do wrong+=($(((k + 1) % 8))); done
    enterGuess "$main" "$top" 1 "${wrong[@]}"
    expectRow "$main" "$top" 1 "${wrong[@]}"
    pressCheck "$main" "$top"
    # Rows 2 to 10: the row menu copies the last guess (right click on a
    # box, then the item's access key).
    local row
    for row in 2 3 4 5 6 7 8 9 10; do
        local boxTop=$((720 + 4440 - 360 * (row - 1)))
        xdotool mousemove $((x + $(px $((480 + 600 + 127))))) $((y + top + $(px $((boxTop + 127)))))
        sleep 0.3
        xdotool click 3
        sleep 0.3
        xdotool key l
        sleep 0.2
        expectRow "$main" "$top" "$row" "${wrong[@]}"
        pressCheck "$main" "$top"
    done
    step "lost: the loss message"
    local message
    message=$(window '^Task not completed$')
    keys "$message" Return
    gone "$message"
    keys "$main" ctrl+x
    ended
    # A lost game sets no record: the store is the one the first run left.
    [ "$(storeLines "$config/Huebreaker.conf")" = "$(storeLines "$work/after-win.conf")" ] ||
        fail "the store changed: $(diff <(storeLines "$work/after-win.conf") <(storeLines "$config/Huebreaker.conf") | tr '\n' ' ')"
}

# Qt Charts is no part of the program's start: the charts' module and Qt
# Charts are mapped into the program only once the statistics window opens,
# and then draw its chart. A first run out of test mode, where the window
# is on offer.
mapped() { grep -q "$1" "/proc/$app/maps"; }
statisticsDrawTheirChart() {
    step "the statistics window loads the charts' module and draws its chart"
    mkdir -p "$work/charts-config"
    start "$work/charts-config"
    keys "$(window 'first time')" Return # welcome: Continue
    passSplash
    keys "$(window '^Huebreaker$' 347x226)" Return # Play
    local main
    main=$(window '^Huebreaker 2\.0$')
    ! mapped libQt6Charts || fail "Qt Charts was loaded before a chart was drawn"
    ! mapped huebreaker-charts || fail "the charts' module was loaded before a chart was drawn"
    # Statistics is the Game menu's one item with the access key T.
    keys "$main" alt+g t
    local statistics
    statistics=$(window '^Statistics$')
    mapped huebreaker-charts || fail "the statistics window did not load the charts' module"
    mapped libQt6Charts || fail "the statistics window did not load Qt Charts"
    ! grep -q "chart module cannot be used" "$log" || fail "the charts' module was refused: $(cat "$log")"
    keys "$statistics" Escape
    gone "$statistics"
    keys "$main" ctrl+x
    ended
}

# Root ignores file modes, so the store is put below a regular file; as a
# plain user a read-only store file is tried as well.
saveThatCannotBeWritten() { # how: "blocked" or "read-only"
    step "a store that cannot be written ($1)"
    local config store before user=
    if [ "$1" = blocked ]; then
        config=$work/blocker
        echo "not a folder" >"$config"
        store=$config
    else
        config=$work/readonly
        mkdir -p "$config"
        cp "$work/after-win.conf" "$config/Huebreaker.conf"
        # Neither the file nor its folder (a save writes a new file there
        # and renames it over the old one) can be written by the player.
        chmod 0444 "$config/Huebreaker.conf"
        chmod 0555 "$config"
        chmod 0755 "$work"
        store=$config/Huebreaker.conf
        [ "$(id -u)" -eq 0 ] && user=nobody
    fi
    before=$(sha256sum <"$store")
    start "$config" "$user"
    # Nothing could be read from the blocked store: a first run.
    [ "$1" = blocked ] && keys "$(window 'first time')" Return
    passSplash
    keys "$(window '^Huebreaker$' 347x226)" Return # Play
    local main
    main=$(window '^Huebreaker 2\.0$')
    keys "$main" ctrl+x
    local message
    message=$(window '^Registry Write Error$')
    keys "$message" Return
    ended # one message only: a second one would keep the program running
    [ "$(sha256sum <"$store")" = "$before" ] || fail "the failed save changed the store"
    [ "$1" = blocked ] || [ "$(ls -A "$config")" = "Huebreaker.conf" ] || fail "the failed save left files: $(ls -A "$config")"
}

# The game history after the won and the lost game, read as a player would
# read it, with Python's sqlite3: both games with every checked row, their
# outcomes and codes. Both were played in test mode and are kept as such.
historyHoldsTheGames() {
    step "the game history holds the won and the lost game"
    checkHistory "$work/data/Huebreaker/history.sqlite" won lost
}

# The history file holds these games, in this order, as played here.
checkHistory() { # file, outcomes...
    local file=$1
    shift
    [ -f "$file" ] || fail "no game history was written ($file)"
    local problems
    problems=$(python3 - "$file" "$@" <<'PY'
import sqlite3, sys
db = sqlite3.connect(f"file:{sys.argv[1]}?mode=ro", uri=True)
outcomes = sys.argv[2:]
problems = []
def need(ok, what):
    if not ok:
        problems.append(what)
need(db.execute("PRAGMA integrity_check").fetchone()[0] == "ok", "integrity check fails")
games = db.execute("SELECT id, outcome, code, ended, positions, colours, test_mode, timed, seconds"
                   " FROM games ORDER BY id").fetchall()
need([g[1] for g in games] == outcomes, f"outcomes {[g[1] for g in games]}, not {outcomes}")
for gid, outcome, code, ended, positions, colours, test_mode, timed, seconds in games:
    rows = db.execute("SELECT row, guess, blacks, whites FROM rows WHERE game_id = ? ORDER BY row",
                      (gid,)).fetchall()
    need(code is not None and len(code) == 6 and all(c in "12345678" for c in code),
         f"game {gid}: code {code!r}")
    need(ended is not None and (positions, colours, test_mode, timed) == (6, 8, 1, 1)
         and seconds is not None, f"game {gid}: {ended!r} {positions}/{colours} test={test_mode} timed={timed}")
    if outcome == "won":
        need([r[1:] for r in rows] == [(code, 6, 0)], f"won game rows {rows}")
    elif outcome == "lost" and code:
        wrong = "".join(str(int(c) % 8 + 1) for c in code)
        need([r[0] for r in rows] == list(range(1, 11)), f"lost game rows {[r[0] for r in rows]}")
        need(all(r[1] == wrong and r[2] == 0 for r in rows), f"lost game rows {rows}, guessed {wrong}")
print("; ".join(problems))
PY
) || fail "the history could not be read"
    [ -z "$problems" ] || fail "history: $problems"
}

# --- Runs on what the first run left --------------------------------------

# A store folder of its own holding what the first run stored; prints it.
storeAfterWin() { # folder name, scenario
    [ -f "$work/after-win.conf" ] || fail "$2 runs after firstRunWinsARecord"
    mkdir -p "$work/$1"
    cp "$work/after-win.conf" "$work/$1/Huebreaker.conf"
    echo "$work/$1"
}

# A faster game than the first run's sets a record: its window, titled so,
# follows the results window and is closed.
closeRecordWindow() { # title regex
    sleep 1
    local id
    for id in $(xdotool search --all --onlyvisible --pid "$app" --name "$1" 2>/dev/null); do
        keys "$id" Return
        gone "$id"
    done
}

# Ends the screen-reader plumbing and what told the next program to use it.
atspiEnd() {
    hb_atspi_stop
    unset DBUS_SESSION_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON NO_AT_BRIDGE
}

# --- Under Wine ---------------------------------------------------------

# The store as the Windows program keeps it: one registry key per section
# under HKCU\Software\Huebreaker\Huebreaker, every value a text (REG_SZ),
# read back with `reg query` into the "Section/Key=value" lines of a store
# file.
registryLines() {
    WINEPREFIX=$wine_prefix WINEDEBUG=-all wine reg query 'HKCU\Software\Huebreaker\Huebreaker' /s 2>/dev/null |
        tr -d '\r' | awk '
            /^HKEY_/ { n = split($0, parts, "\\"); section = parts[n]; next }
            /^    / {
                line = substr($0, 5)
                at = index(line, "    REG_"); if (at == 0) next
                name = substr(line, 1, at - 1); rest = substr(line, at + 4)
                type = rest; sub(/ .*/, "", type)
                value = substr(rest, length(type) + 5)
                if (type != "REG_SZ") value = "<" type ">" value
                print section "/" name "=" value
            }' | LC_ALL=C sort
}

# The first run under Wine: a game won through the real window, Exit, then
# the registry holding the store of that run, each value a text, and the
# history holding the game.
windowsFirstRunWinsARecord() {
    step "first run of the installed Windows program in a fresh prefix"
    firstRunWon "" "${HB_E2E_SHOTS:-/tmp}/windows-main-window.png"
    local lines
    lines=$(registryLines)
    [ -n "$lines" ] || fail "the registry holds no settings under HKCU\\Software\\Huebreaker\\Huebreaker"
    expectStoreLines "$lines" "$(wonStore)" registry
    [ "$(grep -c -E '^(Game Settings|Custom Colours|BT)/' <<<"$lines")" -eq 53 ] ||
        fail "the registry does not hold the 53 keys of the three sections"
    local user
    user=$(WINEPREFIX=$wine_prefix WINEDEBUG=-all wine cmd /c 'echo %APPDATA%' 2>/dev/null | tr -d '\r')
    checkHistory "$(WINEPREFIX=$wine_prefix winepath -u "$user" 2>/dev/null)/Huebreaker/history.sqlite" won
}

# --- Keyboard play, read back as a screen reader gets it ----------------

colourNames=(Black Red Yellow Green Blue White Orange Purple)
colourIndexOf() { # name; "?" for none of the palette
    local i
    for i in "${!colourNames[@]}"; do
        [ "${colourNames[$i]}" = "$1" ] && echo "$i" && return 0
    done
    echo "?"
}

# What a screen reader gets of the program's windows (see atspi_dump.py):
# role<TAB>name<TAB>description, one object a line.
spoken() { hb_atspi_dump --pid "$app" --timeout 20 2>/dev/null || true; }
# Waits until an object of the program is named so (with this description,
# when one is given).
expectSpoken() { # name [description]
    waitUntil 20 spokenHas "$@" ||
        fail "a screen reader does not get '$*'; the board reads: $(spoken | cut -f2,3 | grep -E '^(Row|Code)' | tr '\t\n' ' |')"
}
spokenHas() {
    local text
    text=$(spoken)
    if [ $# -ge 2 ]; then
        grep -qF -- $'\t'"$1"$'\t'"$2" <<<"$text"
    else
        grep -qE -- $'\t'"$1"$'(\t|$)' <<<"$text"
    fi
}

# The results window (captioned Huebreaker) holds an object of this name.
resultsSpeak() { # name
    local text
    text=$(hb_atspi_dump --caption Huebreaker --timeout 5 2>/dev/null) || return 1
    grep -qF -- $'\t'"$1"$'\t' <<<"$text"
}

# The hidden code as test mode shows it, read by its accessible names.
spokenCode() { # positions
    local code=
    waitUntil 20 codeSpoken "$1" || fail "the code reads '$code', not a whole code"
    echo "$code"
}
codeSpoken() {
    local text k name
    text=$(spoken)
    code=
    for ((k = 1; k <= $1; k++)); do
        name=$(grep -oE $'\t'"Code position $k: [A-Za-z]+" <<<"$text" | head -n1 | sed 's/.*: //')
        code+="$(colourIndexOf "$name") "
    done
    [[ "$code" != *"?"* ]]
}

# The results window of a won game of six markers, read as a screen reader
# gets it in the words given, then closed: the code's last position, each
# frame by its own caption, and the player's name labelled by its label,
# then its frame.
resultsReadBack() { # "Code position", colour, "Game Statistics", "Game Settings", "Test Mode", "Player Name:"
    local results told
    results=$(window '^Huebreaker$')
    waitUntil 20 resultsSpeak "$1 6: $2" ||
        fail "the results window's code does not read '$1 6: $2': $(hb_atspi_dump --caption Huebreaker 2>&1 | grep -i code | tr '\t\n' ' |')"
    told=$(hb_atspi_dump --caption Huebreaker --timeout 5 2>/dev/null)
    grep -qP "^\s+panel\t$3\t" <<<"$told" && grep -qP "^\s+panel\t$4\t" <<<"$told" ||
        fail "the results window's frames do not read as '$3' and '$4': $(grep -P '^\s+panel' <<<"$told" | tr '\t\n' ' |')"
    grep -qP "\t$5\t.*\tlabelled by: $6\tlabelled by: $3\$" <<<"$told" ||
        fail "the player's name is not labelled by '$6': $(grep -F "$5" <<<"$told" | tr '\t\n' ' |')"
    keys "$results" Return
    gone "$results"
}

# Keys that put colour j (0-based) in the cursor's box through the colour
# frame: Space opens it on the first colour, the arrows move the highlight
# (two colours a line), Return chooses.
frameKeys() { # j
    local out=(space) d
    for ((d = 0; d < $1 / 2; d++)); do out+=(Down); done
    [ $(($1 % 2)) -eq 0 ] || out+=(Right)
    out+=(Return)
    echo "${out[@]}"
}

expectRowSpoken() { # row, colour indices...
    local row=$1 k=1 j
    shift
    for j in "$@"; do
        expectSpoken "Row $row, position $k: ${colourNames[$j]}"
        k=$((k + 1))
    done
}

# A whole game with keys only (digits, the colour frame by arrows, Delete,
# Return for Check), with colour symbols on, and the board read back through
# AT-SPI after each step: the names a screen reader speaks.
keyboardGameReadBack() {
    step "a keyboard-only game, read back through AT-SPI"
    local config
    config=$(storeAfterWin keyboard keyboardGameReadBack)
    sed -i 's/^Colour%20Symbols=False$/Colour%20Symbols=True/' "$config/Huebreaker.conf"
    hb_atspi_start || fail "the accessibility bus did not start"
    start "$config"
    passSplash
    newGameInTestMode "$(window '^Huebreaker$' 347x226)"
    local main code=() wrong=() k row2=()
    main=$(window '^Huebreaker 2\.0 \[Test Mode\]$')
    keys "$main" F2 # Start Game
    read -r -a code < <(spokenCode 6)
    step "the code as a screen reader reads it in test mode: ${code[*]}"
    expectSpoken "Row 1, position 1: empty"
    expectSpoken "Check"
    for k in "${code[@]}"; do wrong+=($(((k + 1) % 8))); done

    step "row 1 by digit keys; the last box emptied with Delete and typed again"
    keys "$main" $(for k in "${wrong[@]}"; do echo $((k + 1)); done)
    expectRowSpoken 1 "${wrong[@]}"
    keys "$main" Delete
    expectSpoken "Row 1, position 6: empty"
    keys "$main" $((wrong[5] + 1)) Return
    # The wrong guess holds no colour in its place: no black mark.
    waitUntil 20 spokenHas "Row 1 marks: 0 black, [0-6] white" ||
        fail "row 1's marks read: $(spoken | grep -oE 'Row 1 marks: [^[:cntrl:]]*' | head -n1)"
    # The cursor's box on the next row describes the check just made.
    spokenHas "Row 2, position 1: empty" "Row 1 marks: 0 black, " || fail "row 2 does not tell row 1's marks"
    # The row's number reads the whole row checked, for the review by Up.
    spokenHas "Row 1: [A-Za-z, ]+; 0 black, [0-6] white" || fail "row 1's number does not read the row checked"

    step "row 2 through the colour frame by arrow keys"
    for k in "${code[@]}"; do row2+=($(((k + 2) % 8))); done
    for k in "${row2[@]}"; do
        keys "$main" $(frameKeys "$k") Right
    done
    expectRowSpoken 2 "${row2[@]}"
    keys "$main" Return
    waitUntil 20 spokenHas "Row 2 marks: 0 black, [0-6] white" || fail "row 2 was not checked"

    step "row 3: the code by digit keys wins"
    keys "$main" $(for k in "${code[@]}"; do echo $((k + 1)); done)
    expectRowSpoken 3 "${code[@]}"
    keys "$main" Return
    expectSpoken "Row 3 marks: 6 black, 0 white"
    resultsReadBack "Code position" "${colourNames[${code[5]}]}" "Game Statistics" "Game Settings" \
        "Test Mode" "Player Name:"
    closeRecordWindow '^Huebreaker Best Times$'
    keys "$main" ctrl+x
    ended
    grep -qx 'Colour%20Symbols=True' "$config/Huebreaker.conf" || fail "the colour symbols choice was not kept"
    atspiEnd
}

# --- One run in German ---------------------------------------------------

# What a screen reader gets of the program's window of this caption.
spokenIn() { hb_atspi_dump --caption "$1" --timeout 10 2>/dev/null || true; }

# The program on a German desktop (LANGUAGE=de): its menu bar, the loss
# message of a lost game and the results window of a won one, read as a
# screen reader gets them, in German; what it stores stays in English.
germanGamesReadBack() {
    step "a run in German: the menu bar, a lost game and a won game"
    local config
    config=$(storeAfterWin german germanGamesReadBack)
    hb_atspi_start || fail "the accessibility bus did not start"
    language=de start "$config"
    passSplash
    # The stored game type (six markers, eight colours) is chosen already:
    # the test-mode name, then Play, by keys alone, wherever the German
    # dialog has put its controls.
    local dialog
    dialog=$(window '^Huebreaker$')
    xdotool windowfocus --sync "$dialog" 2>/dev/null || true
    xdotool type --delay 40 "FERNHILL "
    xdotool type --delay 40 "KIWI"
    keys "$dialog" Return
    local main top code=() wrong=() k row
    main=$(window '^Huebreaker 2\.0 \[Testmodus\]$')
    top=$(clientTop "$main")
    for k in Spiel Optionen Hilfe; do
        waitUntil 20 spokenHas "$k" ||
            fail "the menu bar does not read '$k': $(spoken | grep -P '^\s+menu\t' | cut -f2 | tr '\n' '|')"
    done

    keys "$main" F2
    read -r -a code < <(readCode "$main" "$top" 6)
    for k in "${code[@]}"; do wrong+=($(((k + 1) % 8))); done
    for row in 1 2 3 4 5 6 7 8 9 10; do
        keys "$main" $(for k in "${wrong[@]}"; do echo $((k + 1)); done)
        expectRow "$main" "$top" "$row" "${wrong[@]}"
        keys "$main" Return
    done
    local message told
    message=$(window '^Aufgabe nicht erfüllt$')
    told=$(spokenIn 'Aufgabe nicht erfüllt')
    grep -qF 'Sie konnten den Code in zehn Versuchen nicht knacken. Mehr Glück beim nächsten Mal!' <<<"$told" ||
        fail "the loss message does not read in German: $(tr '\t\n' ' |' <<<"$told")"
    keys "$message" Return
    gone "$message"

    step "in German: the won game's results window"
    keys "$main" F2
    # The board is cleared before the new code is drawn.
    expectRow "$main" "$top" 1 empty empty empty empty empty empty
    read -r -a code < <(readCode "$main" "$top" 6)
    keys "$main" $(for k in "${code[@]}"; do echo $((k + 1)); done)
    expectRow "$main" "$top" 1 "${code[@]}"
    keys "$main" Return
    resultsReadBack "Codeposition" "${colourNames[${code[5]}]}" Spielstatistik Spieleinstellungen Testmodus \
        "Spielername:"
    closeRecordWindow '^Huebreaker-Bestzeiten$'
    keys "$main" ctrl+x
    ended
    # The store's values are the program's own, in any language.
    grep -qx 'BT3GmA=Off' "$config/Huebreaker.conf" || fail "the stored aids are not 'Off': $(grep BT3GmA "$config/Huebreaker.conf")"
    ! grep -q '^\[Interface\]' "$config/Huebreaker.conf" || fail "the desktop's language was stored as a choice"
    atspiEnd
}

# --- What a screen reader hears, event by event -------------------------

# The events a screen reader gets (atspi_events.py), written to
# $work/heard as they come: "focus|description<TAB>name<TAB>description".
listen() {
    : >"$work/heard"
    /usr/bin/python3 "$hb_atspi_dir/atspi_events.py" >"$work/heard" 2>"$work/listener.log" &
    listener=$!
    waitUntil 10 grep -qx ready "$work/heard" || fail "the event listener did not start: $(cat "$work/listener.log")"
}
stopListening() {
    kill "$listener" 2>/dev/null || true
    wait "$listener" 2>/dev/null || true
    listener=
}
# The number of events heard so far: a mark to look after.
heardMark() { wc -l <"$work/heard"; }
heardSince() { tail -n +$(($1 + 1)) "$work/heard"; }
# Waits until an event after the mark matches the pattern (an extended
# regular expression over kind<TAB>name<TAB>description).
expectHeard() { # mark pattern
    waitUntil 20 heardMatches "$1" "$2" ||
        fail "a screen reader did not hear /$2/; it heard: $(heardSince "$1" | tr '\t\n' ' |')"
}
heardMatches() { heardSince "$1" | grep -qE -- "$2"; }
# The last focus change heard after the mark.
lastFocus() { heardSince "$1" | grep -E $'^focus\t' | tail -n1; }
lastFocusIs() { [[ "$(lastFocus "$1")" =~ $2 ]]; }
colourList() { # colour indices... -> "Red, Blue, ..."
    local out= j
    for j in "$@"; do out+="${out:+, }${colourNames[$j]}"; done
    echo "$out"
}

# A game by keys only, followed event by event as a screen reader hears it:
# each digit tells the colour it put, the row menu opened by Shift+F10 on
# row 2 fills row 2 (not row 1) and gives the keys back to the board, Up
# reviews row 1, Ctrl+I reads the state, and a quit reads the code whole.
keyboardGameHeard() {
    step "a keyboard-only game, heard event by event through AT-SPI"
    [ -f "$work/after-win.conf" ] || fail "keyboardGameHeard runs after firstRunWinsARecord"
    local config=$work/heard-game
    mkdir -p "$config"
    cp "$work/after-win.conf" "$config/Huebreaker.conf"
    sed -i 's/^Extended%20Popup%20Menu=False$/Extended%20Popup%20Menu=True/' "$config/Huebreaker.conf"
    hb_atspi_start || fail "the accessibility bus did not start"
    listen
    start "$config"
    passSplash
    newGameInTestMode "$(window '^Huebreaker$' 347x226)"
    local main code=() wrong=() k mark row1
    main=$(window '^Huebreaker 2\.0 \[Test Mode\]$')
    keys "$main" F2
    read -r -a code < <(spokenCode 6)
    for k in "${code[@]}"; do wrong+=($(((k + 1) % 8))); done
    row1=$(colourList "${wrong[@]}")

    step "row 1 by digits: each move tells the colour just put"
    mark=$(heardMark)
    keys "$main" $(for k in "${wrong[@]}"; do echo $((k + 1)); done)
    expectHeard "$mark" $'^focus\tRow 1, position 2: '"${colourNames[${wrong[1]}]}|empty"$'\tPosition 1: '"${colourNames[${wrong[0]}]}"'$'
    expectHeard "$mark" $'^focus\tRow 1, position 6: [A-Za-z]+\tPosition 5: '"${colourNames[${wrong[4]}]}"'$'
    expectHeard "$mark" $'^description\tRow 1, position 6: '"${colourNames[${wrong[5]}]}"$'\tPosition 6: '"${colourNames[${wrong[5]}]}"'$'
    mark=$(heardMark)
    keys "$main" Return
    expectHeard "$mark" $'^focus\tRow 2, position 1: empty\tRow 1 marks: 0 black, [0-6] white$'

    step "row 2's menu by Shift+F10: its first item is read, a random guess fills row 2"
    mark=$(heardMark)
    keys "$main" shift+F10
    expectHeard "$mark" $'^focus\t(Copy the last guess to this row|Generate a random guess)\t'
    local tries=0
    until lastFocusIs "$mark" $'^focus\tGenerate a random guess\t'; do
        [ $tries -lt 3 ] || fail "the row menu's items read: $(heardSince "$mark" | cut -f2 | tr '\n' '|')"
        keys "$main" Down
        tries=$((tries + 1))
    done
    mark=$(heardMark)
    keys "$main" Return
    # The keys are back on the board: the cursor's box is told again.
    waitUntil 20 lastFocusIs "$mark" $'^focus\tRow 2, position 1: [A-Za-z]+\t' ||
        fail "after the row menu the screen reader is at: $(lastFocus "$mark")"
    # Row 1 keeps the guess made; row 2 holds a whole random guess.
    for ((k = 1; k <= 6; k++)); do
        spokenHas "Row 1, position $k: ${colourNames[${wrong[$((k - 1))]}]}" || fail "row 1's box $k changed"
        spokenHas "Row 2, position $k: (Black|Red|Yellow|Green|Blue|White|Orange|Purple)" ||
            fail "row 2's box $k is not filled"
    done
    mark=$(heardMark)
    keys "$main" Return
    expectHeard "$mark" $'^focus\tRow 3, position 1: empty\tRow 2 marks: '

    step "Up reviews the checked rows, Down comes back to the open row"
    mark=$(heardMark)
    keys "$main" Up
    expectHeard "$mark" $'^focus\tRow 2: [A-Za-z, ]+; [0-6] black, [0-6] white\t'
    mark=$(heardMark)
    keys "$main" Up
    expectHeard "$mark" $'^focus\tRow 1: '"$row1"'; 0 black, [0-6] white'$'\t'
    mark=$(heardMark)
    keys "$main" Down Down
    waitUntil 20 lastFocusIs "$mark" $'^focus\tRow 3, position 1: empty\t' ||
        fail "Down did not come back to the open row: $(lastFocus "$mark")"

    step "Ctrl+I reads the state of the game"
    mark=$(heardMark)
    keys "$main" 3 ctrl+i
    expectHeard "$mark" $'^description\tRow 3, position 2: empty\tRow 3 open: Yellow(, empty){5}(; Game time [0-9:]+)?; Check not on offer$'

    step "a quit reads the code whole"
    mark=$(heardMark)
    keys "$main" F3
    expectHeard "$mark" $'^focus\tCode position 1: '"${colourNames[${code[0]}]}"$'\tThe code was '"$(colourList "${code[@]}")"'$'
    keys "$main" ctrl+x
    ended
    stopListening
    atspiEnd
}

# The scenarios run in this order, each on what the one before left; the
# arguments after the program choose some of them instead.
scenarios=(firstRunWinsARecord secondRunLoses historyHoldsTheGames keyboardGameReadBack keyboardGameHeard
    germanGamesReadBack
    "saveThatCannotBeWritten blocked" "saveThatCannotBeWritten read-only" statisticsDrawTheirChart)
[ $# -eq 0 ] || scenarios=("$@")
for scenario in "${scenarios[@]}"; do
    $scenario
done
echo "e2e: passed in $((SECONDS - started)) s"
