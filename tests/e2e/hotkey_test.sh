#!/usr/bin/env bash
# The global hotkey under a real X server, pressed with xdotool: Ctrl+Shift+I hides the palette shown
# at start and emits nothing, the next press shows and focuses it and emits "window-toggled"; holding
# the keys toggles once; lock keys make no difference; a quick double press leaves it shown with the
# focus; a qorvid exits with the set-up failure while another program holds the
# combination; update_global_hotkey moves the toggle to another combination, refuses a bad text, and
# after a refused registration no combination toggles until the next successful update.
# Usage: hotkey_test.sh QORVID QORVID_TEST_HOST
qorvid=$1
test_host=$2
source "$(dirname "$0")/x_session.sh"
start_x_session

start_test_host first "$test_host"
wait_until 10 "a window titled Qorvid" found_palette "$first_pid"
wait_until 10 "the palette to be shown with focus at start" is_shown_with_focus "$palette"

events() {
    toggled_events_of first
}

events_are() {
    [ "$(events)" = "$1" ]
}

shown_after_toggles() {
    is_shown_with_focus "$palette" && events_are "$1"
}

hidden_after_toggles() {
    is_hidden "$palette" && events_are "$1"
}

# expect_shown EVENTS / expect_hidden EVENTS: the palette reaches the state with that many
# "window-toggled" events, and nothing more happens.
expect_shown() {
    wait_until 10 "the palette shown with focus after $1 window-toggled events (now $(events))" shown_after_toggles "$1"
    settle
    shown_after_toggles "$1" || fail "the palette toggled again (events: $(events))"
}

expect_hidden() {
    wait_until 10 "the palette hidden after $1 window-toggled events (now $(events))" hidden_after_toggles "$1"
    settle
    hidden_after_toggles "$1" || fail "the palette toggled again (events: $(events))"
}

palette_state() {
    if is_viewable "$palette"; then echo shown; else echo hidden; fi
}

# expect_one_toggle STATE EVENTS: from STATE with EVENTS "window-toggled" events so far, the palette
# toggled exactly once.
expect_one_toggle() {
    if [ "$1" = shown ]; then expect_hidden "$2"; else expect_shown $(($2 + 1)); fi
}

hold() {
    xdotool keydown "$1"
    sleep 1.5 # long enough for the X server's key repeat to start (660 ms) and repeat
    xdotool keyup "$1"
}

xdotool key ctrl+shift+i
expect_hidden 0
note "first press hid the palette shown at start, emitting nothing"

xdotool key ctrl+shift+i
expect_shown 1
note "second press showed and focused the palette and emitted window-toggled"

hold ctrl+shift+i
expect_hidden 1
hold ctrl+shift+i
expect_shown 2
note "holding the keys toggled once, each way"

xdotool key Num_Lock Caps_Lock # both locks on
xdotool key ctrl+shift+i
expect_hidden 2
xdotool key Caps_Lock # Num Lock alone
xdotool key ctrl+shift+i
expect_shown 3
xdotool key Num_Lock Caps_Lock # Caps Lock alone
xdotool key ctrl+shift+i
expect_hidden 3
xdotool key Caps_Lock # both off again
note "the combination toggles with Num Lock, Caps Lock or both on"

# A quick double press hides the palette and shows it again at once: it stays shown with the focus,
# though the window manager moves the focus after the hide only once the palette is back.
xdotool key ctrl+shift+i
expect_shown 4
shown=4
for gap in 0.01 0.02 0.03 0.04 0.05; do
    xdotool key ctrl+shift+i
    sleep "$gap"
    xdotool key ctrl+shift+i
    shown=$((shown + 1))
    expect_shown "$shown"
done
xdotool key ctrl+shift+i
expect_hidden "$shown"
note "hidden and shown again within 10 to 50 ms, the palette stayed shown with the focus"

# Another program holding the combination: a qorvid that cannot reach the first one (its own runtime
# directory), so it does not hand its start over.
mkdir -m 700 "$work_dir/other-runtime"
second_status=0
XDG_RUNTIME_DIR="$work_dir/other-runtime" timeout -k 5 30 "$qorvid" >"$work_dir/second.out" 2>"$work_dir/second.err" \
    || second_status=$?
[ "$second_status" != 124 ] && [ "$second_status" != 137 ] || fail "a second qorvid ran on while the first holds Ctrl+Shift+I"
[ "$second_status" != 0 ] || fail "a second qorvid ended with status 0 while the first holds Ctrl+Shift+I"
grep -Fxq "Failed to setup app: error encountered during setup hook: Ctrl+Shift+I is already taken by another program" \
    "$work_dir/second.err" || fail "second qorvid's standard error: $(cat "$work_dir/second.err")"
note "a second qorvid ended with status $second_status and the set-up failure line"

expect_answer() {
    [ "$1" = "$2" ] || fail "expected the answer '$2', got '$1'"
}

# The second qorvid may have taken the focus for a moment (the palette then hid): go on from whatever
# state the palette is in.
expect_answer "$(call first '{"command":"update_global_hotkey","args":{"shortcut":"Ctrl+Alt+K"}}')" "reply null"
state=$(palette_state) count=$(events)
xdotool key ctrl+shift+i
xdotool key ctrl+alt+k
expect_one_toggle "$state" "$count"
note "after update_global_hotkey to Ctrl+Alt+K only the new combination toggles"

expect_answer "$(call first '{"command":"update_global_hotkey","args":{"shortcut":"Ctrl+Shift"}}')" \
    'error Invalid shortcut: the shortcut "Ctrl+Shift" has no main key'
expect_answer "$(call first '{"command":"update_global_hotkey","args":{"shortcut":"Ctrl+Alt+K"}}')" "reply null"
state=$(palette_state) count=$(events)
xdotool key ctrl+alt+k
expect_one_toggle "$state" "$count"
note "an invalid text, then the same text again, leave Ctrl+Alt+K working"

# Holds Ctrl+Shift+I from now on; its own runtime directory keeps it from handing its start to "first".
session_runtime=$XDG_RUNTIME_DIR
export XDG_RUNTIME_DIR="$work_dir/other-runtime"
start_test_host other "$test_host"
export XDG_RUNTIME_DIR=$session_runtime
expect_answer "$(call first '{"command":"update_global_hotkey","args":{"shortcut":"CommandOrControl+Shift+I"}}')" \
    "error Failed to register shortcut: Ctrl+Shift+I is already taken by another program"
kill "$other_pid"
wait_until 10 "the other program to end" has_exited "$other_pid"
state=$(palette_state) count=$(events)
xdotool key ctrl+alt+k
xdotool key ctrl+shift+i
expect_answer "$(call first '{"command":"update_global_hotkey","args":{"shortcut":"Ctrl+Alt+J"}}')" "reply null"
xdotool key ctrl+alt+j
expect_one_toggle "$state" "$count"
note "after a refused registration no combination toggled until the next successful update"
echo "PASS"
