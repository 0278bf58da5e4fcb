#!/usr/bin/env bash
# A private Xvfb for the tests that need a real X server. Sourced:
#   hb_xserver_start LOGFILE [SCREEN]   starts it, exports DISPLAY
#   hb_xserver_stop                     stops it (safe to call twice)
# The server chooses a free display number itself (-displayfd), so runs side
# by side never race for one; the display is used only once it answers.

hb_xserver_pid=
hb_xserver_log=

hb_xserver_start() { # log file, screen (default 1280x1024x24)
    local log=$1 screen=${2:-1280x1024x24} attempt
    hb_xserver_log=$log
    for attempt in 1 2 3; do
        if hb_xserver_try "$log" "$screen"; then
            return 0
        fi
        echo "xserver: attempt $attempt failed; its log ($log):" >&2
        tail -n 5 "$log" | sed 's/^/  /' >&2
        hb_xserver_stop
    done
    echo "xserver: Xvfb could not be started" >&2
    return 1
}

hb_xserver_try() { # log file, screen
    local log=$1 screen=$2 number deadline=$((SECONDS + 20))
    : >"$log.display"
    # -noreset: by default the server resets when its last client leaves,
    # and a program connecting in that moment is refused ("could not connect
    # to display"): between the readiness check and the program, and between
    # two runs of it.
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$log.display" >"$log" 2>&1 &
    hb_xserver_pid=$!
    # The server writes its display number, a line, once it accepts
    # connections.
    until [ "$(wc -l <"$log.display")" -ge 1 ]; do
        kill -0 "$hb_xserver_pid" 2>/dev/null || return 1
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.05
    done
    number=$(head -n1 "$log.display")
    rm -f "$log.display"
    [[ "$number" =~ ^[0-9]+$ ]] || return 1
    export DISPLAY=:$number
    # It answers before anything is started on it.
    until xdpyinfo >/dev/null 2>&1; do
        kill -0 "$hb_xserver_pid" 2>/dev/null || return 1
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.1
    done
}

hb_xserver_stop() {
    [ -z "$hb_xserver_log" ] || rm -f "$hb_xserver_log.display"
    [ -n "$hb_xserver_pid" ] || return 0
    kill "$hb_xserver_pid" 2>/dev/null || true
    wait "$hb_xserver_pid" 2>/dev/null || true
    hb_xserver_pid=
}
