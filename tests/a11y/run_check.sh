#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a virtual display and a session bus, on which the accessibility bus
# starts when first asked for, and reads the window there as a screen reader
# does (check_window.py). Exits with 77, a skipped test, where any of them
# cannot start.
#   run_check.sh PROGRAM
set -u
here=$(dirname "$0")
for tool in xvfb-run dbus-run-session dbus-daemon xdotool /usr/bin/python3 /usr/libexec/at-spi-bus-launcher; do
  if ! command -v "$tool" > /dev/null 2>&1; then
    echo "SKIP: $tool is missing (make deps installs it)"
    exit 77
  fi
done
if ! /usr/bin/python3 -c 'import pyatspi' 2> /dev/null; then
  echo "SKIP: pyatspi is missing (make deps installs python3-pyatspi)"
  exit 77
fi
if ! dbus-run-session -- true 2> /dev/null; then
  echo "SKIP: no session bus starts here"
  exit 77
fi
if ! xvfb-run -a true 2> /dev/null; then
  echo "SKIP: no virtual display starts here"
  exit 77
fi
# The platform the window is to be read on, whatever the tests around it use.
unset QT_QPA_PLATFORM QT_SCALE_FACTOR
exec sh "$here/own_runtime_dir.sh" dbus-run-session -- xvfb-run -a -s '-screen 0 1280x800x24' /usr/bin/python3 \
  "$here/check_window.py" "$1"
