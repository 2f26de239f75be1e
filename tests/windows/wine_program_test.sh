#!/usr/bin/env bash
# The installed Windows program under Wine, on the test's own X display, driven with real key presses:
# a silent install puts qorvid.exe in place; started, it shows its palette; a second start hands its
# request to the first over the named pipe and exits 0; "ahri" draws result rows; Ctrl+F makes Ahri a
# favorite in %APPDATA%\com.dralmo.qorvid\local-storage.json; Enter opens her detail view;
# Ctrl+Shift+I (RegisterHotKey) hides the palette and shows it again over another Windows program that
# has the focus; --quit ends it;
# while another program holds Ctrl+Shift+I, a start fails with the same line as on Linux; the installed
# qorvid-cli.exe answers as the Linux build does; a silent uninstall leaves no program file. Pictures of
# the palette and the detail view are kept in OUTPUT_DIR.
# Usage: wine_program_test.sh LINUX_CLI SETUP_EXE HOLD_HOTKEY_EXE OUTPUT_DIR
linux_cli=$1
setup=$2
hold_hotkey=$3
output_dir=$4
[ -f "$setup" ] || { echo "SKIP: no installer at $setup (scripts/windows/build.sh makes it)"; exit 77; }
source "$(dirname "$0")/wine_session.sh"

app_id=com.dralmo.qorvid
local_app_data=$(windows_folder LOCALAPPDATA)
app_data=$(windows_folder APPDATA)
install_dir="$local_app_data/Programs/Qorvid"
storage="$app_data/$app_id/local-storage.json"
# A refresh never reaches the public game-data mirror from a test: port 9 (discard) refuses.
export QORVID_MIRROR_URL=http://127.0.0.1:9
# How long the program may take to react to a key or a request: Wine on a loaded machine (a CI runner,
# builds beside it) takes seconds where Windows takes milliseconds. A bound, not a measure.
reaction_s=30
# Qt's messages (QML errors among them) on the standard error, not the Windows debugger channel.
export QT_FORCE_STDERR_LOGGING=1

note "silent install"
run_windows "$setup" /S || fail "the installer ended with status $?"
wait_for_wine
[ -f "$install_dir/qorvid.exe" ] || fail "the install lacks qorvid.exe: $(ls -A "$install_dir" 2>&1)"

start_display
mkdir -p "$output_dir"

xdotool() { timeout -k 2 10 xdotool "$@"; }
xwininfo() { timeout -k 2 10 xwininfo "$@"; }
xprop() { timeout -k 2 10 xprop "$@"; }

# The first qorvid.exe's palette X window (Wine names it after the Windows window's title), kept in
# `palette`.
found_palette() {
    is_running "$pid" || fail "qorvid.exe ended before showing its palette: $(tail -n 20 "$work_dir/qorvid.err")"
    palette=$(shown_palettes | awk -v first="$pid" '$2 == first {print $1; exit}')
    [ -n "$palette" ]
}
# The shown windows titled Qorvid of a running process, one a line as "WINDOW PID": Wine gives each X
# window its program's process id, and the window of a start that has ended may stay listed for a moment.
# xdotool stops with an X error when a window of Wine's vanishes during its search: the search is then
# made again.
shown_palettes() {
    local windows='' attempt window owner
    for attempt in 1 2 3 4 5; do
        windows=$(xdotool search --all --onlyvisible --name '^Qorvid$' 2>/dev/null) && break
        sleep 0.2
    done
    for window in $windows; do
        owner=$(xprop -id "$window" _NET_WM_PID 2>/dev/null | awk '{print $3}')
        if [ -n "$owner" ] && is_running "$owner"; then echo "$window $owner"; fi
    done
    return 0
}
one_palette_shown() { [ "$(shown_palettes | grep -c .)" = 1 ]; }

