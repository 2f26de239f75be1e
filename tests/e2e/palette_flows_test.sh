#!/usr/bin/env bash
# The palette's flows as a player meets them, in the real program under a real X server with a window
# manager and a compositor, driven with real key presses: a typed name and Enter open that record; Tab
# goes where the badge points; the row pictures show after End, Home and a detail view (checked pixel by
# pixel); a saved comp is renamed and the keys still work in its detail view; deleting asks a question
# that Escape declines and Enter accepts; "Open in Browser" without a browser keeps the palette with an
# error notice, and with one hides it and opens the page. Pictures of the screens are kept.
# Usage: palette_flows_test.sh QORVID OUTPUT_DIR
qorvid=$1
output_dir=$2
source "$(dirname "$0")/x_session.sh"
start_x_session
start_compositor
mkdir -p "$output_dir"

export QORVID_DATA_DIR="$work_dir/data"
storage="$QORVID_DATA_DIR/local-storage.json"
pasted_code=0201e02134002435b35835701d00f000TFTSet16

# No web browser to begin with: the program finds none on its PATH, and $BROWSER names a program that
# does not exist until the test writes it.
mkdir -p "$work_dir/bin"
browser="$work_dir/bin/browser"
opened="$work_dir/opened-pages"
PATH="$work_dir/bin" BROWSER="$browser" "$qorvid" >"$work_dir/qorvid.out" 2>"$work_dir/qorvid.err" &
pid=$!
started_pids+=("$pid")

wait_until 30 "a window titled Qorvid" found_palette "$pid"
wait_until 10 "the palette to be shown with focus" is_shown_with_focus "$palette"
# The pointer rests outside the palette, so only the keys move the highlight.
xdotool mousemove 5 5

not_stored() { [ -f "$storage" ] && ! grep -q -- "$1" "$storage"; }
shot() {
    import -window root "$output_dir/$1.png"
}
still_shown() {
    settle
    is_shown_with_focus "$palette" || fail "$1"
}

# --- A typed name and Enter open that record.
typed "ahri"
keys Return
wait_until 10 "Enter on \"ahri\" to open Ahri (a recent search)" stored '\\"id\\":\\"tft16_ahri\\",\\"type\\":\\"champion\\"'
note "\"ahri\" + Enter opened Ahri"
keys Escape Escape # back to the list, then the query is cleared
still_shown "Escape in Ahri's detail view did not go back to the list"

# --- Tab applies what the badge shows: "champions" shows "Champions Tab" and lands on Champions.
typed "champions"
keys Tab
wait_until 10 "Tab on \"champions\" to land on the Champions tab" stored '\\"activeTab\\":\\"champions\\"'
note "\"champions\" + Tab landed on Champions"

# --- Row pictures: at the centre of each 40 px picture in the list, a picture and never its empty
# backdrop (#1d293d), after End and Home and after a detail view.
window_x=$(xwininfo -id "$palette" | awk '/Absolute upper-left X/ {print $NF}')
window_y=$(xwininfo -id "$palette" | awk '/Absolute upper-left Y/ {print $NF}')
picture_x=$((window_x + 29)) # inside the pictures, left of their initials
list_top=$((window_y + 150))
list_bottom=$((window_y + 548))
# Prints "<pictures> <blanks>": runs down a column through the pictures of at least 28 px of picture, and of at least
# 20 px of the empty backdrop.
picture_runs() {
    convert "$1" -crop "1x$((list_bottom - list_top))+$picture_x+$list_top" +repage -depth 8 txt:- |
        awk -F'[()]' 'NR > 1 {
            split($2, c, ","); r = c[1] + 0; g = c[2] + 0; b = c[3] + 0
            blank = (r >= 26 && r <= 32 && g >= 38 && g <= 44 && b >= 58 && b <= 64)
            plain = (r <= 24 && g <= 30 && b <= 50) || (r >= 38 && r <= 72 && g >= 52 && g <= 88 && b >= 72 && b <= 112 && b - r >= 28 && b - r <= 42)
            if (blank) { blankRun++; if (blankRun == 20) blanks++ } else blankRun = 0
            if (!blank && !plain) { run++; if (run == 28) pictures++ } else run = 0
        } END { print pictures + 0, blanks + 0 }'
}
pictures_show() {
    local name=$1 counts
    shot "$name"
    counts=$(picture_runs "$output_dir/$name.png")
    read -r pictures blanks <<<"$counts"
    ((blanks == 0 && pictures >= 5)) || fail "$name: $pictures pictures and $blanks empty squares in the list (kept in $output_dir/$name.png)"
    note "$name: $pictures pictures, no empty square"
}
keys End
sleep 1
keys Home
sleep 1
pictures_show "pictures-after-end-home"
keys Return
sleep 1
keys Escape
sleep 1
pictures_show "pictures-after-detail"

