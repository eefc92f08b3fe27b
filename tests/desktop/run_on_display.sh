#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program on a real X display, as a desktop runs the window: a
# virtual display with a window manager (openbox), the keys pressed through
# the X server (xdotool). Exits with 77, a skipped test, where any of them
# is missing or the display cannot start.
#   run_on_display.sh TEST-PROGRAM [ITS ARGUMENTS]
set -u
for tool in xvfb-run openbox xdotool; do
  if ! command -v "$tool" > /dev/null 2>&1; then
    echo "SKIP: $tool is missing (make deps installs it)"
    exit 77
  fi
done
if ! xvfb-run -a true 2> /dev/null; then
  echo "SKIP: no virtual display starts here"
  exit 77
fi
# The platform and the desktop's own key bindings, whatever the tests around it use.
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_QPA_PLATFORMTHEME
export QT_QPA_PLATFORM=xcb
exec xvfb-run -a -s '-screen 0 1280x800x24' sh -c '
  openbox --sm-disable > /dev/null 2>&1 &
  manager=$!
  sleep 1
  "$0" "$@"
  status=$?
  kill "$manager"
  exit "$status"' "$@"
