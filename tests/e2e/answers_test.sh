#!/usr/bin/env bash
# Answers in the real program under a real X server, driven with real key presses: typed components,
# roll odds, levels, interest and streaks answered in the first row; Ctrl+C copies the answer; Enter
# opens the working and Escape comes back; a question that cannot be answered says why. Each row and
# detail view's picture is kept in the test output.
# Usage: answers_test.sh QORVID OUTPUT_DIR
qorvid=$1
output_dir=$2
source "$(dirname "$0")/x_session.sh"
start_x_session

start_compositor

export QORVID_DATA_DIR="$work_dir/data"
storage="$QORVID_DATA_DIR/local-storage.json"
sentinel="nothing copied"

start_palette
xdotool mousemove 5 5

clipboard() { xclip -o -selection clipboard 2>/dev/null; }
clipboard_is() { [ "$(clipboard)" = "$1" ]; }
clipboard_starts() { case "$(clipboard)" in "$1"*) return 0 ;; *) return 1 ;; esac; }
picture() {
    mkdir -p "$output_dir"
    import -window root "$output_dir/answers-$1.png"
    note "kept the picture in $output_dir/answers-$1.png"
}
set_clipboard() {
    printf '%s' "$1" | xclip -quiet -loops 1 -selection clipboard -i >/dev/null 2>&1 &
    started_pids+=($!)
    sleep 0.3
}
# ask NAME QUERY: types the question into an empty field and keeps the row's picture.
ask() {
    keys ctrl+a BackSpace
    typed "$2"
    picture "$1-row"
}

# Two components: the first row names the item; Ctrl+C copies it with how the question was read.
set_clipboard "$sentinel"
ask craft "bf bow"
keys ctrl+c
wait_until 10 "the craft answer copied" clipboard_is "Giant Slayer (B.F. Sword + Recurve Bow)"
# Enter opens the working; Ctrl+C there copies too; Escape comes back to the search with its query.
set_clipboard "$sentinel"
keys Return
sleep 0.6
picture craft-detail
keys ctrl+c
wait_until 10 "the craft answer copied from its detail view" clipboard_is "Giant Slayer (B.F. Sword + Recurve Bow)"
keys Escape
is_viewable "$palette" || fail "Escape in the answer's detail view hid the palette"
set_clipboard "$sentinel"
keys ctrl+c
wait_until 10 "the search to answer again after Escape" clipboard_is "Giant Slayer (B.F. Sword + Recurve Bow)"
note "a craft answered, copied, opened and closed"

ask craft-several "rod tear spat pan"
keys Return
sleep 0.6
picture craft-several-detail
keys Escape

ask craft-wanted "bf bow rod -> ie gs"
keys Return
sleep 0.6
picture craft-wanted-detail
keys Escape

set_clipboard "$sentinel"
ask roll "roll 4c l8 3out 50g"
keys ctrl+c
wait_until 10 "the roll odds copied" clipboard_starts "1 copy "
keys Return
sleep 0.6
picture roll-detail
keys Escape

ask roll-three-star "roll 5c l9 60g 20other have 4"
ask levels "level 8 from 6 20xp"
set_clipboard "$sentinel"
keys ctrl+c
wait_until 10 "the levels answer copied" clipboard_starts "72 gold to reach level 8"
keys Return
sleep 0.6
picture levels-detail
keys Escape

ask interest "interest 37"
keys Return
sleep 0.6
picture interest-detail
keys Escape

ask streak "streak 4"
keys Return
sleep 0.6
picture streak-detail
keys Escape

# A question that cannot be answered: the row says why, and copies nothing.
set_clipboard "$sentinel"
ask refused "roll 4c l11 50g"
keys ctrl+c
settle
clipboard_is "$sentinel" || fail "Ctrl+C copied a question that has no answer"
ask refused-level-10 "roll 4c l10 50g"

# The component table as a game-info record.
ask cheat-sheet "item cheat sheet"
keys Return
sleep 0.8
picture cheat-sheet-detail
keys Escape
is_viewable "$palette" || fail "Escape from the cheat sheet hid the palette"

grep -q "QML\|qrc:" "$work_dir/qorvid.err" && fail "QML reported errors: $(cat "$work_dir/qorvid.err")"
echo "PASS"
