#!/usr/bin/env bash
# The tray icon under a real X server with a system tray (trayer): Qorvid's icon appears in the tray;
# a click on it shows the hidden palette with focus; its menu's "Settings" shows the palette on the
# settings view, "Update Data" shows the palette, "Quit" ends Qorvid with status 0; the first right-click
# while the palette is shown opens the menu, which is drawn dark like the palette.
# Usage: tray_test.sh QORVID OUTPUT_DIR
qorvid=$1
output_dir=$2
source "$(dirname "$0")/x_session.sh"
command -v trayer >/dev/null || { echo "SKIP: no trayer here (scripts/setup.sh installs it)"; exit 77; }
start_x_session

trayer --edge top --align right --widthtype request --height 32 --SetDockType true \
    >"$work_dir/trayer.log" 2>&1 &
started_pids+=($!)
tray_running() { xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1 && [ -n "$(xdotool search --class trayer 2>/dev/null)" ]; }
wait_until 20 "trayer to run" tray_running

export QORVID_DATA_DIR="$work_dir/data"
start_palette

# The tray icon: Qorvid's small viewable window that is not the palette.
tray_icon_of() {
    local window
    for window in $(xdotool search --all --onlyvisible --pid "$1" 2>/dev/null); do
        [ "$window" = "$palette" ] && continue
        local width
        width=$(xwininfo -id "$window" 2>/dev/null | awk '/Width:/ {print $2}')
        [ -n "$width" ] && ((width <= 64)) && { echo "$window"; return; }
    done
}
found_tray_icon() {
    tray_icon=$(tray_icon_of "$pid")
    [ -n "$tray_icon" ]
}
wait_until 20 "Qorvid's icon in the tray" found_tray_icon
note "the tray shows Qorvid's icon ($tray_icon)"

"$qorvid" --hide
wait_until 10 "the palette to hide" is_hidden "$palette"
sleep 0.8 # the window manager's focus change of the hide settles first
xdotool mousemove --window "$tray_icon" 4 4 click 1
wait_until 10 "a click on the tray icon to show the palette with focus" is_shown_with_focus "$palette"
note "a click on the tray icon showed the palette"

# The tray icon's menu: Qorvid's viewable window, other than the palette, wider than the icon.
menu_of() {
    local window width
    for window in $(xdotool search --all --onlyvisible --pid "$1" 2>/dev/null); do
        [ "$window" = "$palette" ] && continue
        width=$(xwininfo -id "$window" 2>/dev/null | awk '/Width:/ {print $2}')
        [ -n "$width" ] && ((width > 64)) && { echo "$window"; return; }
    done
}
found_menu() {
    menu=$(menu_of "$pid")
    [ -n "$menu" ]
}

# menu_entry N: opens the tray icon's menu with the right button and runs its N-th entry (Show,
# Settings, Update Data, Quit) with the keys.
menu_entry() {
    local attempt
    for attempt in 1 2 3; do
        # A press that meets the palette hiding at that moment can go unseen: press again.
        xdotool mousemove --window "$tray_icon" 4 4
        xdotool mousedown 3
        sleep 0.3
        xdotool mouseup 3
        for ((i = 0; i < 30; i++)); do
            found_menu && break 2
            sleep 0.1
        done
        note "no menu after right-click $attempt"
    done
    wait_until 5 "the tray icon's menu" found_menu
    sleep 0.5 # the menu grabs the keyboard once it is shown
    local i
    for ((i = 0; i < $1; i++)); do
        xdotool key Down
        sleep 0.3
    done
    xdotool key Return
}

"$qorvid" --hide
wait_until 10 "the palette to hide" is_hidden "$palette"
menu_entry 2
wait_until 10 "Settings to show the palette with focus" is_shown_with_focus "$palette"
sleep 1
mkdir -p "$output_dir"
import -window "$palette" "$output_dir/tray-settings.png"
note "Settings showed the palette (picture: $output_dir/tray-settings.png)"

"$qorvid" --hide
wait_until 10 "the palette to hide" is_hidden "$palette"
menu_entry 3
wait_until 10 "Update Data to show the palette with focus" is_shown_with_focus "$palette"
note "Update Data showed the palette"

# While the palette is shown, the very first right-click on the icon opens the menu.
is_shown_with_focus "$palette" || fail "the palette is not shown before the right-click"
sleep 1
xdotool mousemove --window "$tray_icon" 4 4
xdotool mousedown 3
sleep 0.3
xdotool mouseup 3
wait_until 5 "the first right-click while the palette is shown to open the menu" found_menu
note "the first right-click while the palette was shown opened the menu"
sleep 0.5
# The menu is drawn like the palette: dark, with light text.
import -window "$menu" "$output_dir/tray-menu.png"
menu_lightness=$(convert "$output_dir/tray-menu.png" -colorspace Gray -format '%[fx:round(mean*100)]' info:)
((menu_lightness < 30)) || fail "the tray menu is light (mean lightness $menu_lightness %), not the palette's dark"
note "the tray menu is dark like the palette (mean lightness $menu_lightness %; picture: $output_dir/tray-menu.png)"
xdotool key Escape
menu_closed() { ! is_viewable "$menu"; }
wait_until 5 "Escape to close the menu" menu_closed

menu_entry 4
wait_until 10 "Quit to end Qorvid" has_exited "$pid"
status=0
wait "$pid" || status=$?
[ "$status" = 0 ] || fail "Quit ended Qorvid with status $status"
note "Quit ended Qorvid with status 0"
echo "PASS"
