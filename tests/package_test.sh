#!/usr/bin/env bash
# Checks that an installed Periodensystem lands where a freedesktop.org desktop looks for it.
#
#   package_test.sh --install BUILD_DIR   install the built tree with `cmake --install` under a
#                                         scratch DESTDIR, prefix /usr, and check that tree
#   package_test.sh BUILD_DIR             pack the built tree with cpack into a scratch folder,
#                                         then check the Debian package as below
#   package_test.sh FILE.deb              unpack the package with `dpkg -x` and check the tree,
#                                         and check its control fields
#
# The validators run where they are installed (desktop-file-utils, appstream) and are skipped,
# and counted as such, where they are not. CMAKE and CPACK name the tools to use; by default
# the ones on PATH. Ends with "N passed, M failed" and exits 1 if anything failed.
set -euo pipefail

readonly app_id=de.periodensystem.Periodensystem
cmake=${CMAKE:-cmake}
cpack=${CPACK:-cpack}

usage() {
    echo "usage: $0 --install BUILD_DIR | BUILD_DIR | FILE.deb" >&2
    exit 2
}

# shellcheck source=tests/tally.sh
source "$(dirname "$0")/tally.sh"
check() {
    local what=$1
    shift
    if "$@"; then pass "$what"; else fail "$what"; fi
}

mode=deb
if [ "${1:-}" = --install ]; then
    mode=install
    shift
fi
[ $# -eq 1 ] || usage
target=$1

scratch=$(mktemp -d "${TMPDIR:-/tmp}/pse-package.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
root=$scratch/root
mkdir -p "$root"

deb=""
unpacked=""
case $mode in
install)
    [ -d "$target" ] || usage
    if DESTDIR=$root "$cmake" --install "$target" --prefix /usr >"$scratch/install.log" 2>&1; then
        unpacked=yes
    else
        cat "$scratch/install.log"
        fail "cmake --install"
    fi
    ;;
deb)
    if [ -d "$target" ]; then
        [ -f "$target/CPackConfig.cmake" ] || {
            echo "$target has no CPackConfig.cmake: not a configured build tree" >&2
            exit 2
        }
        if ! "$cpack" -G DEB --config "$target/CPackConfig.cmake" -B "$scratch/out" \
            >"$scratch/cpack.log" 2>&1; then
            cat "$scratch/cpack.log"
            fail "cpack -G DEB"
        fi
        deb=$(find "$scratch/out" -maxdepth 1 -name '*.deb' -print -quit 2>/dev/null || true)
    else
        deb=$target
    fi
    if [ -n "$deb" ] && [ -f "$deb" ]; then
        dpkg -x "$deb" "$root"
        unpacked=yes
    else
        fail "a Debian package to check (${deb:-none built})"
    fi
    ;;
esac

