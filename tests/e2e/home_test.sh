#!/usr/bin/env bash
# The home view in the real program under a real X server, driven with real key presses: a fresh start
# lists the categories (the first opens the comps, the last the settings view); a favorited and opened
# record shows under "Jump Back In" and "Favorites", whose rows take the favorite key; doing every
# first-use task plays the celebration's confetti once, and never again after a restart; "Clear Local
# Storage" and a restart bring back the defaults. Pictures of each step are kept in the test output.
# Usage: home_test.sh QORVID OUTPUT_DIR
qorvid=$1
output_dir=$2
source "$(dirname "$0")/x_session.sh"
start_x_session

start_compositor

export QORVID_DATA_DIR="$work_dir/data"
storage="$QORVID_DATA_DIR/local-storage.json"
azir_code=0235901c35d35634c02534334b000000TFTSet16
mkdir -p "$output_dir"

start_qorvid() {
    "$qorvid" >>"$work_dir/qorvid.out" 2>>"$work_dir/qorvid.err" &
    pid=$!
    started_pids+=("$pid")
    wait_until 30 "a window titled Qorvid" found_palette "$pid"
    wait_until 10 "the palette to be shown with focus" is_shown_with_focus "$palette"
    # The pointer rests outside the palette, so only the keys move the highlight.
    xdotool mousemove 5 5
    sleep 0.5
}

# Closing the last window ends the program, which writes what its storage still holds.
stop_qorvid() {
    xdotool key alt+F4
    wait_until 10 "qorvid to end when its window closes" has_exited "$pid"
}

not_stored() { ! stored "$1"; }
clipboard_is() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]; }
picture() { import -window "$palette" "$output_dir/home-$1.png"; }

# pixels_of PICTURE HEX...: how many pixels of the picture have exactly one of these colors.
pixels_of() {
    local picture=$1
    shift
    convert "$picture" txt:- | grep -ciE "#($(IFS='|'; echo "$*"))(FF)? " || true
}
confetti_colors=(6366F1 A855F7 22C55E EAB308)
confetti_pixels() {
    picture "$1"
    pixels_of "$output_dir/home-$1.png" "${confetti_colors[@]}"
}

# --- a fresh start -------------------------------------------------------------------------------------
start_qorvid
picture fresh
(($(confetti_pixels fresh-check) == 0)) || fail "confetti on a fresh start"
# The first row is the category "Comps": Enter lists the comps, Shurima Azir first.
keys Return
keys ctrl+shift+c
wait_until 10 "Shurima Azir's team code on the clipboard" clipboard_is "$azir_code"
note "the first home row opened the comps"
keys Escape

# --- favorites and Jump Back In ------------------------------------------------------------------------
# "ahri" highlights the champion; Ctrl+F favorites her, Enter opens her, Escape twice comes home.
xdotool type --delay 60 "ahri"
sleep 0.5
keys ctrl+f
wait_until 10 "Ahri stored as a favorite" stored '\\"id\\":\\"tft16_ahri\\",\\"type\\":\\"champion\\"'
keys Return
wait_until 10 "Ahri stored as a recent search" stored '\\"recentSearches\\":\[{\\"id\\":\\"tft16_ahri\\"'
keys Escape Escape
picture records
# Home now starts with "Jump Back In" (Ahri), then "Favorites" (Ahri): the favorite key works on both.
keys ctrl+f
wait_until 10 "Ctrl+F on the Jump Back In row to remove the favorite" stored '\\"favorites\\":\[\]'
keys ctrl+f
wait_until 10 "Ctrl+F on it again to add her back" stored '\\"favorites\\":\[{\\"id\\":\\"tft16_ahri\\"'
keys Down ctrl+f
wait_until 10 "Ctrl+F on the Favorites row to remove her" stored '\\"favorites\\":\[\]'
keys Up ctrl+f
wait_until 10 "the favorite back" stored '\\"favorites\\":\[{\\"id\\":\\"tft16_ahri\\"'
note "Ahri is listed under Jump Back In and Favorites"

# --- the celebration -----------------------------------------------------------------------------------
# Done so far: copy a team code, search, favorite. Ctrl+K opens the actions menu on the home row.
keys ctrl+k Escape
xdotool key ctrl+shift+i
wait_until 10 "the hotkey to hide the palette" is_hidden "$palette"
sleep 0.5 # a separate press, not a repeat of the first
xdotool key ctrl+shift+i
wait_until 10 "the hotkey to show the palette" is_shown_with_focus "$palette"
sleep 0.5
# The last task, a tab, is done away from the home view; coming back plays the celebration.
keys ctrl+1
stored '\\"onboardingCelebrationShown\\":false' || fail "the celebration played away from the home view"
xdotool key Escape
sleep 0.4
playing=$(confetti_pixels celebration)
((playing > 20)) || fail "no confetti on the screen when every task was done ($playing pixels)"
wait_until 10 "the celebration stored as shown" stored '\\"onboardingCelebrationShown\\":true'
note "the celebration played: $playing confetti pixels"
sleep 8
(($(confetti_pixels after-celebration) == 0)) || fail "confetti still on the screen after the celebration"

stop_qorvid
start_qorvid
sleep 1.5
(($(confetti_pixels restarted) == 0)) || fail "the celebration played again after a restart"
stored '\\"onboardingCelebrationShown\\":true' || fail "the celebration's flag was lost: $(cat "$storage")"
note "no celebration after the restart"

# --- Clear Local Storage -------------------------------------------------------------------------------
# The last row is "Update Data"; above it the category "Settings" opens the settings view.
keys End Up Return
sleep 0.5
picture settings
# The "Clear Local Storage" button is the one thing drawn in its red.
target=$(convert "$output_dir/home-settings.png" txt:- | grep -m1 -i '#FF6467' | cut -d: -f1 || true)
[ -n "$target" ] || fail "no Clear Local Storage button in the settings view"
# It asks first: Escape keeps everything, Enter erases.
xdotool mousemove --window "$palette" "${target%,*}" "${target#*,}" click 1
sleep 0.5
picture clear-question
keys Escape
sleep 0.5
stored 'qorvid-storage' || fail "Escape on the question erased the stored state"
xdotool mousemove --window "$palette" "${target%,*}" "${target#*,}" click 1
sleep 0.5
keys Return
wait_until 10 "the local storage to be cleared" not_stored 'qorvid-storage'
note "Clear Local Storage asked; Escape kept the state, Enter erased it"

# Erased in memory too: a character typed and taken back writes the state as it now is, the defaults,
# and nothing comes back after a restart.
keys a BackSpace
wait_until 10 "the state written again" stored 'qorvid-storage'
defaults_stored() {
    stored '\\"favorites\\":\[\],\\"recentSearches\\":\[\],\\"customComps\\":\[\]' ||
        fail "$1: favorites or recent searches survived: $(cat "$storage")"
    stored '\\"onboardingCelebrationShown\\":false' || fail "$1: the celebration's flag survived: $(cat "$storage")"
    not_stored '\\"completed\\":true' || fail "$1: a first-use task stayed done: $(cat "$storage")"
}
defaults_stored "right after clearing"
picture cleared
stop_qorvid
start_qorvid
keys a BackSpace
sleep 1
defaults_stored "after a restart"
note "after Clear Local Storage, and after a restart: the defaults"

grep -q "QML\|qrc:" "$work_dir/qorvid.err" && fail "QML reported errors: $(cat "$work_dir/qorvid.err")"
echo "PASS"