# --- Rename a saved comp, then the keys still work: Escape leaves its detail view, leaves the Comps
# tab, and hides the window.
printf '%s' "$pasted_code" | xclip -quiet -loops 1 -selection clipboard -i >/dev/null 2>&1 &
started_pids+=($!)
sleep 0.3
keys ctrl+1 ctrl+v Return
wait_until 10 "the pasted code to be saved as a comp" stored '\\"customComps\\":\[{'
keys ctrl+1 ctrl+r
sleep 0.5
shot "rename-dialog"
typed "My Azir"
keys Return
wait_until 10 "the comp to be stored under its new name" stored '\\"name\\":\\"My Azir\\"'
sleep 0.5
shot "renamed-detail"
keys Escape
still_shown "the first Escape after the rename hid the window instead of leaving the detail view"
keys Escape
still_shown "the second Escape after the rename hid the window instead of leaving the Comps tab"
keys Escape
wait_until 10 "the third Escape after the rename to hide the window" is_hidden "$palette"
note "after the rename, Escape walked back three steps and hid the window"
xdotool key ctrl+shift+i
wait_until 10 "the hotkey to show the palette with focus" is_shown_with_focus "$palette"
sleep 0.5

# --- Delete: the actions menu's "Delete Comp" (Up wraps to it) asks; Escape declines and leaves the
# comp and the menu; Enter on the entry asks again and Enter accepts.
keys ctrl+1 ctrl+k Up Return
sleep 0.5
shot "delete-question"
keys Escape
still_shown "declining the question hid the window"
stored '\\"name\\":\\"My Azir\\"' || fail "a declined question deleted the comp"
keys Return # the menu is still open on "Delete Comp"
keys Return
wait_until 10 "the accepted question to delete the comp" not_stored '\\"name\\":\\"My Azir\\"'
grep -q "no parent window" "$work_dir/qorvid.err" && fail "the question was shown without a parent window"
note "Delete Comp asked; Escape declined, Enter accepted"
keys Escape # leaves the Comps tab
still_shown "the Escape after the deletion hid the window instead of leaving the Comps tab"

# --- "Open in Browser" with no browser: the palette stays, with an error notice; once a browser
# exists, the palette hides and the page opens.
typed "ahri"
keys ctrl+Return
still_shown "Open in Browser without a browser hid the palette"
grep -q "Failed to open https://" "$work_dir/qorvid.err" || fail "the failed opening was not reported"
shot "open-failed"
printf '#!/bin/sh\necho "$@" >>"%s"\n' "$opened" >"$browser"
chmod +x "$browser"
keys ctrl+Return
wait_until 10 "the palette to hide when the page opens" is_hidden "$palette"
wait_until 10 "the browser to be given Ahri's page" grep -q "/units/Ahri" "$opened"
note "Open in Browser: an error notice without a browser; with one, the palette hid and the page opened"

grep -q "QML\|qrc:" "$work_dir/qorvid.err" && fail "QML reported errors: $(cat "$work_dir/qorvid.err")"
echo "PASS"