if [ -n "$unpacked" ]; then
    share=$root/usr/share
    binary=$root/usr/bin/periodensystem
    desktop=$share/applications/$app_id.desktop
    metainfo=$share/metainfo/$app_id.metainfo.xml
    svg=$share/icons/hicolor/scalable/apps/$app_id.svg
    png=$share/icons/hicolor/128x128/apps/$app_id.png

    is_program() { [ -f "$1" ] && [ -x "$1" ] && [ "$(head -c 4 "$1" | od -An -c | tr -d ' ')" = '177ELF' ]; }
    check "usr/bin/periodensystem is an executable program" is_program "$binary"
    check "usr/bin/periodensystem-export is an executable program" \
        is_program "$root/usr/bin/periodensystem-export"
    if command -v readelf >/dev/null; then
        no_search_path() {
            local dynamic
            dynamic=$(readelf -d "$1") || return 1
            ! grep -qE '\((RPATH|RUNPATH)\)' <<<"$dynamic"
        }
        check "installed program carries no library search path" no_search_path "$binary"
        check "installed export tool carries no library search path" \
            no_search_path "$root/usr/bin/periodensystem-export"
    else
        skip "library search path of the program (readelf not installed)"
    fi
    check "desktop entry in usr/share/applications" test -f "$desktop"
    check "AppStream metadata in usr/share/metainfo" test -f "$metainfo"
    check "scalable icon in hicolor/scalable/apps" grep -q '<svg' "$svg"

    # A PNG's header chunk holds width and height as big-endian 32-bit numbers at bytes 16..23.
    png_is_128() {
        [ -f "$1" ] || return 1
        [ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] &&
            [ "$(od -An -tu1 -j 16 -N 8 "$1" | tr -s ' ' | sed 's/^ //')" = "0 0 0 128 0 0 0 128" ]
    }
    check "128 x 128 PNG icon in hicolor/128x128/apps" png_is_128 "$png"

    # Everything lands under the prefix; a file elsewhere comes from an absolute DESTINATION.
    outside=$(cd "$root" && find . -mindepth 1 \( -type f -o -type l \) ! -path './usr/*' -print)
    check "every installed file lies under /usr${outside:+ (not: $outside)}" test -z "$outside"

    # The names that tie the pieces together: desktops find the program, the icon and the
    # desktop entry by them, and a mismatch leaves a menu entry without icon or without program.
    desktop_key() { [ -f "$desktop" ] && awk -v key="$1" 'index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }' "$desktop"; }
    check "desktop entry offers the high-contrast colours" \
        grep -qx 'Exec=periodensystem --palette kontrast' "$desktop"
    exec_name=$(desktop_key Exec || true)
    exec_name=${exec_name%% *}
    icon_name=$(desktop_key Icon || true)
    check "desktop entry's Exec ($exec_name) is the installed program" \
        test -n "$exec_name" -a -x "$root/usr/bin/$exec_name"
    check "desktop entry's Icon ($icon_name) is both installed icons" \
        test -n "$icon_name" -a -f "${svg%/*}/$icon_name.svg" -a -f "${png%/*}/$icon_name.png"
    launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo" 2>/dev/null || true)
    check "metadata's launchable ($launchable) is the installed desktop entry" \
        test -n "$launchable" -a -f "$share/applications/$launchable"
    check "metadata's id is its file name" grep -q "<id>$app_id</id>" "$metainfo"

    if command -v desktop-file-validate >/dev/null; then
        check "desktop-file-validate" desktop-file-validate "$desktop"
    else
        skip "desktop-file-validate (desktop-file-utils not installed)"
    fi
    if command -v appstreamcli >/dev/null; then
        check "appstreamcli validate --no-net" appstreamcli validate --no-net "$metainfo"
    else
        skip "appstreamcli validate (appstream not installed)"
    fi

    if [ -n "$deb" ]; then
        field() { dpkg-deb -f "$deb" "$1"; }
        check "package name is periodensystem" test "$(field Package)" = periodensystem
        check "package section is science" test "$(field Section)" = science
        depends=$(field Depends)
        echo "Depends: $depends"
        # cpack without dpkg-shlibdeps (dpkg-dev) still succeeds, with none of these.
        check "Depends names a Qt 6 library package (found by dpkg-shlibdeps)" \
            grep -qE '(^|[ ,])libqt6(core|gui|widgets)6' <<<"$depends"
        check "Depends names Qt's SVG and print libraries (worksheets)" \
            grep -qE '(^|[ ,])libqt6svg6.*libqt6printsupport6|(^|[ ,])libqt6printsupport6.*libqt6svg6' <<<"$depends"
        check "Depends names the Qt platform plugins" \
            grep -qE '(^|[ ,])qt6-qpa-plugins([ (,]|$)' <<<"$depends"
        check "Depends names Qt's translations (German dialogs)" \
            grep -qE '(^|[ ,])qt6-translations-l10n([ (,]|$)' <<<"$depends"
    fi
fi

summary="$passed passed, $failed failed"
[ "$skipped" -eq 0 ] || summary+=", $skipped skipped"
echo "$summary"
[ "$failed" -eq 0 ]
