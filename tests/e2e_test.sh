#!/usr/bin/env bash
# Drives the real periodensystem binary as a user would, on a private Xvfb server, and checks
# what the window shows:
#
#   e2e_test.sh PATH_TO_PERIODENSYSTEM
#
# The window's title, fixed size and size hints; the cell colours of "Oxideigenschaft" at start;
# a click on the "Schmelztemperatur" item and the recoloured cells; a click on iron and the
# isotope pie with its caption; a close through WM_DELETE_WINDOW, as a window manager's close
# button sends it, and the program's exit status 0. Then the window on scaled screens, and under
# twm on a small screen, its frame included.
#
# Needs Xvfb, twm, xdotool, xwininfo and xprop, ImageMagick's import and convert, and perl (its
# base modules only: no tool of these sends WM_DELETE_WINDOW, and bare Xvfb has no window manager
# that would). Every wait is bounded; the server and the program are stopped on every exit.
# Ends with "N passed, M failed" and exits 1 if anything failed.
set -euo pipefail

readonly title="Periodensystem der Elemente"
readonly client_width=1066
readonly client_height=687
readonly screen_width=1280
readonly screen_height=1024
readonly wait_seconds=10 # for the server, a repaint or the program's exit
readonly app_guard=50    # the program and the server never outlive these, even if this
readonly xvfb_guard=60   # script is killed before its trap runs

[ $# -eq 1 ] || {
    echo "usage: $0 PATH_TO_PERIODENSYSTEM" >&2
    exit 2
}
binary=$1
[ -x "$binary" ] || {
    echo "$0: not an executable: $binary" >&2
    exit 2
}
for tool in Xvfb xdotool xwininfo xprop import convert perl timeout; do
    command -v "$tool" >/dev/null || {
        echo "$0: $tool is not installed" >&2
        exit 2
    }
done

# shellcheck source=tests/tally.sh
source "$(dirname "$0")/tally.sh"
# check WHAT EXPECTED ACTUAL
check() {
    if [ "$3" = "$2" ]; then pass "$1: $3"; else fail "$1: expected $2, got ${3:-nothing}"; fi
}
finished=""
finish() {
    finished=yes
    echo "$passed passed, $failed failed"
    [ "$failed" -eq 0 ] || exit 1
    exit 0
}
# A failure after which nothing more can be checked.
fatal() {
    fail "$*"
    finish
}

work=$(mktemp -d "${TMPDIR:-/tmp}/pse-e2e.XXXXXX")
xvfb_pid=""
app_pid=""

alive() { [ -n "$1" ] && kill -0 "$1" 2>/dev/null; }

# shellcheck disable=SC2317 # called from the EXIT trap
# Stops a process started here under `timeout` (which hands SIGTERM on to its child), and the
# child itself with SIGKILL if it does not end in time.
stop() {
    local pid=$1 i
    alive "$pid" || return 0
    kill -TERM "$pid" 2>/dev/null || true
    for ((i = 0; i < 30; i++)); do
        alive "$pid" || break
        sleep 0.1
    done
    if alive "$pid"; then
        pkill -KILL -P "$pid" 2>/dev/null || true
        kill -KILL "$pid" 2>/dev/null || true
    fi
    wait "$pid" 2>/dev/null || true
}

