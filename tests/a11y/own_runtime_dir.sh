#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command with a runtime directory of its own, removed after it. The
# accessibility bus's socket lies in the runtime directory: a run beside this
# one, under the same user, would take its place, and the programs started
# after it would speak there.
#   own_runtime_dir.sh COMMAND [ARGUMENT...]
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
"$@"
status=$?
rm -rf "$XDG_RUNTIME_DIR"
exit $status
