#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Wine from Debian for the Minesweeper helper's end-to-end tests, run by
# ./check only: adds the i386 architecture (the stand-in game is a 32-bit
# Windows program, like the real one) and installs setup/wine-packages.txt.
# Quick when Wine is there. Without it the tests say so and are skipped, so a
# failed install warns and does not stop ./check. VELUNDO_NO_WINE=1 skips it.
set -uo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
say() { printf '\033[1m== %s\033[0m\n' "$*"; }
warn() { printf '\033[1mwine.sh: %s; the tests that run Wine will be skipped\033[0m\n' "$*" >&2; }

[ "${VELUNDO_NO_WINE:-}" = 1 ] && exit 0

packages=$(sed 's/#.*//' "$root/setup/wine-packages.txt" | tr -s ' \t' '\n' | grep -v '^$')
missing=()
for package in $packages; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
    || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then warn "not root and no sudo: cannot install Wine"; exit 0; fi
  sudo=sudo
fi
say "Installing Wine for the Minesweeper tests: ${missing[*]}"
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  $sudo dpkg --add-architecture i386 || { warn "cannot add the i386 architecture"; exit 0; }
fi
$sudo apt-get update -qq || { warn "apt-get update failed"; exit 0; }
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
  "${missing[@]}" || warn "installing ${missing[*]} failed"
exit 0
