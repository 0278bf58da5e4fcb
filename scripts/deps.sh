#!/usr/bin/env bash
# The Debian packages of the project, and the installer of the missing ones.
# Sourced by the other scripts.

# What the game needs to build and run: scripts/play installs these only.
# Qt Linguist's tools (lupdate, lrelease and their CMake functions) build the
# translations into the program; Qt's own translations show its buttons and
# choosers in the player's language.
hb_game_packages=(
    build-essential cmake
    qt6-base-dev qt6-svg-dev qt6-charts-dev libqt6opengl6-dev libqt6sql6-sqlite
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libxcb1-dev pkg-config
    fonts-liberation fonts-dejavu-core
    xdg-utils
)

# What the tests need in addition: X servers, input and screenshots for the
# end-to-end test, accessibility, packaging checks, the fuzzer's compiler.
hb_test_packages=(
    xvfb xauth xdotool x11-utils imagemagick procps
    at-spi2-core python3-pyatspi dbus dbus-x11
    desktop-file-utils appstream lintian dpkg-dev file man-db
    clang libclang-rt-14-dev librsvg2-bin
)

# What scripts/package needs besides the game's packages: the package tools
# and the checkers it runs on the package.
hb_package_tools=(dpkg-dev file lintian appstream desktop-file-utils man-db)

# Installs those of the packages given that are missing, as root with
# apt-get or through sudo. Says what is missing and the exact commands when it
# cannot install them itself.
hb_install_missing() { # packages...
    local missing=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local command="apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "These Debian packages are missing: ${missing[*]}" >&2
            echo "Installing them needs root. As root, run:" >&2
            echo "  $command" >&2
            echo "then run this again." >&2
            return 1
        fi
        echo "These Debian packages are missing: ${missing[*]}"
        if ! sudo -v; then
            echo "sudo refused: installing needs root or sudo rights. As root, run:" >&2
            echo "  $command" >&2
            echo "then run this again." >&2
            return 1
        fi
        echo "Installing them with sudo."
        sudo=(sudo)
    else
        echo "Installing missing packages: ${missing[*]}"
    fi
    local apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get)
    if ! "${apt[@]}" update -qq || ! "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"; then
        echo "The packages could not be installed (apt-get's messages are above). As root, run:" >&2
        echo "  $command" >&2
        return 1
    fi
}

# Everything the test scripts need: the game's packages and the tests' own.
hb_install_missing_for_tests() { hb_install_missing "${hb_game_packages[@]}" "${hb_test_packages[@]}"; }

# Build and test jobs: HB_JOBS when set, else one a processor.
hb_jobs() { echo "${HB_JOBS:-$(nproc 2>/dev/null || echo 2)}"; }
