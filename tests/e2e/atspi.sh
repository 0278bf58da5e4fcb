# Screen-reader plumbing for end-to-end tests: a private X server, a private
# D-Bus session with the accessibility bus, and a reader that prints what a
# screen reader gets of the program. Source it from bash:
#
#   . tests/e2e/atspi.sh
#   hb_xvfb_start              # exports DISPLAY (a free display, -displayfd)
#   hb_atspi_start             # exports DBUS_SESSION_BUS_ADDRESS and
#                              # QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
#   XDG_CONFIG_HOME=... QT_QPA_PLATFORM=xcb huebreaker & app=$!
#   hb_atspi_dump --pid "$app"                 # every window of the program
#   hb_atspi_dump --caption "Huebreaker Best Times"
#   hb_atspi_stop; hb_xvfb_stop               # also run by hb_atspi_cleanup
#
# Each line of a dump is an object, indented by depth, as
# role<TAB>name<TAB>description. Programs started after hb_atspi_start talk
# to the private session only; nothing reaches the desktop's own buses.

hb_atspi_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
hb_atspi_work=
hb_atspi_bus_pid=
hb_atspi_launcher_pid=
hb_xvfb_pid=

hb_atspi_tmp() {
    [ -n "$hb_atspi_work" ] || hb_atspi_work=$(mktemp -d /tmp/hb-atspi-XXXXXX)
}

# Starts Xvfb on a display it picks itself and exports DISPLAY.
hb_xvfb_start() { # [screen WxHxD]
    hb_atspi_tmp
    local screen=${1:-1280x1024x24} deadline=$((SECONDS + 10))
    Xvfb -displayfd 1 -screen 0 "$screen" -nolisten tcp >"$hb_atspi_work/display" 2>"$hb_atspi_work/xvfb.log" &
    hb_xvfb_pid=$!
    until [ -s "$hb_atspi_work/display" ]; do
        if [ $SECONDS -ge $deadline ] || ! kill -0 "$hb_xvfb_pid" 2>/dev/null; then
            echo "atspi: Xvfb did not start: $(cat "$hb_atspi_work/xvfb.log")" >&2
            return 1
        fi
        sleep 0.05
    done
    export DISPLAY=":$(head -n1 "$hb_atspi_work/display")"
}

hb_xvfb_stop() {
    [ -z "$hb_xvfb_pid" ] || kill "$hb_xvfb_pid" 2>/dev/null || true
    [ -z "$hb_xvfb_pid" ] || wait "$hb_xvfb_pid" 2>/dev/null || true
    hb_xvfb_pid=
}

# Starts a private session bus and the accessibility bus on it (the bus
# launcher, which starts the registry), and makes Qt programs speak to it.
hb_atspi_start() {
    hb_atspi_tmp
    local launcher=
    for launcher in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher ""; do
        [ -z "$launcher" ] || [ -x "$launcher" ] && break
    done
    if [ -z "$launcher" ]; then
        echo "atspi: at-spi-bus-launcher not found (Debian package at-spi2-core)" >&2
        return 1
    fi
    dbus-daemon --session --fork --nopidfile --print-address=3 --print-pid=4 \
        3>"$hb_atspi_work/bus.address" 4>"$hb_atspi_work/bus.pid" || return 1
    hb_atspi_bus_pid=$(head -n1 "$hb_atspi_work/bus.pid")
    export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$hb_atspi_work/bus.address")
    "$launcher" --launch-immediately >"$hb_atspi_work/launcher.log" 2>&1 &
    hb_atspi_launcher_pid=$!
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    export NO_AT_BRIDGE=0
    # Ready once the accessibility bus answers with its address.
    local deadline=$((SECONDS + 10))
    until dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1; do
        if [ $SECONDS -ge $deadline ]; then
            echo "atspi: the accessibility bus did not start: $(cat "$hb_atspi_work/launcher.log")" >&2
            return 1
        fi
        sleep 0.05
    done
    # Screen readers switch this on; some toolkits only speak once it is set.
    dbus-send --session --type=method_call --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true \
        >/dev/null 2>&1 || true
}

hb_atspi_stop() {
    [ -z "$hb_atspi_launcher_pid" ] || kill "$hb_atspi_launcher_pid" 2>/dev/null || true
    [ -z "$hb_atspi_launcher_pid" ] || wait "$hb_atspi_launcher_pid" 2>/dev/null || true
    [ -z "$hb_atspi_bus_pid" ] || kill "$hb_atspi_bus_pid" 2>/dev/null || true
    hb_atspi_launcher_pid=
    hb_atspi_bus_pid=
}

# Prints the accessible objects of the program's windows (see atspi_dump.py).
hb_atspi_dump() { # --pid PID | --caption TEXT [--timeout S]
    /usr/bin/python3 "$hb_atspi_dir/atspi_dump.py" "$@"
}

# Stops everything this file started and removes its files.
hb_atspi_cleanup() {
    hb_atspi_stop
    hb_xvfb_stop
    [ -z "$hb_atspi_work" ] || rm -rf "$hb_atspi_work"
    hb_atspi_work=
}
