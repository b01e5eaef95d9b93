#!/usr/bin/env bash
# Start-up and memory of the program against two floors, side by side: a bare Qt window, and the
# same window drawing one line of text (the font system's start, which any program showing text
# pays). Time from process start to the first complete picture, and peak resident memory by
# then, as medians of several alternating runs, at the scale factors 1 and 2. Under Xvfb when it
# is installed, else on the offscreen platform.
# Usage: bench/startup.sh BUILD_DIR [RUNS]
set -euo pipefail
build=${1:?build directory}
runs=${2:-15}
program="$build/bench/startup_window"
bare="$build/bench/startup_bare"

cleanup() {
    [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
    [ -n "${runtime:-}" ] && rm -rf "$runtime"
    true
}
trap cleanup EXIT
# Qt warns on every start without a runtime directory; a private one keeps the output to figures.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    runtime=$(mktemp -d)
    export XDG_RUNTIME_DIR=$runtime
fi
if command -v Xvfb >/dev/null; then
    for n in $(seq 90 99); do
        [ -e "/tmp/.X$n-lock" ] && continue
        # Room for the whole window at twice the size.
        Xvfb ":$n" -screen 0 2560x1600x24 -nolisten tcp >/dev/null 2>&1 &
        xvfb=$!
        export DISPLAY=":$n" QT_QPA_PLATFORM=xcb
        sleep 1
        break
    done
    platform="Xvfb"
else
    export QT_QPA_PLATFORM=offscreen
    platform="offscreen"
fi

# One run of a command: prints "milliseconds kilobytes".
measure() {
    local start output
    start=$(date +%s%3N)
    output=$(timeout 30 "$@")
    local shown=${output#*first_picture_epoch_ms=}
    shown=${shown%% *}
    echo "$((shown - start)) ${output#*peak_rss_kb=}"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

results=$(mktemp -d)
for factor in 1 2; do
    export QT_SCALE_FACTOR=$factor
    measure "$program" >/dev/null # warm the file cache
    measure "$bare" >/dev/null
    : >"$results/program" && : >"$results/bare" && : >"$results/text"
    for _ in $(seq "$runs"); do
        measure "$program" >>"$results/program"
        measure "$bare" >>"$results/bare"
        measure "$bare" text >>"$results/text"
    done
    echo "start-up to first picture at scale $factor, median of $runs runs on $platform:"
    for name in program text bare; do
        ms=$(cut -d' ' -f1 "$results/$name" | median)
        kb=$(cut -d' ' -f2 "$results/$name" | median)
        eval "${name}_ms=$ms ${name}_kb=$kb"
        printf '  %-22s %6s ms   peak RSS %7s kB\n' \
            "$(case $name in program) echo program ;; text) echo "window with a text" ;; bare) echo "bare window" ;; esac)" \
            "$ms" "$kb"
    done
    # shellcheck disable=SC2154 # set through eval above
    awk -v a="$program_ms" -v b="$text_ms" -v c="$program_kb" -v d="$text_kb" \
        'BEGIN { printf "  program / text floor   %6.2f x          %7.2f x\n", a / b, c / d }'
done
rm -rf "$results"
