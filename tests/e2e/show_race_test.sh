#!/usr/bin/env bash
# A show that follows a hide at once ends shown with the focus, every time: 200 cycles each of the hotkey
# pressed twice 30 ms apart, of "--hide" then "--show" with no pause between them, and of "--toggle"
# twice in a row; after each cycle the palette is mapped and holds the focus. A window manager's late
# unmap right after such a show (made here with xdotool, as openbox does now and then on its own) is
# mended too: the palette is mapped again and holds the focus.
# Usage: show_race_test.sh QORVID [CYCLES]
qorvid=$1
cycles=${2:-200}
source "$(dirname "$0")/x_session.sh"
start_x_session

export QORVID_DATA_DIR="$work_dir/data"
start_palette

# send OPTION: hands a request to the running qorvid; it answers at once.
send() {
    timeout -k 5 30 "$qorvid" "$1" >>"$work_dir/requests.out" 2>>"$work_dir/requests.err" \
        || fail "qorvid $1 failed: $(tail -n 3 "$work_dir/requests.err")"
}

for ((cycle = 1; cycle <= cycles; cycle++)); do
    xdotool key --delay 30 ctrl+shift+i ctrl+shift+i
    wait_until 10 "hotkey-twice cycle $cycle to end shown with focus" is_shown_with_focus "$palette"
done
note "$cycles cycles of the hotkey pressed twice ended shown with focus"

for ((cycle = 1; cycle <= cycles; cycle++)); do
    send --hide
    send --show
    wait_until 10 "hide-then-show cycle $cycle to end shown with focus" is_shown_with_focus "$palette"
done
note "$cycles cycles of --hide then --show ended shown with focus"

for ((cycle = 1; cycle <= cycles; cycle++)); do
    send --toggle
    send --toggle
    wait_until 10 "toggle-twice cycle $cycle to end shown with focus" is_shown_with_focus "$palette"
done
note "$cycles cycles of --toggle twice ended shown with focus"

for ((cycle = 1; cycle <= 20; cycle++)); do
    xdotool key --delay 30 ctrl+shift+i ctrl+shift+i
    wait_until 10 "hotkey-twice cycle $cycle to end shown with focus" is_shown_with_focus "$palette"
    xdotool windowunmap "$palette"
    wait_until 10 "the palette unmapped behind its back after show $cycle to be mapped again with focus" \
        is_shown_with_focus "$palette"
done
note "a late unmap right after a show was mended 20 times out of 20"
is_running "$pid" || fail "qorvid ended during the cycles"
echo "PASS"
