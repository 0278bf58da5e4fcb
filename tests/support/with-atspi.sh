#!/usr/bin/env bash
# Runs a test program on a private X server with a private accessibility
# bus (tests/e2e/atspi.sh), so that Qt's accessibility is active and every
# event a screen reader would get passes the test's own handler.
#   tests/support/with-atspi.sh PROGRAM [ARGUMENTS...]
set -uo pipefail
. "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/../e2e/atspi.sh"
trap hb_atspi_cleanup EXIT
hb_xvfb_start || exit 1
hb_atspi_start || exit 1
QT_QPA_PLATFORM=xcb "$@"
