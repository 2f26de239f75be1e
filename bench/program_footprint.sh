#!/usr/bin/env bash
# The real program's footprint in a private X session (Xvfb, openbox; Qt's software renderer): resident
# and proportional memory (/proc/PID/smaps_rollup) after the start, after 50 queries and after 20 detail
# views; wake-ups (context switches of all its threads) and CPU per second over 10 s: shown right after the
# start, shown after a minute untouched, and hidden; and whether Qt Widgets and a TLS library are mapped. Nothing is asserted: it prints.
# Usage: program_footprint.sh QORVID_BINARY
qorvid=$(readlink -f "$1")
source "$(dirname "$0")/../tests/e2e/x_session.sh"
start_x_session
export QORVID_DATA_DIR="$work_dir/data"
start_palette
sleep 5

memory() {
    awk -v label="$1" '/^Rss:/ {rss = $2} /^Pss:/ {pss = $2}
        END {printf "%-24s RSS %6.1f MiB  Pss %6.1f MiB\n", label, rss / 1024, pss / 1024}' "/proc/$pid/smaps_rollup"
}
# Context switches per thread ("TID COUNT" lines): a thread that ends between two snapshots drops out of
# both, a thread that starts counts from zero.
switches() {
    local task
    for task in /proc/"$pid"/task/*; do
        awk -v tid="${task##*/}" '/ctxt_switches:/ {n += $2} END {print tid, n}' "$task/status" 2>/dev/null || true
    done
}
cpu_ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
idle() {
    local c0 c1 seconds=10
    switches >"$work_dir/switches-before"; c0=$(cpu_ticks)
    sleep "$seconds"
    switches >"$work_dir/switches-after"; c1=$(cpu_ticks)
    awk -v label="$1" -v c=$((c1 - c0)) -v t="$seconds" -v hz="$(getconf CLK_TCK)" '
        NR == FNR {before[$1] = $2; next}
        {s += $2 - ($1 in before ? before[$1] : 0)}
        END {printf "%-24s %6.1f wake-ups/s  CPU %5.2f %%\n", label, s / t, 100 * c / hz / t}' \
        "$work_dir/switches-before" "$work_dir/switches-after"
}
libraries() {
    local widgets=no tls=no
    grep -q 'libQt6Widgets' "/proc/$pid/maps" && widgets=yes
    grep -qE 'libssl|libcrypto|libgnutls' "/proc/$pid/maps" && tls=yes
    echo "$1: Qt Widgets mapped: $widgets; TLS library mapped: $tls"
}

memory "after the start"
libraries "after the start"
idle "shown, just started"

queries=(ahri jinx ie bf sword rod tear ahr kog xp roll gold shiv blue red warmog thief hoj eon nlr
    gs rfc dcap qss j4 lux zed vi ekko sett yone galio shen braum poppy leona nasus aug trait comp
    odds pool level streak interest rageblade bramble sunfire titan gargoyle)
for query in "${queries[@]:0:50}"; do
    xdotool type --delay 25 "$query"
    sleep 0.15
    xdotool key ctrl+a BackSpace
done
settle
memory "after 50 queries"

details=(ahri jinx "infinity edge" "bf sword" "blue buff" lux zed ekko sett galio
    "guinsoo" bramble sunfire "titan" "rabadon" warmog "hand of justice" shen braum poppy)
for query in "${details[@]}"; do
    xdotool type --delay 25 "$query"
    sleep 0.3
    xdotool key Return
    sleep 0.6
    xdotool key Escape
    sleep 0.2
    xdotool key ctrl+a BackSpace
done
settle
memory "after 20 detail views"
libraries "after 20 detail views"
sleep 60
idle "shown, a minute untouched"

"$qorvid" --hide
wait_until 10 "the palette to hide" is_hidden "$palette"
sleep 2
idle "hidden"
