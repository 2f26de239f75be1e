#!/usr/bin/env bash
# The palette in the real program under a real X server, driven with real key presses: a typed query,
# moving with the keys, a favorite toggled, a comp's team code copied and read back from the clipboard,
# a pasted team code saved as a comp, and the state kept when the hotkey hides and shows the palette.
# The palette's picture is kept in the test output.
# Usage: palette_test.sh QORVID OUTPUT_DIR
qorvid=$1
output_dir=$2
source "$(dirname "$0")/x_session.sh"
start_x_session

# The picture shows the panel's rounded corners on a transparent page.
start_compositor

export QORVID_DATA_DIR="$work_dir/data"
storage="$QORVID_DATA_DIR/local-storage.json"
azir_code=0235901c35d35634c02534334b000000TFTSet16
pasted_code=0201e02134002435b35835701d00f000TFTSet16

start_palette
# The pointer rests outside the palette, so only the keys move the highlight.
xdotool mousemove 5 5

# The local storage is written in the background soon after each change.
stored_in_order() { [ -f "$storage" ] && tr -d '\n' <"$storage" | grep -q -- "$1.*$2"; }
clipboard_is() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]; }

# "ahr": Champions (Ahri, highlighted first, then Malzahar), then the other kinds. Down moves from Ahri to
# Malzahar.
xdotool type --delay 60 "ahr"
sleep 0.5
keys ctrl+f
wait_until 10 "Ahri to be stored as a favorite champion" stored '\\"id\\":\\"tft16_ahri\\",\\"type\\":\\"champion\\"'
note "the typed name highlighted Ahri; Ctrl+F made her a favorite"
keys Down ctrl+f
wait_until 10 "the champion below Ahri to be a favorite too, newest first" \
    stored_in_order '\\"id\\":\\"tft16_malzahar\\"' '\\"id\\":\\"tft16_ahri\\"'
keys Up
mkdir -p "$output_dir"
import -window root "$output_dir/palette.png"
note "kept the picture in $output_dir/palette.png"

# Escape clears the query; Ctrl+1 lists the comps, Shurima Azir first; Ctrl+Shift+C copies its code.
keys Escape ctrl+1
sleep 1
keys ctrl+shift+c
wait_until 10 "Shurima Azir's team code on the clipboard" clipboard_is "$azir_code"
note "Ctrl+Shift+C copied $azir_code"

# A team code pasted with blanks around it, saved with Enter, is stored trimmed as the first saved comp.
printf '  %s  ' "$pasted_code" | xclip -quiet -loops 1 -selection clipboard -i >/dev/null 2>&1 &
xclip_pid=$!
started_pids+=("$xclip_pid")
sleep 0.3
keys ctrl+v
keys Return
wait_until 10 "the pasted code to be stored as a saved comp" stored "\\\\\"teamCode\\\\\":\\\\\"$pasted_code\\\\\""
stored '\\"name\\":\\"Comp ' || fail "the saved comp is not named after its time: $(cat "$storage")"
note "Enter saved the pasted team code as a comp"

# The saved comp is listed first in the Comps tab: its code is what Ctrl+Shift+C copies now.
sleep 0.5
keys ctrl+shift+c
wait_until 10 "the saved comp's code on the clipboard" clipboard_is "$pasted_code"

# Escape walks back (scope, then hides); the hotkey brings the palette back as it was left.
keys Escape
is_viewable "$palette" || fail "the first Escape hid the palette instead of leaving the Comps tab"
keys Escape
wait_until 10 "the palette to hide on the last Escape" is_hidden "$palette"
xdotool key ctrl+shift+i
wait_until 10 "the hotkey to show the palette with focus" is_shown_with_focus "$palette"
sleep 0.5
keys ctrl+1 ctrl+shift+c
wait_until 10 "the saved comp's code again after the toggle" clipboard_is "$pasted_code"
note "the palette hid on Escape and came back with the hotkey"

grep -q "QML\|qrc:" "$work_dir/qorvid.err" && fail "QML reported errors: $(cat "$work_dir/qorvid.err")"
echo "PASS"
