#!/usr/bin/env bash
# Qorvid where the platform has no global hotkey at all (Qt's offscreen platform stands for a Wayland
# session here): it starts anyway, names the reason and the `qorvid --toggle` way on standard error,
# leaves the marker that it told the player once, keeps that marker on the next start, and answers
# --quit with status 0.
# Usage: no_hotkey_test.sh QORVID
qorvid=$1
source "$(dirname "$0")/x_session.sh"
export HOME="$work_dir/home" XDG_RUNTIME_DIR="$work_dir/runtime" QORVID_DATA_DIR="$work_dir/data"
export XDG_CONFIG_HOME="$work_dir/home/.config" QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY
marker="$QORVID_DATA_DIR/toggle-command-hint-shown"

said_how_to_bind() {
    is_running "$pid" || fail "qorvid ended on a platform without global hotkeys: $(cat "$work_dir/qorvid.err")"
    grep -q 'Bind the command "qorvid --toggle" to a keyboard shortcut' "$work_dir/qorvid.err"
}

for run in first second; do
    "$qorvid" >"$work_dir/qorvid.out" 2>"$work_dir/qorvid.err" &
    pid=$!
    started_pids+=("$pid")
    wait_until 30 "the $run start to say how to bind qorvid --toggle" said_how_to_bind
    grep -q 'No global hotkey: global hotkeys need an X11 display' "$work_dir/qorvid.err" \
        || fail "the reason is missing: $(cat "$work_dir/qorvid.err")"
    [ -f "$marker" ] || fail "no marker $marker after the $run start"
    "$qorvid" --quit || fail "qorvid --quit failed"
    wait_until 10 "--quit to end qorvid" has_exited "$pid"
    status=0
    wait "$pid" || status=$?
    [ "$status" = 0 ] || fail "qorvid ended with status $status after --quit"
    note "the $run start ran without a hotkey, said how to bind qorvid --toggle, and quit with status 0"
done
echo "PASS"
