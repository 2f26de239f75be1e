#!/usr/bin/env bash
# Recent searches walked with Alt+Up / Alt+Down in the search field of the real program, driven with real
# key presses: from an empty field Alt+Up brings back the newest search, again the one before it, and
# no further than the oldest; Alt+Down walks forward again to the empty field. What the walk brought
# back opens with Enter (seen as the newest recent search in the stored state).
# Usage: history_test.sh QORVID
qorvid=$1
source "$(dirname "$0")/x_session.sh"
start_x_session

export QORVID_DATA_DIR="$work_dir/data"
storage="$QORVID_DATA_DIR/local-storage.json"
start_palette
xdotool mousemove 5 5 # the pointer rests outside the palette, so only the keys move the highlight

ahri='\\"id\\":\\"tft16_ahri\\"'
edge='\\"id\\":\\"tft_item_infinityedge\\"'
newest_first() { [ -f "$storage" ] && tr -d '\n' <"$storage" | grep -q -- "$1.*$2"; }

typed "ahir"
keys Return
wait_until 10 "Ahri to be a recent search" stored "$ahri"
keys Escape Escape
typed "ie"
keys Return
wait_until 10 "Infinity Edge to be the newest recent search" newest_first "$edge" "$ahri"
keys Escape Escape
note "recent searches: Infinity Edge, then Ahri"

keys alt+Up alt+Up Return
wait_until 10 "Alt+Up twice and Enter to open Ahri, the search before the newest" newest_first "$ahri" "$edge"
note "Alt+Up, Alt+Up, Enter opened Ahri"
keys Escape Escape

# Ahri, Infinity Edge, (no further), Ahri, the empty field, Ahri, Infinity Edge.
keys alt+Up alt+Up alt+Up alt+Down alt+Down alt+Up alt+Up Return
wait_until 10 "the walk back, forward to the empty field and back again to open Infinity Edge" \
    newest_first "$edge" "$ahri"
is_shown_with_focus "$palette" || fail "the walk hid the palette"
note "Alt+Up past the oldest stayed there; Alt+Down walked forward to the empty field"

grep -q "QML\|qrc:" "$work_dir/qorvid.err" && fail "QML reported errors: $(cat "$work_dir/qorvid.err")"
echo "PASS"