# shellcheck disable=SC2317 # the EXIT trap
cleanup() {
    local status=$?
    if [ -z "$finished" ]; then
        fail "stopped early, status $status"
        echo "$passed passed, $failed failed"
    fi
    stop "$app_pid"
    stop "$xvfb_pid"
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# X clients, each bounded so that a stuck server cannot stall the test.
x() { timeout "$wait_seconds" "$@"; }

# --- Server and program -------------------------------------------------------------------------

# start_server WIDTH HEIGHT: a new Xvfb of that size becomes DISPLAY.
# -displayfd: the server takes the first free display itself and writes its number once it
# accepts connections. The file exists before the server starts, so that polling it cannot race.
start_server() {
    : >"$work/display"
    timeout "$xvfb_guard" Xvfb -displayfd 3 -screen 0 "$1x$2x24" -dpi 96 -nolisten tcp -noreset \
        3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    display=""
    for ((i = 0; i < wait_seconds * 10; i++)); do
        display=$(tr -dc 0-9 <"$work/display") || true
        if [ -n "$display" ] || ! alive "$xvfb_pid"; then break; fi
        sleep 0.1
    done
    if [ -z "$display" ]; then
        cat "$work/xvfb.log"
        fatal "Xvfb did not start within ${wait_seconds} s"
    fi
    echo "Xvfb $1 x $2 on :$display"
    export DISPLAY=":$display"
}
start_server "$screen_width" "$screen_height"

export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$work/runtime"
unset WAYLAND_DISPLAY XAUTHORITY
# No session bus: the program must not reach the user's, and libdbus would otherwise try to
# autolaunch one for the new display (which leaves a daemon behind where dbus-x11 is installed).
export DBUS_SESSION_BUS_ADDRESS=disabled:
mkdir -m 700 "$XDG_RUNTIME_DIR"

# start_program [ARGUMENTS]: runs the program and waits for its window.
start_program() {
    timeout "$app_guard" "$binary" "$@" >"$work/app.log" 2>&1 &
    app_pid=$!
    window=""
    local deadline=$((SECONDS + wait_seconds))
    while ((SECONDS < deadline)); do
        window=$(x xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1) || true
        if [ -n "$window" ] || ! alive "$app_pid"; then break; fi
        sleep 0.1
    done
    if [ -z "$window" ]; then
        cat "$work/app.log"
        alive "$app_pid" || fatal "the program ended without showing a window \"$title\""
        fatal "no window \"$title\" within ${wait_seconds} s"
    fi
}
start_program

# --- Window -------------------------------------------------------------------------------------

info=$(x xwininfo -id "$window") || true
check "window title" "$title" "$(sed -n 's/^xwininfo: Window id: [^ ]* "\(.*\)"$/\1/p' <<<"$info")"
# The menu bar above the client area: as high as its font needs, the window that much higher.
window_height=$(awk '/^  Height:/ { print $2 }' <<<"$info")
top=$((${window_height:-0} - client_height))
if ((top >= 12 && top <= 40)); then
    pass "menu bar of $top pixels above the client area"
else
    fail "menu bar: expected 12 to 40 pixels above the client area, got $top"
fi
check "client size" "${client_width} x ${client_height}" \
    "$(awk -v top="$top" '/^  Width:/ { w = $2 } /^  Height:/ { h = $2 - top }
        END { print w " x " h }' <<<"$info")"
# Without a window manager there is no frame, but the window places itself before one could
# arrive: its client area sits where it would inside a centred frame of 4, 40, 4 and 4 pixels.
check "position" \
    "$(((screen_width - client_width - 8) / 2 + 4)), $(((screen_height - window_height - 44) / 2 + 40))" \
    "$(awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
            END { print x ", " y }' <<<"$info")"

# Bare Xvfb has no window manager to refuse a resize: the size hints are what one would obey.
hints=$(x xprop -id "$window" WM_NORMAL_HINTS) || true
check "minimum size hint" "${client_width} by ${window_height}" \
    "$(sed -n 's/.*minimum size: //p' <<<"$hints")"
check "maximum size hint" "${client_width} by ${window_height}" \
    "$(sed -n 's/.*maximum size: //p' <<<"$hints")"

protocols=$(x xprop -id "$window" WM_PROTOCOLS) || true
if grep -q 'WM_DELETE_WINDOW' <<<"$protocols"; then
    pass "window takes WM_DELETE_WINDOW"
else
    fail "window does not take WM_DELETE_WINDOW: $protocols"
fi

# --- Pixels -------------------------------------------------------------------------------------

# Screenshots are of the window itself; the probes take coordinates in the client area below the
# menu bar, `top` pixels down.
shot="$work/shot.png"
# A failed screenshot leaves none, so that no probe reads an old one.
screenshot() {
    rm -f "$shot"
    x import -silent -window "$window" "$shot" || true
}

# window_pixel X Y: the colour at window (X, Y) of the last screenshot, as RRGGBB.
window_pixel() {
    local hex
    hex=$(convert "$shot" -format "%[hex:p{$1,$2}]" info:)
    echo "${hex:0:6}"
}
# pixel X Y: the colour at client (X, Y).
pixel() { window_pixel "$1" $(($2 + top)); }

# ink X Y WIDTH HEIGHT: how many pixels of that rectangle of the last screenshot are not white.
ink() {
    convert "$shot" -crop "$3x$4+$1+$(($2 + top))" +repage -fill black +opaque white -negate \
        -format '%[fx:round(mean*w*h)]' info:
}

# shellcheck disable=SC2317 # called through await
# shows X Y COLOUR: whether the last screenshot has that colour at client (X, Y).
shows() { [ "$(pixel "$1" "$2")" = "$3" ]; }

# await TEST [ARGUMENTS]: takes screenshots until TEST holds on one or the wait is over; the checks
# that follow read the last screenshot either way.
await() {
    local deadline=$((SECONDS + wait_seconds))
    while ((SECONDS < deadline)); do
        screenshot
        "$@" && return 0
        sleep 0.2
    done
    echo "     (waited ${wait_seconds} s for: $*)"
}

# A point of a cell's fill, clear of its number and symbol: cells are 40 wide from x 69 on.
cell_x() { echo $((69 + $1 * 40 + 2)); }

# probe_cells LABEL NAME COLUMN CENTRE_Y COLOUR ...
probe_cells() {
    local label=$1
    shift
    while [ $# -gt 0 ]; do
        check "$label: $1 at ($(cell_x "$2"), $3)" "$4" "$(pixel "$(cell_x "$2")" "$3")"
        shift 4
    done
}

# The isotope chart isotopeChart lies at (8, 446): tableArea (0, 0) > detailArea (0, 410) > chartPanel (0, 33) > (8, 3).
readonly pb2_x=8 pb2_y=446
# Its caption "Stabile Isotope" is written at (5, 86) of isotopeChart; the heading detailHeading spans y 410..442.
caption_ink() { ink $((pb2_x + 5)) $((pb2_y + 86)) 90 15; }
heading_ink() { ink 0 410 871 33; }

# --- At start: "Oxideigenschaft", one cell of each oxide class ----------------------------------

await shows "$(cell_x 0)" 50 00FF00
probe_cells "Oxideigenschaft" \
    H 0 50 00FF00 \
    Li 0 90 0000FF \
    Be 1 90 FF0000 \
    Sc 2 170 FF00FF \
    Fe 7 170 FFFF00 \
    C 13 90 00FFFF \
    He 17 50 80FF00
check "the table's first row, right below the menu bar" FFFFFF "$(window_pixel 5 "$top")"
if [ "$(window_pixel 5 $((top - 1)))" != FFFFFF ]; then
    pass "the menu bar's last row is not the table's white"
else
    fail "the row above the table is white: the table does not start right below the menu bar"
fi
check "Ts in its place, acidic like the halogens" 00FFFF "$(pixel "$(cell_x 16)" 290)"
check "isotope chart empty at start" FFFFFF "$(pixel $((pb2_x + 43)) $((pb2_y + 60)))"
check "isotope caption empty at start" 0 "$(caption_ink)"
check "heading empty at start" 0 "$(heading_ink)"

# --- Select "Schmelztemperatur": one cell of each class ------------------------------------------

# propertyGroup spans x 879..1057, y 206..544 (optionsPanel at 871, options at 8); its items lie
# 16 apart from 16 below its top, and the item's mark sits at x 887..900.
readonly melting_item=6
x xdotool mousemove --window "$window" 895 $((top + 206 + 16 + 16 * melting_item + 8)) click 1 ||
    fail "xdotool could not click \"Schmelztemperatur\""
await shows "$(cell_x 7)" 170 80FF00
probe_cells "Schmelztemperatur" \
    "H (-259)" 0 50 00FF00 \
    "Hg (-39)" 11 250 0000FF \
    "Na (98)" 0 130 FF0000 \
    "Li (181)" 0 90 FF00FF \
    "Al (660)" 12 130 FFFF00 \
    "Au (1064)" 10 250 00FFFF \
    "Fe (1535)" 7 170 80FF00 \
    "B (2092)" 12 90 CCCCCC \
    "C (3552)" 13 90 808080 \
    "Rf (-)" 3 290 0000FF

# --- Click iron: the isotope pie and its caption --------------------------------------------------

x xdotool mousemove --window "$window" 370 $((top + 170)) click 1 || fail "xdotool could not click iron"
# The chart is painted at once, the heading label on its next repaint: wait for both.
# shellcheck disable=SC2317 # called through await
iron_shown() {
    local heading
    heading=$(heading_ink) && [ "$heading" -ge 100 ] && shows $((pb2_x + 43)) $((pb2_y + 60)) FF00FF
}
await iron_shown
check "pie: Fe-56 (91.7 %) below the centre" FF00FF "$(pixel $((pb2_x + 43)) $((pb2_y + 60)))"
check "pie: Fe-54 (5.8 %) left of the top" FF0000 "$(pixel $((pb2_x + 39)) $((pb2_y + 18)))"
check "pie: outside the circle" FFFFFF "$(pixel $((pb2_x + 2)) $((pb2_y + 2)))"
caption=$(caption_ink) || caption=none
if [ "$caption" -ge 30 ] 2>/dev/null; then
    pass "isotope caption drawn ($caption pixels)"
else
    fail "isotope caption: expected at least 30 non-white pixels, got $caption"
fi
heading=$(heading_ink) || heading=none
if [ "$heading" -ge 100 ] 2>/dev/null; then
    pass "heading drawn ($heading pixels)"
else
    fail "heading: expected at least 100 non-white pixels, got $heading"
fi

# --- The tools from the menu, by keyboard -------------------------------------------------------

# open_tool LETTER TITLE: Alt+W opens "Werkzeuge", LETTER the item; a window TITLE appears.
open_tool() {
    x xdotool windowfocus --sync "$window" >/dev/null 2>&1 || true
    x xdotool key alt+w || fail "xdotool could not press Alt+W"
    sleep 0.3
    x xdotool key "$1" || fail "xdotool could not press $1"
    local found="" deadline=$((SECONDS + wait_seconds))
    while ((SECONDS < deadline)); do
        found=$(x xdotool search --onlyvisible --name "^$2\$" 2>/dev/null | head -n 1) || true
        [ -n "$found" ] && break
        sleep 0.1
    done
    if [ -n "$found" ]; then
        pass "Alt+W, $1 opens \"$2\""
    else
        fail "Alt+W, $1: no window \"$2\" within ${wait_seconds} s"
    fi
}
open_tool m "Molare Masse – Periodensystem"
open_tool b "Bindungstyp – Periodensystem"
open_tool a "Atombau – .*"
open_tool t "Trends – .*"

# --- Close as a window manager would --------------------------------------------------------------

# Sends the ClientMessage WM_PROTOCOLS / WM_DELETE_WINDOW to the window over the display's local
# socket, then makes a round trip so that a refused request shows as an error here.
send_delete_window() {
    perl - "$display" "$1" <<'PERL'
use strict;
use warnings;
use IO::Socket::UNIX;

my ($display, $window) = @ARGV;
my $x = IO::Socket::UNIX->new(Type => SOCK_STREAM, Peer => "/tmp/.X11-unix/X$display")
    or die "cannot connect to display :$display: $!\n";
binmode $x;

sub receive {
    my ($length) = @_;
    my $data = '';
    while (length $data < $length) {
        my $read = sysread $x, $data, $length - length $data, length $data;
        die "connection closed by the server\n" unless $read;
    }
    return $data;
}

# Little-endian, protocol 11.0, no authorisation (the test's server has none).
syswrite $x, pack('a1 x v v v v x2', 'l', 11, 0, 0, 0);
my ($status, $more) = unpack('C x5 v', receive(8));
receive(4 * $more);
die "the server refused the connection\n" unless $status == 1;

sub reply {
    my $reply = receive(32);
    my ($kind, $code) = unpack('C C', $reply);
    die "X error $code\n" if $kind == 0;
    return $reply;
}

sub atom {
    my ($name) = @_;
    my $padding = (4 - length($name) % 4) % 4;
    syswrite $x, pack("C C v v x2 a* x$padding",
                      16, 1, 2 + (length($name) + $padding) / 4, length $name, $name);
    my $atom = unpack('x8 V', reply());
    die "no atom $name\n" unless $atom;
    return $atom;
}

my $protocols = atom('WM_PROTOCOLS');
my $delete = atom('WM_DELETE_WINDOW');
# SendEvent with an empty event mask goes to the window's own client.
syswrite $x, pack('C C v V V', 25, 0, 11, $window, 0)
    . pack('C C v V V V V x12', 33, 32, 0, $window, $protocols, $delete, 0);
syswrite $x, pack('C x v', 43, 1); # GetInputFocus
reply();
PERL
}

if error=$(send_delete_window "$window" 2>&1); then
    pass "WM_DELETE_WINDOW sent"
else
    fail "could not send WM_DELETE_WINDOW: $error"
fi
for ((i = 0; i < wait_seconds * 10; i++)); do
    alive "$app_pid" || break
    sleep 0.1
done
if alive "$app_pid"; then
    fail "program still running ${wait_seconds} s after the close"
else
    status=0
    wait "$app_pid" || status=$?
    app_pid=""
    check "exit status after the close" 0 "$status"
fi

# --- Scaled screens ----------------------------------------------------------------------------

# The window in screen pixels: "X Y WIDTH HEIGHT".
client_geometry() {
    x xwininfo -id "$window" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
        /^  Width:/ { w = $2 } /^  Height:/ { h = $2 } END { print x, y, w, h }'
}

# pixel_doubled_difference X Y WIDTH HEIGHT: how many pixels of that rectangle of the last
# screenshot differ from the rectangle shrunk to half and each pixel doubled again; 0 for a
# picture that is a smaller one enlarged.
pixel_doubled_difference() {
    convert "$shot" -crop "$3x$4+$1+$2" +repage "$work/crop.png"
    convert "$work/crop.png" -filter box -resize 50% -sample 200% "$work/doubled.png"
    compare -metric AE "$work/crop.png" "$work/doubled.png" null: 2>&1 || true
}

# scaled_run FACTOR WIDTH HEIGHT: the program with Qt's scale factor FACTOR on a new server of
# WIDTH x HEIGHT pixels. The window lies wholly on the screen, a click on iron shows it, and at
# factor 2 with room for the whole window its texts are drawn in the screen's pixels.
scaled_run() {
    local factor=$1 width=$2 height=$3 label="at $1 on $2 x $3"
    stop "$app_pid"
    stop "$xvfb_pid"
    start_server "$width" "$height"
    export QT_SCALE_FACTOR=$factor
    start_program
    unset QT_SCALE_FACTOR
    local gx gy gw gh
    read -r gx gy gw gh <<<"$(client_geometry)"
    if ((gx >= 0 && gy >= 0 && gx + gw <= width && gy + gh <= height)); then
        pass "$label: window on the screen ($gw x $gh at $gx, $gy)"
    else
        fail "$label: window $gw x $gh at $gx, $gy leaves the screen"
    fi
    # Screen pixels per pixel of the layout, zoom and scale factor together.
    local scale
    scale=$(awk -v w="$gw" 'BEGIN { printf "%.4f", w / 1066 }')
    at() { awk -v v="$1" -v s="$scale" 'BEGIN { printf "%d", (v + 0.5) * s }'; }
    top=$((gh - $(awk -v s="$scale" 'BEGIN { printf "%d", 687 * s + 0.5 }')))
    x xdotool mousemove --window "$window" "$(at 370)" $(($(at 170) + top)) click 1 ||
        fail "$label: xdotool could not click iron"
    # shellcheck disable=SC2317 # called through await
    iron_shown_scaled() {
        shows "$(at $((pb2_x + 43)))" "$(at $((pb2_y + 60)))" FF00FF
    }
    await iron_shown_scaled
    check "$label: pie of iron" FF00FF "$(pixel "$(at $((pb2_x + 43)))" "$(at $((pb2_y + 60)))")"
    local heading
    heading=$(ink 0 "$(at 410)" "$(at 871)" "$(at 33)") || heading=0
    if [ "$heading" -ge 100 ] 2>/dev/null; then
        pass "$label: heading drawn ($heading pixels)"
    else
        fail "$label: heading: expected at least 100 non-white pixels, got $heading"
    fi
    if [ "$scale" = "2.0000" ]; then
        local sharp
        sharp=$(pixel_doubled_difference 380 $((64 + top)) 460 156) # the legend
        if [ "$sharp" -ge 500 ] 2>/dev/null; then
            pass "$label: legend drawn in screen pixels ($sharp pixels unlike a doubled picture)"
        else
            fail "$label: legend looks pixel-doubled: $sharp pixels differ"
        fi
    fi
}

scaled_run 2 2560 1600    # a 4K-like screen at 200 %: the whole window at twice the size
scaled_run 1.25 1600 1000 # 125 %
scaled_run 2 1280 1024    # too small at 200 %: the window opens at a lower zoom, whole

# --- A window manager's frame ---------------------------------------------------------------------

# On a 1280 x 720 screen with twm, --zoom 300 opens the window as large as fits with its whole
# frame, the title bar included, on the screen: the frame is added only after the window is shown.
framed_run() {
    local label="with twm at --zoom 300 on 1280 x 720"
    if ! command -v twm >/dev/null; then
        fail "$label: twm is not installed"
        return
    fi
    stop "$app_pid"
    stop "$xvfb_pid"
    start_server 1280 720
    timeout "$app_guard" twm >"$work/twm.log" 2>&1 &
    local twm_pid=$!
    sleep 0.5
    start_program --zoom 300
    sleep 1 # the frame arrives after the window is mapped
    local parent
    parent=$(x xwininfo -tree -id "$window" | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p')
    local frame
    frame=$(x xwininfo -id "$parent" | awk '/Absolute upper-left X:/ { x = $4 }
        /Absolute upper-left Y:/ { y = $4 } /^  Width:/ { w = $2 } /^  Height:/ { h = $2 }
        END { print x, y, x + w, y + h }')
    read -r left top right bottom <<<"$frame"
    if [ "${top:--1}" -ge 0 ] && [ "${left:--1}" -ge 0 ] && [ "${right:-9999}" -le 1280 ] &&
        [ "${bottom:-9999}" -le 720 ]; then
        pass "$label: the frame lies on the screen ($frame)"
    else
        fail "$label: the frame leaves the screen: ${frame:-none}"
    fi
    stop "$twm_pid"
}
framed_run

if [ "$failed" -gt 0 ] && [ -s "$work/app.log" ]; then
    echo "--- program output:"
    cat "$work/app.log"
fi
finish
