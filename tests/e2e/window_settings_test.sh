#!/usr/bin/env bash
# The window settings on a desktop of two monitors (RandR monitors on one Xvfb screen), with "where the
# pointer is" and "Hide when the game window loses focus" off in the stored settings: the palette opens
# on the pointer's monitor wherever the game is; when the game takes the focus the palette stays on
# screen and never takes the focus back by itself; the hotkey still hides it and shows it with focus.
# With the default settings the palette hides when the game takes the focus and stays hidden.
# Usage: window_settings_test.sh QORVID
qorvid=$1
source "$(dirname "$0")/x_session.sh"
command -v xrandr >/dev/null || { echo "SKIP: no xrandr here (scripts/setup.sh installs x11-xserver-utils)"; exit 77; }
x_screen=2560x1024x24
start_x_session
xrandr --setmonitor left 1280/338x1024/270+0+0 screen >/dev/null
xrandr --setmonitor right 1280/338x1024/270+1280+0 none >/dev/null

export QORVID_DATA_DIR="$work_dir/data"
mkdir -p "$QORVID_DATA_DIR"

xmessage -geometry 600x400+200+200 "the game" &
started_pids+=($!)
found_game() {
    game=$(xdotool search --all --onlyvisible --class xmessage 2>/dev/null | head -n1 || true)
    [ -n "$game" ]
}
wait_until 10 "the game's window" found_game

palette_center_x() {
    local geometry
    geometry=$(xwininfo -id "$palette")
    echo $(($(awk '/Absolute upper-left X:/ {print $4}' <<<"$geometry") + $(awk '/Width:/ {print $2}' <<<"$geometry") / 2))
}
centered_on() { (($(palette_center_x) == $1 + 640)); }
game_keeps_focus() {
    local i
    for ((i = 0; i < 20; i++)); do
        is_active "$game" || fail "the palette took the focus from the game ($1)"
        sleep 0.1
    done
}

start_qorvid() {
    "$qorvid" >"$work_dir/qorvid.out" 2>"$work_dir/qorvid.err" &
    pid=$!
    started_pids+=("$pid")
    wait_until 30 "a window titled Qorvid" found_palette "$pid"
    wait_until 10 "the palette to be shown with focus" is_shown_with_focus "$palette"
}

# The default settings: the game taking the focus hides the palette, which stays hidden.
start_qorvid
xdotool windowactivate "$game"
wait_until 10 "the palette to hide when the game takes the focus" is_hidden "$palette"
game_keeps_focus "hidden by default"
is_hidden "$palette" || fail "the hidden palette came back by itself"
"$qorvid" --quit
wait_until 10 "qorvid to end" has_exited "$pid"
note "by default the palette hid when the game took the focus and stayed hidden"

# The game on the left monitor, the pointer on the right one.
printf '%s' '{"settings-storage":"{\"state\":{\"paletteMonitor\":\"pointer\",\"hideOnFocusLoss\":false},\"version\":0}"}' \
    >"$QORVID_DATA_DIR/local-storage.json"
xdotool mousemove 1900 500
start_qorvid
wait_until 5 "the palette on the pointer's monitor, the right one (center x $(palette_center_x))" centered_on 1280
note "\"where the pointer is\": the palette opened on the right monitor, away from the game"

xdotool windowactivate "$game"
wait_until 10 "the game to take the focus" is_active "$game"
game_keeps_focus "kept on screen"
is_viewable "$palette" || fail "the palette hid although the setting keeps it on screen"
note "with \"Hide when the game window loses focus\" off the palette stayed on screen and left the focus to the game"

xdotool key ctrl+shift+i
wait_until 10 "the hotkey to hide the palette" is_hidden "$palette"
xdotool mousemove 300 500
sleep 0.8
xdotool key ctrl+shift+i
wait_until 10 "the hotkey to show the palette with focus" is_shown_with_focus "$palette"
wait_until 5 "the palette on the pointer's monitor, now the left one (center x $(palette_center_x))" centered_on 0
note "the hotkey hid it and showed it with focus where the pointer had moved"

grep -q "QML\|qrc:" "$work_dir/qorvid.err" && fail "QML reported errors: $(cat "$work_dir/qorvid.err")"
echo "PASS"
