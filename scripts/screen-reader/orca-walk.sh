#!/usr/bin/env bash
# Walks the program with the Orca screen reader, in German, as a blind pupil hears it, and writes
# what Orca said per step to OUTDIR/speech.txt (logs of Orca, speech-dispatcher and the program
# in OUTDIR/logs/). Runs headless: Xvfb, openbox, a private D-Bus session and AT-SPI; the speech
# goes through speech-dispatcher and espeak-ng into a null audio output. Takes about 4 minutes.
#   scripts/screen-reader/orca-walk.sh BINARY OUTDIR
# ORCA_WALK_PAUSE sets the seconds waited after each key (default 1.5); ORCA_WALK_SHOTS=1 keeps
# a screenshot of each step's start in OUTDIR/logs/shots/ (needs ImageMagick's import).
#
# Packages (installed when missing, through sudo when not root):
#   xvfb openbox (else twm) xdotool dbus-daemon at-spi2-core python3 orca speech-dispatcher
#   speech-dispatcher-espeak-ng speech-dispatcher-audio-plugins espeak-ng libao4 locales
set -euo pipefail
binary=$(realpath "${1:?usage: orca-walk.sh BINARY OUTDIR}")
out=${2:?usage: orca-walk.sh BINARY OUTDIR}
here=$(cd "$(dirname "$0")" && pwd)
[ -x "$binary" ] || { echo "orca-walk: $binary is not executable" >&2; exit 1; }

packages=(
    xvfb xdotool dbus-daemon at-spi2-core python3 orca
    speech-dispatcher speech-dispatcher-espeak-ng
    speech-dispatcher-audio-plugins libao4 # libao's null driver: no sound device needed
    espeak-ng locales
)
installed() { dpkg-query -W -f='${Status}\n' "$1" 2>/dev/null | grep -q 'install ok installed'; }
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
updated=""
install() {
    echo "orca-walk: installing $*"
    if [ -z "$updated" ]; then
        $sudo apt-get update -qq
        updated=yes
    fi
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "$@"
}
missing=()
for p in "${packages[@]}"; do
    installed "$p" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] || install "${missing[@]}"
# Openbox closes windows on Alt+F4 as desktops do; twm only where openbox cannot be had.
if ! installed openbox && ! installed twm; then
    install openbox || install twm
fi

# Orca's words and espeak-ng's voice follow the locale, so it must exist.
if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf-\?8'; then
    echo "orca-walk: generating the locale de_DE.UTF-8"
    $sudo sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
    $sudo locale-gen >/dev/null
fi

mkdir -p "$out"
out=$(realpath "$out")
logs="$out/logs"
rm -rf "$logs"
mkdir -p "$logs"
# A home of its own: fresh Orca settings (its defaults, as on a new machine), no desktop session
# of the user's in the way.
home=$(mktemp -d "${TMPDIR:-/tmp}/orca-walk.XXXXXX")
xvfb="" wm=""
# shellcheck disable=SC2317 # run by the trap
cleanup() {
    [ -n "$wm" ] && kill "$wm" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$home"
}
trap cleanup EXIT

mkdir -p "$home/run" "$home/config" "$home/cache" "$home/data"
chmod 700 "$home/run"
export HOME="$home" XDG_RUNTIME_DIR="$home/run" XDG_CONFIG_HOME="$home/config"
export XDG_CACHE_HOME="$home/cache" XDG_DATA_HOME="$home/data"
export LANG=de_DE.UTF-8 LANGUAGE=de LC_ALL=de_DE.UTF-8
unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS SPEECHD_ADDRESS
# Orca's settings in GSettings stay in this run, whether or not dconf is there.
export GSETTINGS_BACKEND=memory

: >"$home/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$home/display" >"$logs/xvfb.out" 2>&1 &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$home/display" ] && break
    sleep 0.1
done
[ -s "$home/display" ] || { echo "orca-walk: Xvfb did not start" >&2; exit 1; }
DISPLAY=":$(tr -dc 0-9 <"$home/display")"
export DISPLAY

if command -v openbox >/dev/null; then
    openbox >"$logs/wm.out" 2>&1 &
else
    # twm would wait for a click to place each new window, and has no Alt+F4 of its own.
    printf '%s\n' 'RandomPlacement' 'UsePPosition "on"' '"F4" = m : all : f.delete' \
        >"$home/.twmrc"
    twm >"$logs/wm.out" 2>&1 &
fi
wm=$!
sleep 1

start=$(date +%s)
status=0
# The private session bus carries AT-SPI's bus, Orca and speech-dispatcher; all end with it.
timeout 900 dbus-run-session -- python3 "$here/orca_walk.py" run "$binary" "$logs" || status=$?
python3 "$here/orca_walk.py" extract "$logs" "$out/speech.txt"
echo "orca-walk: walk took $(($(date +%s) - start)) s; speech in $out/speech.txt"
exit $status