is_running() { kill -0 "$1" 2>/dev/null; }
has_exited() { ! is_running "$1"; }
is_viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
is_hidden() { ! is_viewable "$1"; }
is_active() { [ "$(xdotool getactivewindow 2>/dev/null || true)" = "$1" ]; }
is_shown_with_focus() { is_viewable "$1" && is_active "$1"; }
notepad_window() {
    notepad=$(xdotool search --all --onlyvisible --name 'Notepad' 2>/dev/null | head -n1 || true)
    [ -n "$notepad" ]
}
stored() { [ -f "$storage" ] && grep -q -- "$1" "$storage"; }
stored_twice() { [ -f "$storage" ] && (($(grep -o -- "$1" "$storage" | wc -l) >= 2)); }
keys() {
    xdotool key --delay 150 "$@"
    sleep 0.6
}
typed() {
    xdotool type --delay 100 "$1"
    sleep 1
}
picture() {
    import -window root "$output_dir/wine-$1.png"
    note "kept the picture in $output_dir/wine-$1.png"
}

# drawn_pixels PICTURE: how many pixels of the palette's result area (below the search field) differ from
# its most common color, the background.
drawn_pixels() {
    local geometry x y
    geometry=$(xwininfo -id "$palette" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}')
    read -r x y <<< "$geometry"
    convert "$1" -crop "780x420+$((x + 20))+$((y + 120))" +repage -depth 8 -format %c histogram:info:- |
        awk '{count = $1 + 0; total += count; if (count > most) most = count} END {print total - most}'
}

# The palette shown, whatever X window Wine gives it this time.
found_shown_palette() {
    found_palette && is_viewable "$palette"
}

# Wine does not always move the X focus to a window it activates, and may take it back moments later
# (the palette then hides, as on a click elsewhere): the palette is shown again and clicked, as a player
# would, until it keeps the focus.
keeps_focus() {
    found_palette && is_active "$palette" && sleep 2 && is_shown_with_focus "$palette"
}
give_focus() {
    local attempt
    for attempt in 1 2 3 4 5; do
        found_shown_palette || "$wine" "$install_dir/qorvid.exe" --show || fail "qorvid.exe --show ended with status $?"
        wait_until "$reaction_s" "the palette to be shown" found_shown_palette
        is_active "$palette" || xdotool windowactivate "$palette" 2>/dev/null || true
        sleep 0.5
        keeps_focus && return 0
    done
    fail "the palette does not keep the focus"
}

# typed_into_palette TEXT: the palette's query becomes TEXT (what was typed before is selected and
# replaced), typed again when Wine took the focus away meanwhile.
typed_into_palette() {
    local attempt
    for attempt in 1 2 3 4 5; do
        give_focus
        xdotool key ctrl+a
        typed "$1"
        is_shown_with_focus "$palette" && return 0
    done
    fail "the palette lost the focus on every try to type \"$1\""
}

note "start"
start_ms=$(now_ms)
"$wine" "$install_dir/qorvid.exe" >"$work_dir/qorvid.out" 2>"$work_dir/qorvid.err" &
pid=$!
started_pids+=("$pid")
wait_until 90 "the palette window titled Qorvid to be shown" found_palette
note "the palette is shown $(($(now_ms) - start_ms)) ms after the start"

# A second start hands its request to the first and ends; the first shows its palette.
note "a second start"
sleep 2
second_status=0
timeout -k 5 60 "$wine" "$install_dir/qorvid.exe" >"$work_dir/second.out" 2>"$work_dir/second.err" || second_status=$?
((second_status == 0)) || fail "the second start ended with status $second_status: $(cat "$work_dir/second.err")"
wait_until "$reaction_s" "the second start to show the first one's palette" found_shown_palette
is_running "$pid" || fail "the first qorvid.exe ended"
# The second start's process must not leave a palette of its own: one window of a running program remains.
wait_until 10 "a single palette window after the second start (a second one appeared)" one_palette_shown
note "the second start handed over and ended with status 0"
give_focus

note "typing"
typed_into_palette "qwzx"
picture no-results
empty_pixels=$(drawn_pixels "$output_dir/wine-no-results.png")
typed_into_palette "ahri"
picture palette
row_pixels=$(drawn_pixels "$output_dir/wine-palette.png")
# A result row (its highlight, picture and two lines) covers more than 15000 pixels beyond a notice.
((row_pixels - empty_pixels > 15000)) ||
    fail "\"ahri\" drew $row_pixels pixels of rows, a query without results $empty_pixels"
