#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need, when
# any is missing. Sourced by the other scripts.
hb_packages=(build-essential cmake qt6-base-dev qt6-svg-dev libxcb1-dev fonts-liberation xvfb xauth xdotool x11-utils imagemagick)

hb_install_missing() {
    local missing=()
    for p in "${hb_packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo=(sudo)
        else
            echo "These Debian packages are missing: ${missing[*]}" >&2
            echo "Install them as root (apt-get install ${missing[*]}) and run this again." >&2
            return 1
        fi
    fi
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq || return 1
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" || return 1
}

hb_jobs() { nproc 2>/dev/null || echo 2; }
