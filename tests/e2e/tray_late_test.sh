#!/usr/bin/env bash
# A tray that starts after Qorvid: Qorvid's icon appears in it, and a click on the icon shows the hidden
# palette with focus.
# Usage: tray_late_test.sh QORVID
qorvid=$1
source "$(dirname "$0")/x_session.sh"
command -v trayer >/dev/null || { echo "SKIP: no trayer here (scripts/setup.sh installs it)"; exit 77; }
start_x_session

export QORVID_DATA_DIR="$work_dir/data"
start_palette
settle

trayer --edge top --align right --widthtype request --height 32 --SetDockType true \
    >"$work_dir/trayer.log" 2>&1 &
started_pids+=($!)
note "trayer started after qorvid"

# The tray icon: Qorvid's small viewable window that is not the palette.
found_tray_icon() {
    local window width
    for window in $(xdotool search --all --onlyvisible --pid "$pid" 2>/dev/null); do
        [ "$window" = "$palette" ] && continue
        width=$(xwininfo -id "$window" 2>/dev/null | awk '/Width:/ {print $2}')
        [ -n "$width" ] && ((width <= 64)) && { tray_icon=$window; return 0; }
    done
    return 1
}
wait_until 20 "Qorvid's icon in the tray that started later" found_tray_icon
note "the late tray shows Qorvid's icon ($tray_icon)"

"$qorvid" --hide
wait_until 10 "the palette to hide" is_hidden "$palette"
sleep 0.8
xdotool mousemove --window "$tray_icon" 4 4 click 1
wait_until 10 "a click on the tray icon to show the palette with focus" is_shown_with_focus "$palette"
note "a click on the icon showed the palette"
echo "PASS"
