#!/usr/bin/env bash
# What players type, in the real program under a real X server with a window manager, driven with real
# key presses: for the rows of the player query table marked "e2e", the typed query and Enter open the
# record the table names (seen as the newest recent search in the stored state); a query that matches
# nothing lists "No results for …" and Enter leaves everything as it was.
# Usage: search_test.sh QORVID PLAYER_QUERIES_TSV
qorvid=$1
table=$2
source "$(dirname "$0")/x_session.sh"
start_x_session

export QORVID_DATA_DIR="$work_dir/data"
storage="$QORVID_DATA_DIR/local-storage.json"
start_palette
xdotool mousemove 5 5 # the pointer rests outside the palette, so only the keys move the highlight


opened=0
while IFS=$'\t' read -r query type id marker; do
    [[ $query == \#* || $marker != e2e ]] && continue
    typed "$query"
    keys Return
    wait_until 10 "Enter on \"$query\" to open $type $id" stored "\\\\\"id\\\\\":\\\\\"$id\\\\\",\\\\\"type\\\\\":\\\\\"$type\\\\\""
    note "\"$query\" + Enter opened $id"
    keys Escape Escape # back to the list, then the query is cleared
    settle
    is_shown_with_focus "$palette" || fail "Escape after \"$query\" hid the palette"
    opened=$((opened + 1))
done <"$table"
((opened >= 3)) || fail "the table at $table marks only $opened rows for this test"

# Nothing matches: Enter opens nothing and changes nothing.
sleep 1.5 # stored writes of the steps above have landed
before=$(cat "$storage")
typed "qwzx"
keys Return
settle
is_shown_with_focus "$palette" || fail "Enter on a query without results hid the palette"
sleep 1.5
[ "$(cat "$storage")" == "$before" ] || fail "Enter on a query without results changed the stored state"
note "\"qwzx\" + Enter did nothing"

grep -q "QML\|qrc:" "$work_dir/qorvid.err" && fail "QML reported errors: $(cat "$work_dir/qorvid.err")"
echo "PASS"
