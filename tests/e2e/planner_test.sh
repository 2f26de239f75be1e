#!/usr/bin/env bash
# The team planner in the real program under a real X server, driven with real key presses only: Ctrl+Shift+P
# opens it; five champions typed in, one starred, given an item and an emblem; the trait panel shows a
# gold and a bronze trait (Shurima 3, Bruiser 2 with the emblem); Ctrl+Shift+C copies the code that
# qorvid-cli plan gives the same board; Ctrl+S saves the comp with its stars and items; the comp found by
# its name opens from the actions menu ("Edit in planner"), loses its last unit and is saved in place.
# Pictures of each step are kept in the test output.
# Usage: planner_test.sh QORVID QORVID_CLI OUTPUT_DIR
qorvid=$1
cli=$2
output_dir=$3
source "$(dirname "$0")/x_session.sh"
start_x_session
mkdir -p "$output_dir"

export QORVID_DATA_DIR="$work_dir/data"
storage="$QORVID_DATA_DIR/local-storage.json"

clipboard_is() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]; }
not_stored() { [ -f "$storage" ] && ! grep -q -- "$1" "$storage"; }
picture() { import -window "$palette" "$output_dir/planner-$1.png"; }
# How many pixels of the trait panel (right of the board) are within a few steps of the color #RRGGBB.
pixels_of() {
    local shot=$1 red=$((16#${2:0:2})) green=$((16#${2:2:2})) blue=$((16#${2:4:2}))
    convert "$shot" -crop 220x330+590+130 +repage -depth 8 txt:- |
        awk -F'[()]' -v r="$red" -v g="$green" -v b="$blue" 'NR > 1 {
            split($2, c, ","); if ((c[1] - r) ^ 2 + (c[2] - g) ^ 2 + (c[3] - b) ^ 2 < 300) n++
        } END { print n + 0 }'
}

start_palette
xdotool mousemove 5 5

# --- The board, by keys only.
keys ctrl+shift+p
for name in azir renekton xerath ahri illaoi; do
    typed "$name"
    keys Return
done
keys Left 2 # Ahri, two stars
typed "rabadon"
keys Return
typed "bruiser emblem"
keys Return
settle
picture board
note "typed a board of five with stars, an item and an emblem"

# --- The trait panel: Shurima's gold dot and Bruiser's bronze one.
gold=$(pixels_of "$output_dir/planner-board.png" fdc700)
bronze=$(pixels_of "$output_dir/planner-board.png" ff8904)
((gold >= 40)) || fail "no gold trait (Shurima 3) in the trait panel: $gold pixels"
((bronze >= 40)) || fail "no bronze trait (Bruiser 2, the emblem counted) in the trait panel: $bronze pixels"
note "the trait panel shows a gold and a bronze trait"

# --- The code: what qorvid-cli plan gives the same board.
plan=$("$cli" plan --builtin azir renekton xerath 'ahri*2[rabadon,bruiser emblem]' illaoi) || fail "qorvid-cli plan failed"
code=$(python3 -c 'import json, sys; print(json.load(sys.stdin)["code"])' <<<"$plan")
python3 - "$plan" <<'PY' || fail "qorvid-cli plan counts other traits than the panel shows"
import json, sys
traits = {t["name"]: t for t in json.loads(sys.argv[1])["traits"]}
assert traits["Shurima"]["count"] == 3 and traits["Shurima"]["style"] == "gold", traits["Shurima"]
assert traits["Bruiser"]["count"] == 2 and traits["Bruiser"]["style"] == "bronze", traits["Bruiser"]
PY
keys ctrl+shift+c
wait_until 10 "the board's code $code on the clipboard" clipboard_is "$code"
note "Ctrl+Shift+C copied $code"

# --- Saved with its stars and items.
keys ctrl+s
wait_until 10 "the comp saved with Ahri's items" stored 'tft16_item_brawleremblemitem'
stored '\\"stars\\":2' || fail "Ahri's two stars were not saved"
stored "$code" || fail "the saved comp does not hold the copied code"
note "Ctrl+S saved the comp"

# --- Back in the palette, found by name, reopened and edited.
keys Escape
settle
is_shown_with_focus "$palette" || fail "Escape in the planner's empty field hid the palette"
typed "comp dec"
keys ctrl+k Down Down Down Return # "Edit in planner"
settle
picture reopened
keys BackSpace
keys ctrl+s
wait_until 10 "the edited comp saved without Illaoi" not_stored 'tft16_illaoi'
stored 'tft16_item_brawleremblemitem' || fail "the edited comp lost Ahri's items"
picture edited
note "the saved comp reopened from the actions menu and was edited in place"
