#!/usr/bin/env bash
# The detail views in the real program under a real X server, driven with real key presses and a click:
# a champion opened with Enter, a comp whose portrait opens its champion, Escape back to the search, and
# the shop-odds table. Each view's picture is kept in the test output.
# Usage: detail_test.sh QORVID OUTPUT_DIR
qorvid=$1
output_dir=$2
source "$(dirname "$0")/x_session.sh"
start_x_session

start_compositor

export QORVID_DATA_DIR="$work_dir/data"
storage="$QORVID_DATA_DIR/local-storage.json"
azir_code=0235901c35d35634c02534334b000000TFTSet16
sentinel="nothing copied"

start_palette
xdotool mousemove 5 5

clipboard_is() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]; }
picture() {
    mkdir -p "$output_dir"
    import -window root "$output_dir/detail-$1.png"
    note "kept the picture in $output_dir/detail-$1.png"
}
set_clipboard() {
    printf '%s' "$1" | xclip -quiet -loops 1 -selection clipboard -i >/dev/null 2>&1 &
    started_pids+=($!)
    sleep 0.3
}

# A champion: Enter on Briar, highlighted first opens her detail view; it has no team code, so the
# copy key copies nothing; Escape returns to the search and leaves the window shown.
xdotool type --delay 60 "briar"
sleep 0.5
keys Return
wait_until 10 "Briar to be recorded as a recent search" stored '\\"id\\":\\"tft16_briar\\"'
sleep 0.5
picture champion
set_clipboard "$sentinel"
keys ctrl+shift+c
clipboard_is "$sentinel" || fail "Ctrl+Shift+C copied something from a champion's detail view"
keys Escape
is_viewable "$palette" || fail "Escape in the detail view hid the palette"
note "Briar's detail view opened with Enter and closed with Escape"

# A comp: Escape clears the query, Ctrl+1 lists the comps with Shurima Azir first, Enter opens it. Its
# copy key copies its code; a click on its first portrait opens that champion, whose view copies nothing.
keys Escape ctrl+1
sleep 0.5
keys Return
sleep 0.8
picture comp
keys ctrl+shift+c
wait_until 10 "Shurima Azir's team code copied from its detail view" clipboard_is "$azir_code"
set_clipboard "$sentinel"
# The panel is centred on the 1280 × 800 screen; the team's first portrait is below the comp's heading.
read -r panel_x panel_y <<<"$(xdotool getwindowgeometry "$palette" | awk '/Position/ { split($2, p, ","); print p[1], p[2] }')"
xdotool mousemove $((panel_x + 41)) $((panel_y + 200)) click 1
sleep 0.8
picture comp-portrait-champion
keys ctrl+shift+c
clipboard_is "$sentinel" || fail "the click on a portrait did not leave the comp's detail view"
keys Escape
is_viewable "$palette" || fail "Escape from the portrait's champion hid the palette"
xdotool mousemove 5 5
note "a portrait opened its champion and Escape returned to the search"

# Shop odds: Escape leaves the Comps tab, the query finds the entry; Ctrl+Enter does nothing (no link).
keys Escape
xdotool type --delay 60 "shop odds"
sleep 0.5
keys Return
sleep 0.8
picture shop-odds
keys ctrl+Return
is_viewable "$palette" || fail "Ctrl+Enter on game info hid the palette"
keys Escape
is_viewable "$palette" || fail "Escape from the shop odds hid the palette"

grep -q "QML\|qrc:" "$work_dir/qorvid.err" && fail "QML reported errors: $(cat "$work_dir/qorvid.err")"
echo "PASS"
