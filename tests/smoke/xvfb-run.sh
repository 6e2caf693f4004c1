#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on an X server of its own: Xvfb on a display number it finds
# free (so parallel runs do not collide), 1280x1024, 24-bit colour.
#   xvfb-run.sh COMMAND [ARGUMENTS...]
set -euo pipefail
folder=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$folder/display" 2>"$folder/log" &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$folder"' EXIT
for _ in $(seq 300); do
  grep -q '^[0-9][0-9]*$' "$folder/display" && break
  kill -0 "$server" 2>/dev/null || { cat "$folder/log" >&2; echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
grep -q '^[0-9][0-9]*$' "$folder/display" || { echo "Xvfb gave no display number" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$folder/display")"
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  mkdir -m 700 "$folder/runtime"
  export XDG_RUNTIME_DIR=$folder/runtime
fi
"$@"
