#!/usr/bin/env bash
# The real program under a private Xvfb and D-Bus session, read by tests/atspi_test.py over the
# accessibility bus as a screen reader reads it.
#   atspi_test.sh PATH_TO_PERIODENSYSTEM
set -euo pipefail
binary=${1:?path to periodensystem}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/pse-atspi.XXXXXX")
xvfb=""
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

: >"$work/display"
timeout 200 Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" \
    >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
export DISPLAY=":$(tr -dc 0-9 <"$work/display")"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 XDG_RUNTIME_DIR="$work"
unset WAYLAND_DISPLAY

# Everything on the private session bus ends with it.
exec timeout 190 dbus-run-session -- bash -c '
    timeout 170 "$1" >/dev/null 2>&1 &
    app=$!
    window=""
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --name "^Periodensystem der Elemente\$" | head -n 1) || true
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { echo "FAIL: no window"; exit 1; }
    status=0
    /usr/bin/python3 "$2" "$window" || status=$?
    kill "$app" 2>/dev/null
    exit $status
' bash "$binary" "$here/atspi_test.py" 2> >(grep -v -e "dbus-daemon" -e "SpiRegistry" -e "XGetInputFocus" >&2)
