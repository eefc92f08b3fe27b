#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the screen reader itself against the window (orca_check.py): Orca
# speaking through speech-dispatcher and espeak-ng into a silent audio
# driver, on a virtual display with a window manager, over a session bus and
# the accessibility bus. Exits with 77, a skipped test, only where the
# session bus cannot start; a missing tool is a failure (make deps installs it).
#   run_orca.sh PROGRAM
set -u
here=$(dirname "$0")
for tool in dbus-run-session Xvfb openbox orca speech-dispatcher espeak-ng xdotool /usr/bin/python3 \
  /usr/libexec/at-spi-bus-launcher; do
  if ! command -v "$tool" > /dev/null 2>&1; then
    echo "FAIL: $tool is missing (make deps installs it)"
    exit 1
  fi
done
if ! dbus-run-session -- true 2> /dev/null; then
  echo "SKIP: no session bus starts here"
  exit 77
fi
unset QT_QPA_PLATFORM QT_SCALE_FACTOR
exec sh "$here/own_runtime_dir.sh" dbus-run-session -- /usr/bin/python3 "$here/orca_check.py" "$1"