note "\"ahri\" drew rows: $row_pixels pixels (no results: $empty_pixels)"

is_shown_with_focus "$palette" || typed_into_palette "ahri"
keys ctrl+f
wait_until "$reaction_s" "Ahri stored as a favorite in %APPDATA%" stored '\\"id\\":\\"tft16_ahri\\",\\"type\\":\\"champion\\"'
note "Ctrl+F stored Ahri as a favorite in $storage"
keys Return
wait_until "$reaction_s" "Enter to open Ahri (a recent search beside the favorite)" stored_twice tft16_ahri
sleep 1.5
picture detail
is_viewable "$palette" || fail "Enter hid the palette"

note "the hotkey"
give_focus
keys ctrl+shift+i
wait_until "$reaction_s" "Ctrl+Shift+I to hide the palette" is_hidden "$palette"
# Wine sees keys only while one of its windows has the focus: a Windows program stands in for the game.
"$wine" notepad.exe >"$work_dir/notepad.log" 2>&1 &
notepad_pid=$!
started_pids+=("$notepad_pid")
wait_until 60 "Notepad's window" notepad_window
xdotool windowactivate "$notepad" 2>/dev/null || true
wait_until "$reaction_s" "Notepad to have the focus" is_active "$notepad"
keys ctrl+shift+i
wait_until "$reaction_s" "Ctrl+Shift+I to show the palette again" found_shown_palette
note "Ctrl+Shift+I showed the palette over Notepad"

note "--quit"
quit_status=0
timeout -k 5 60 "$wine" "$install_dir/qorvid.exe" --quit >"$work_dir/quit.out" 2>"$work_dir/quit.err" || quit_status=$?
((quit_status == 0)) || fail "--quit ended with status $quit_status: $(cat "$work_dir/quit.err")"
wait_until 20 "--quit to end the first qorvid.exe" has_exited "$pid"
wait "$pid" || fail "qorvid.exe ended with status $? after --quit"

note "the hotkey held by another program"
"$wine" "$hold_hotkey" >"$work_dir/hold.out" 2>&1 &
started_pids+=($!)
wait_until 30 "the other program to hold Ctrl+Shift+I" grep -q '^held' "$work_dir/hold.out"
held_status=0
timeout -k 5 60 "$wine" "$install_dir/qorvid.exe" >"$work_dir/held.out" 2>"$work_dir/held.err" || held_status=$?
((held_status != 0 && held_status != 124 && held_status != 137)) ||
    fail "a start while another program holds Ctrl+Shift+I ended with status $held_status"
grep -Fq "Failed to setup app: error encountered during setup hook: Ctrl+Shift+I is already taken by another program" \
    "$work_dir/held.err" || fail "the start's standard error: $(cat "$work_dir/held.err")"
note "a start ended with status $held_status: Ctrl+Shift+I is already taken by another program"

note "the installed CLI"
"$linux_cli" search ahri >"$work_dir/linux.out"
run_windows "$install_dir/qorvid-cli.exe" search ahri >"$work_dir/windows.out" || fail "the installed CLI failed"
cmp "$work_dir/linux.out" "$work_dir/windows.out" || fail "the installed CLI's answer differs from Linux's"

note "silent uninstall"
"$wineserver" -k 2>/dev/null || true # Notepad and the hotkey holder
wait_for_wine
run_windows "$install_dir/Uninstall Qorvid.exe" /S || fail "the uninstaller ended with status $?"
wait_for_wine
[ ! -e "$install_dir" ] || fail "program files remain: $(find "$install_dir" 2>&1)"
[ -f "$storage" ] || fail "a silent uninstall removed the player's data"

grep -q "QML\|qrc:" "$work_dir/qorvid.err" && fail "QML reported errors: $(cat "$work_dir/qorvid.err")"
echo "PASS"
