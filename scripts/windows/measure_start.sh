#!/usr/bin/env bash
# Measures, under Wine on a private X display, how long the installed Windows program takes from its
# start to its palette window shown: installs build-windows/Qorvid-Setup-<version>.exe silently into a
# temporary Wine prefix, then starts and quits qorvid.exe RUNS times (default 7) and prints each time,
# the median and the 90th percentile. Also prints the installer's size and the installed size.
# Usage: scripts/windows/measure_start.sh [RUNS]
runs=${1:-7}
root="$(cd "$(dirname "$0")/../.." && pwd)"
setup=$(ls "$root"/build-windows/Qorvid-Setup-*.exe 2>/dev/null | head -n1)
[ -n "$setup" ] || { echo "No installer in $root/build-windows (scripts/windows/build.sh makes it)" >&2; exit 1; }
source "$root/tests/windows/wine_session.sh"
export QORVID_MIRROR_URL=http://127.0.0.1:9

install_dir="$(windows_folder LOCALAPPDATA)/Programs/Qorvid"
run_windows "$setup" /S || fail "the installer ended with status $?"
wait_for_wine
echo "installer: $(stat -c %s "$setup") bytes; installed: $(du -sb "$install_dir" | cut -f1) bytes" \
    "($(find "$install_dir" -type f | wc -l) files)"
start_display

palette_shown() {
    local window
    window=$(timeout 10 xdotool search --all --onlyvisible --name '^Qorvid$' 2>/dev/null | head -n1 || true)
    [ -n "$window" ]
}

# A first start warms Wine (its desktop process, the DLLs in the page cache); it is not counted.
times=()
for ((run = 0; run <= runs; run++)); do
    start=$(now_ms)
    "$wine" "$install_dir/qorvid.exe" >/dev/null 2>&1 &
    pid=$!
    wait_until 120 "the palette window" palette_shown
    elapsed=$(($(now_ms) - start))
    "$wine" "$install_dir/qorvid.exe" --quit >/dev/null 2>&1 || fail "--quit failed"
    wait "$pid" || true
    if ((run > 0)); then
        times+=("$elapsed")
        echo "run $run: ${elapsed} ms"
    else
        echo "warm-up: ${elapsed} ms"
    fi
done
printf '%s\n' "${times[@]}" | sort -n | awk '{t[NR] = $1} END {
    median = (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2
    p90 = t[int(NR * 0.9 + 0.999)]
    printf "start to palette shown: median %d ms, p90 %d ms over %d runs\n", median, p90, NR
}'
