#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The smoke test: velundo on Xvfb with the smoke walk loaded.
#   run-smoke.sh VELUNDO PLUGIN_FOLDER SCREENSHOT_FOLDER
set -euo pipefail
program=$1 plugins=$2 screenshots=$3
rm -rf "$screenshots"
mkdir -p "$screenshots"
unset QT_IM_MODULE QT_QPA_GENERIC_PLUGINS QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
export QT_QPA_PLATFORM=xcb QT_PLUGIN_PATH=$plugins
exec "$(dirname "${BASH_SOURCE[0]}")/xvfb-run.sh" \
  "$program" -plugin "velundosmoke:junk,shots=$screenshots"
