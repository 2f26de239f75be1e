#!/usr/bin/env bash
# Where the palette opens on a desktop of two monitors side by side (RandR monitors on one Xvfb screen,
# set with xrandr --setmonitor): centered on the monitor that holds the focused window (the game), also
# after the game moved to the other monitor; after the game's monitor is removed, on a monitor that
# remains, both at the next show and while it is shown. SCALE is QT_SCALE_FACTOR, a whole number (1 by
# default); the palette measures 820 x 600 times SCALE device pixels.
# Usage: placement_test.sh QORVID [SCALE]
qorvid=$1
scale=${2:-1}
source "$(dirname "$0")/x_session.sh"
command -v xrandr >/dev/null || { echo "SKIP: no xrandr here (scripts/setup.sh installs x11-xserver-utils)"; exit 77; }
monitor_width=1800
monitor_height=1300
x_screen="$((2 * monitor_width))x${monitor_height}x24"
start_x_session

# Two monitors: "left" (the primary, holding the screen's output) and "right".
xrandr --setmonitor left "${monitor_width}/476x${monitor_height}/344+0+0" screen >/dev/null
xrandr --setmonitor right "${monitor_width}/476x${monitor_height}/344+${monitor_width}+0" none >/dev/null
xrandr --listmonitors | grep -q ' right ' || fail "xrandr did not set the monitors: $(xrandr --listmonitors)"
note "monitors: $(xrandr --listmonitors | tail -n +2 | awk '{print $2 " " $3}' | paste -sd ';')"

export QORVID_DATA_DIR="$work_dir/data" QT_SCALE_FACTOR="$scale"
start_palette

size=$(xwininfo -id "$palette" | awk '/Width:|Height:/ {print $2}' | paste -sd x)
[ "$size" = "$((820 * scale))x$((600 * scale))" ] || fail "the palette is $size device pixels at scale $scale"

# The game: another program's window, placed and focused by the test.
xmessage -geometry 600x400+200+200 -name game "the game" &
started_pids+=($!)
found_game() {
    game=$(xdotool search --all --onlyvisible --class xmessage 2>/dev/null | head -n1 || true)
    [ -n "$game" ]
}
wait_until 10 "the game's window" found_game

# The center of the palette on the X screen, as "X Y".
palette_center() {
    local geometry x y width height
    geometry=$(xwininfo -id "$palette")
    x=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$geometry")
    y=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$geometry")
    width=$(awk '/Width:/ {print $2}' <<<"$geometry")
    height=$(awk '/Height:/ {print $2}' <<<"$geometry")
    echo "$((x + width / 2)) $((y + height / 2))"
}

# centered_on LEFT: the palette's center is the center of the monitor starting at LEFT (within the few
# pixels of rounding a scale factor brings).
centered_on() {
    local center x y
    center=$(palette_center)
    x=${center% *}
    y=${center#* }
    (( x >= $1 + monitor_width / 2 - 4 && x <= $1 + monitor_width / 2 + 4 \
        && y >= monitor_height / 2 - 4 && y <= monitor_height / 2 + 4 ))
}

# show_over_game X: the game moves to X and takes the focus (the palette hides), then the hotkey shows
# the palette.
show_over_game() {
    xdotool windowmove "$game" "$1" 100
    xdotool windowactivate "$game"
    wait_until 10 "the palette to hide when the game takes the focus" is_hidden "$palette"
    sleep 0.8 # the window manager's focus change of the hide settles first
    xdotool key ctrl+shift+i
    wait_until 10 "the hotkey to show the palette with focus" is_shown_with_focus "$palette"
}

show_over_game $((monitor_width + 300))
wait_until 5 "the palette centered on the right monitor, where the game is (at $(palette_center))" centered_on "$monitor_width"
note "the game on the right monitor: the palette opened there"

show_over_game 300
wait_until 5 "the palette centered on the left monitor, where the game is (at $(palette_center))" centered_on 0
note "the game moved to the left monitor: the palette followed"

show_over_game $((monitor_width + 300))
wait_until 5 "the palette back on the right monitor (at $(palette_center))" centered_on "$monitor_width"
xrandr --delmonitor right >/dev/null
wait_until 10 "the palette shown on the right monitor to move onto the left one when it is removed (at $(palette_center))" \
    centered_on 0
note "the right monitor removed while the palette was shown there: it moved to the left one"

xrandr --setmonitor right "${monitor_width}/476x${monitor_height}/344+${monitor_width}+0" none >/dev/null
show_over_game $((monitor_width + 300))
wait_until 5 "the palette on the right monitor again (at $(palette_center))" centered_on "$monitor_width"
"$qorvid" --hide
wait_until 10 "the palette to hide" is_hidden "$palette"
xrandr --delmonitor right >/dev/null
sleep 0.8
xdotool windowactivate "$game"
sleep 0.5
"$qorvid" --show
wait_until 10 "--show to show the palette with focus" is_shown_with_focus "$palette"
wait_until 5 "the palette to open on the remaining monitor (at $(palette_center))" centered_on 0
note "the game's monitor removed while the palette was hidden: it opened on the remaining one"

grep -q "QML\|qrc:" "$work_dir/qorvid.err" && fail "QML reported errors: $(cat "$work_dir/qorvid.err")"
echo "PASS"
