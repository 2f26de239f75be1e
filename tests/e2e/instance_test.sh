#!/usr/bin/env bash
# One Qorvid per user, driven from the command line under a real X server: a second start shows the
# first one's palette and ends with status 0; --toggle, --hide and --show act on the running instance;
# --quit ends it with status 0; --hide and --quit with none running say so; --toggle with none running
# starts one; the lock and socket a killed run leaves behind do not stop a new start; the socket is
# private to the user; --version, --help and an unknown option answer without a display; a lock file
# nobody answers for (empty, garbled, another host's) does not stop a start; a FIFO in the place of the
# local storage and a stored comp far larger than any real one neither block nor freeze the start, and
# are kept aside; without a graphical session one line says so.
# Usage: instance_test.sh QORVID
qorvid=$1
source "$(dirname "$0")/x_session.sh"
start_x_session
socket="$XDG_RUNTIME_DIR/com.dralmo.qorvid.socket"

# run_qorvid NAME ARGS...: runs a start that should end at once; its status goes to `status`.
run_qorvid() {
    local name=$1
    shift
    status=0
    timeout -k 5 30 "$qorvid" "$@" >"$work_dir/$name.out" 2>"$work_dir/$name.err" || status=$?
    [ "$status" != 124 ] && [ "$status" != 137 ] || fail "qorvid $* ran on instead of ending"
}

expect_status() {
    [ "$status" = "$1" ] || fail "$2 ended with status $status, not $1: $(cat "$work_dir"/*.err)"
}

start_first() {
    "$qorvid" "$@" >"$work_dir/first.out" 2>"$work_dir/first.err" &
    first=$!
    started_pids+=("$first")
    wait_until 30 "the first qorvid's palette" found_palette "$first"
    wait_until 10 "the palette to be shown with focus at start" is_shown_with_focus "$palette"
}

# Exactly one qorvid of this test's session runs (others on the machine have another runtime directory).
only_one_qorvid() {
    local count=0 process
    for process in $(pgrep -x "$(basename "$qorvid")" || true); do
        tr '\0' '\n' <"/proc/$process/environ" 2>/dev/null | grep -qxF "XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR" \
            && count=$((count + 1))
    done
    ((count == 1)) || fail "$count qorvid processes of this session run"
}

# A show that follows a hide within a few tenths of a second can be undone by the hide's late focus
# change; a player's next show comes later than that.
settle_after_hide() {
    sleep 0.8
}

