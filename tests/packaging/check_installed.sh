#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs Velundo as a user would and checks what lands on the disk:
#   check_installed.sh install BUILD APP_ID   cmake --install into a scratch prefix
#   check_installed.sh deb BUILD APP_ID       cpack -G DEB, then dpkg -x into a scratch root
# Both check the programs, the desktop entry and AppStream metadata (with
# their validators), the icons and the man pages, all named after APP_ID,
# and run the installed velundo-cli.
set -euo pipefail

mode=$1 build=$2 id=$3
scratch=$(mktemp -d "${TMPDIR:-/tmp}/velundo-$mode.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
need() { [ -e "$1" ] || fail "missing ${1#"$scratch"}"; }

case $mode in
  install)
    cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
    prefix=$scratch/prefix
    ;;
  deb)
    (cd "$scratch" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >/dev/null)
    debs=("$scratch"/out/velundo_*.deb)
    [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAIL: cpack made no single velundo_*.deb" >&2; exit 1; }
    deb=${debs[0]}
    echo "package: $(basename "$deb")"
    depends=$(dpkg-deb -f "$deb" Depends)
    echo "Depends: $depends"
    # dpkg-shlibdeps found the packages of the libraries the programs link.
    depended=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//')
    for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6; do
      grep -Fx "$package" <<<"$depended" >/dev/null || fail "Depends lacks $package"
    done
    [ "$(dpkg-deb -f "$deb" Package)" = velundo ] || fail "the package is not called velundo"
    # Everything under /usr, nothing from the build (tests, benchmarks, libraries).
    outside=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -Ev '^\./(usr(/(bin|share)(/.*)?)?/?)?$' || true)
    [ -z "$outside" ] || fail "files outside /usr/bin and /usr/share: $outside"
    binaries=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep '^\./usr/bin/.' | sort | tr '\n' ' ')
    [ "$binaries" = "./usr/bin/velundo ./usr/bin/velundo-cli " ] || fail "programs in the package: $binaries"
    dpkg -x "$deb" "$scratch/root"
    prefix=$scratch/root/usr
    for program in velundo velundo-cli; do
      file -L "$prefix/bin/$program" | grep ', stripped' >/dev/null || fail "$program is not stripped"
    done
    need "$prefix/share/doc/velundo/copyright"
    ;;
  *)
    echo "usage: check_installed.sh install|deb BUILD APP_ID" >&2
    exit 2
    ;;
esac

share=$prefix/share
desktop=$share/applications/$id.desktop
metainfo=$share/metainfo/$id.metainfo.xml
for file in "$prefix/bin/velundo" "$prefix/bin/velundo-cli" "$desktop" "$metainfo" \
            "$share/icons/hicolor/scalable/apps/$id.svg" \
            "$share/icons/hicolor/48x48/apps/$id.png" "$share/icons/hicolor/128x128/apps/$id.png" \
            "$share/man/man1/velundo.1.gz" "$share/man/man1/velundo-cli.1.gz"; do
  need "$file"
done
[ "$failures" -eq 0 ] || exit 1

# The desktop entry and the metadata pass their validators and name one id.
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $id.desktop"
appstreamcli validate --no-net --explain "$metainfo" || fail "appstreamcli rejects $id.metainfo.xml"
entry() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(entry Exec)" = velundo ] || fail "Exec is $(entry Exec)"
[ "$(entry Icon)" = "$id" ] || fail "Icon is $(entry Icon)"
[ "$(entry 'Name')" = Velundo ] || fail "Name is $(entry Name)"
[ -n "$(entry 'Name\[zh_CN\]')" ] && [ -n "$(entry 'Comment\[zh_CN\]')" ] && [ -n "$(entry Comment)" ] \
  || fail "the entry lacks Name[zh_CN], Comment or Comment[zh_CN]"
[ "$(entry Categories)" = "Office;Dictionary;Education;" ] || fail "Categories are $(entry Categories)"
grep -q "<id>$id</id>" "$metainfo" || fail "the metadata's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
  || fail "the metadata does not launch $id.desktop"
# The window reports the same name, so the desktop matches it with the entry.
strings -e l "$prefix/bin/velundo" | grep -Fx "$id" >/dev/null || fail "velundo does not name itself $id"

# The icons are the sizes their folders say.
for size in 48 128; do
  file "$share/icons/hicolor/${size}x${size}/apps/$id.png" | grep "PNG image data, $size x $size" >/dev/null \
    || fail "the ${size}x$size icon is $(file -b "$share/icons/hicolor/${size}x${size}/apps/$id.png")"
done

# The man pages read without warnings.
for page in velundo velundo-cli; do
  warnings=$(zcat "$share/man/man1/$page.1.gz" | LC_ALL=C.UTF-8 groff -k -man -Tutf8 -ww -z 2>&1 || true)
  [ -z "$warnings" ] || fail "man page $page: $warnings"
done

# The installed programs carry their data: velundo-cli answers from anywhere.
answer=$(cd "$scratch" && "$prefix/bin/velundo-cli" idiom bbjs) || fail "velundo-cli idiom bbjs failed"
grep -qx '比比皆是' <<<"$answer" || fail "velundo-cli idiom bbjs did not list 比比皆是"
answer=$(cd "$scratch" && "$prefix/bin/velundo-cli" by-syllable lv) || fail "velundo-cli by-syllable lv failed"
grep -qx '绿' <<<"$answer" || fail "velundo-cli by-syllable lv did not list 绿"

[ "$failures" -eq 0 ] || exit 1
echo "ok: $mode"