start_first
[ -S "$socket" ] || fail "no socket at $socket"
permissions=$(stat -c %a "$socket")
((8#$permissions & 8#077)) && fail "the socket $socket may be used by others (mode $permissions)"
note "the first qorvid runs and listens on $socket (mode $permissions)"

run_qorvid hide --hide
expect_status 0 "qorvid --hide"
wait_until 10 "--hide to hide the palette" is_hidden "$palette"
settle_after_hide

run_qorvid second
expect_status 0 "a second qorvid"
wait_until 10 "a second start to show the first one's palette with focus" is_shown_with_focus "$palette"
only_one_qorvid
note "a second start showed the first one's palette and ended with status 0"

run_qorvid toggle --toggle
expect_status 0 "qorvid --toggle"
wait_until 10 "--toggle to hide the palette" is_hidden "$palette"
settle_after_hide
run_qorvid toggle --toggle
wait_until 10 "--toggle to show the palette with focus" is_shown_with_focus "$palette"
run_qorvid hide --hide
wait_until 10 "--hide to hide the palette" is_hidden "$palette"
settle_after_hide
run_qorvid show --show
expect_status 0 "qorvid --show"
wait_until 10 "--show to show the palette with focus" is_shown_with_focus "$palette"
only_one_qorvid
note "--toggle hid and showed the palette, --hide and --show did as told"

run_qorvid quit --quit
expect_status 0 "qorvid --quit"
wait_until 10 "--quit to end the running qorvid" has_exited "$first"
first_status=0
wait "$first" || first_status=$?
[ "$first_status" = 0 ] || fail "the running qorvid ended with status $first_status after --quit"
note "--quit ended the running qorvid with status 0"

for option in --quit --hide; do
    run_qorvid none "$option"
    expect_status 3 "qorvid $option with none running"
    grep -Fxq "Qorvid is not running" "$work_dir/none.err" || fail "qorvid $option said: $(cat "$work_dir/none.err")"
done
note "--quit and --hide with none running end with status 3 and say so"

start_first --toggle
note "--toggle with none running started qorvid"
kill -KILL "$first"
wait "$first" 2>/dev/null || true
[ -S "$socket" ] || fail "the killed qorvid left no socket behind; the stale case is not tested"
start_first
only_one_qorvid
note "a new start took over the socket and lock a killed run left behind"
run_qorvid quit --quit
wait_until 10 "--quit to end the running qorvid" has_exited "$first"

data_dir="$XDG_DATA_HOME/com.dralmo.qorvid"
mkdir -p "$data_dir"
lock="$XDG_RUNTIME_DIR/com.dralmo.qorvid.lock"
for content in "" "garbled lock" "4242\nqorvid\nanother-host\n"; do
    printf "$content" >"$lock"
    start_first
    run_qorvid quit --quit
    wait_until 10 "--quit to end the running qorvid" has_exited "$first"
done
note "a start reclaimed an empty, a garbled and another host's lock file"

rm -f "$data_dir"/local-storage.json*
mkfifo "$data_dir/local-storage.json"
start_first
ls "$data_dir"/local-storage.json.unreadable-* >/dev/null 2>&1 || fail "the FIFO was not set aside"
run_qorvid show --show
expect_status 0 "qorvid --show after a start over a FIFO"
run_qorvid quit --quit
wait_until 10 "--quit to end the running qorvid" has_exited "$first"
rm -f "$data_dir"/local-storage.json*
note "a FIFO in the place of the local storage was set aside and the start went on"

python3 - "$data_dir/local-storage.json" <<'PY'
import json, sys
code = "02" + "359" * 10900 + "TFTSet16"
comps = [{"id": "custom-1", "name": "Pasted", "teamCode": code, "timestamp": 1},
         {"id": "custom-2", "name": "n" * 200000, "teamCode": "02359TFTSet16", "timestamp": 2}]
state = {"state": {"customComps": comps, "activeTab": "comps"}, "version": 3}
json.dump({"qorvid-storage": json.dumps(state)}, open(sys.argv[1], "w"))
PY
start_first
ls "$data_dir"/local-storage.json.unreadable-* >/dev/null 2>&1 || fail "the oversized comps were not kept aside"
run_qorvid quit --quit
wait_until 10 "--quit to end the running qorvid" has_exited "$first"
note "stored comps with a 32,700-character code and a 200,000-character name were kept aside, not drawn"

for display in "" ":4242"; do
    status=0
    env -u WAYLAND_DISPLAY DISPLAY="$display" "$qorvid" >"$work_dir/nodisplay.out" 2>"$work_dir/nodisplay.err" || status=$?
    expect_status 2 "qorvid without a graphical session (DISPLAY=\"$display\")"
    [ "$(wc -l <"$work_dir/nodisplay.err")" = 1 ] || fail "without a display qorvid said: $(cat "$work_dir/nodisplay.err")"
    grep -q "^Failed to start Qorvid: it needs a graphical session" "$work_dir/nodisplay.err" \
        || fail "without a display qorvid said: $(cat "$work_dir/nodisplay.err")"
done
note "without a graphical session one line says so, with status 2"

status=0
env -u DISPLAY "$qorvid" --version >"$work_dir/version.out" 2>&1 || status=$?
expect_status 0 "qorvid --version"
grep -Eqx "Qorvid [0-9]+\.[0-9]+\.[0-9]+" "$work_dir/version.out" || fail "--version printed: $(cat "$work_dir/version.out")"
env -u DISPLAY "$qorvid" --help >"$work_dir/help.out" 2>&1 || fail "qorvid --help failed"
for option in --toggle --show --hide --quit --version --help; do
    grep -q -- "$option" "$work_dir/help.out" || fail "--help does not name $option"
done
status=0
env -u DISPLAY "$qorvid" --bogus >"$work_dir/bogus.out" 2>&1 || status=$?
expect_status 64 "qorvid --bogus"
grep -Fq 'unknown option "--bogus"' "$work_dir/bogus.out" || fail "qorvid --bogus said: $(cat "$work_dir/bogus.out")"
note "--version, --help and an unknown option answer without a display"
echo "PASS"
