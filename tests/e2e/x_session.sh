# Sourced by the end-to-end tests: a private X session (Xvfb on a free display, openbox), a private
# home and data directories, polling helpers, and cleanup of everything started here.
set -euo pipefail

work_dir=$(mktemp -d "${TMPDIR:-/tmp}/qorvid-e2e.XXXXXX")
started_pids=()

# Ends what the test started, newest first; what does not end within five seconds is killed.
cleanup() {
    local pid deadline=$(($(date +%s) + 5))
    for ((i = ${#started_pids[@]} - 1; i >= 0; i--)); do kill "${started_pids[i]}" 2>/dev/null || true; done
    for pid in "${started_pids[@]}"; do
        while kill -0 "$pid" 2>/dev/null && (($(date +%s) < deadline)); do sleep 0.05; done
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work_dir"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [ -z "${DISPLAY:-}" ] || describe_screen >&2
    local log
    for log in "$work_dir"/*.err "$work_dir"/*.log; do
        [ -s "$log" ] || continue
        echo "--- last lines of $(basename "$log"):" >&2
        tail -n 20 "$log" >&2
    done
    exit 1
}

# What the X server shows when a test fails: the active window and every top-level window's map state.
describe_screen() {
    local active window
    active=$(xdotool getactivewindow 2>/dev/null || echo none)
    echo "--- active window: $active; top-level windows:"
    for window in $(xdotool search --all --onlyvisible --name '.*' 2>/dev/null
        xdotool search --all --name '^Qorvid' 2>/dev/null); do
        echo "$window \"$(xdotool getwindowname "$window" 2>/dev/null)\"" \
            "$(xwininfo -id "$window" 2>/dev/null | grep -o 'Map State: [A-Za-z]*')"
    done | sort -u
}

note() {
    echo "-- $*"
}

# The X tools, bounded: one stuck on the X server fails its step instead of stalling the test.
bounded() {
    local status=0
    timeout -k 2 10 "$@" || status=$?
    ((status != 124 && status != 137)) || echo "$1 did not answer within 10 s: $*" >&2
    return "$status"
}
xdotool() { bounded xdotool "$@"; }
xprop() { bounded xprop "$@"; }
xwininfo() { bounded xwininfo "$@"; }

now_ms() {
    date +%s%3N
}

# wait_until SECONDS DESCRIPTION COMMAND...: polls COMMAND until it succeeds; fails after SECONDS.
wait_until() {
    local seconds=$1 what=$2
    local deadline=$(($(now_ms) + seconds * 1000))
    shift 2
    until "$@"; do
        (($(now_ms) < deadline)) || fail "timed out after ${seconds}s waiting for: $what"
        sleep 0.05
    done
}

# Starts Xvfb on a display it picks itself, then openbox; exports DISPLAY and a private environment.
start_x_session() {
    export HOME="$work_dir/home" XDG_DATA_HOME="$work_dir/home/.local/share"
    export XDG_CONFIG_HOME="$work_dir/home/.config" XDG_CACHE_HOME="$work_dir/home/.cache"
    export XDG_RUNTIME_DIR="$work_dir/runtime"
    # A refresh never reaches the public game-data mirror from a test: port 9 (discard) refuses.
    export QORVID_MIRROR_URL="${QORVID_MIRROR_URL:-http://127.0.0.1:9}"
    mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    export QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY

    # A test may ask for another screen size before starting the session (x_screen=WIDTHxHEIGHTx24).
    Xvfb -displayfd 3 -screen 0 "${x_screen:-1280x800x24}" -nolisten tcp -noreset 3>"$work_dir/display" \
        >"$work_dir/xvfb.log" 2>&1 &
    started_pids+=($!)
    wait_until 20 "Xvfb to pick a display" test -s "$work_dir/display"
    export DISPLAY=":$(head -n1 "$work_dir/display")"

    openbox --sm-disable >"$work_dir/openbox.log" 2>&1 &
    started_pids+=($!)
    wait_until 20 "openbox to manage the screen" window_manager_running
    note "X session on $DISPLAY with openbox"
}

# A compositor, so windows show their transparency as on a player's desktop; started before the program.
start_compositor() {
    xcompmgr >"$work_dir/xcompmgr.log" 2>&1 &
    started_pids+=($!)
    wait_until 20 "xcompmgr to start compositing" compositor_running
}

compositor_running() {
    [ -n "$(xdotool search --name '^xcompmgr$' 2>/dev/null)" ]
}

window_manager_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# The top-level window of process PID titled exactly "Qorvid" (empty until it exists).
palette_of() {
    xdotool search --all --pid "$1" --name '^Qorvid$' 2>/dev/null | head -n1 || true
}

# found_palette PID: the process shows its palette, whose id is kept in `palette`; fails the test at once
# when the process has ended. The id is kept from the search that found it: while Qt starts, it creates
# and destroys helper windows, and a search that meets one of them going away finds nothing.
found_palette() {
    is_running "$1" || fail "process $1 ended before showing its palette"
    palette=$(palette_of "$1")
    [ -n "$palette" ]
}

# start_palette: starts "$qorvid" with its output in the work folder, keeps its process id in
# `pid`, and waits for its palette (`palette`) to be shown with the focus.
start_palette() {
    "$qorvid" >"$work_dir/qorvid.out" 2>"$work_dir/qorvid.err" &
    pid=$!
    started_pids+=("$pid")
    wait_until 30 "a window titled Qorvid" found_palette "$pid"
    wait_until 10 "the palette to be shown with focus" is_shown_with_focus "$palette"
}

is_viewable() {
    xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

is_hidden() {
    xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsUnMapped'
}

is_active() {
    [ "$(xdotool getactivewindow 2>/dev/null || true)" = "$1" ]
}

is_shown_with_focus() {
    is_viewable "$1" && is_active "$1"
}

is_running() {
    kill -0 "$1" 2>/dev/null
}

has_exited() {
    ! is_running "$1"
}

# Lets events already sent reach the program before a check that nothing more happened.
settle() {
    sleep 0.5
}

# Key presses and typing as a player's, each followed by the time the palette takes to draw them.
keys() {
    xdotool key --delay 120 "$@"
    sleep 0.4
}
typed() {
    xdotool type --delay 60 "$1"
    sleep 0.5
}

# Whether the test's local storage file ($storage) holds the text.
stored() { [ -f "$storage" ] && grep -q -- "$1" "$storage"; }

# --- qorvid-test-host: the host with its command channel (see test_host_main.cpp) ---

declare -A host_pids host_inputs

# start_test_host NAME TEST_HOST: starts it with its input on a FIFO, sets NAME_pid, waits for "ready".
start_test_host() {
    local name=$1 program=$2 input
    mkfifo "$work_dir/$name.in"
    # The test keeps the FIFO open too, so writing to it never blocks, whatever the host does.
    exec {input}<>"$work_dir/$name.in"
    host_inputs[$name]=$input
    "$program" <"$work_dir/$name.in" >"$work_dir/$name.out" 2>"$work_dir/$name.err" &
    started_pids+=($!)
    host_pids[$name]=$!
    eval "${name}_pid=$!"
    wait_until 30 "$name to start" has_started "$name"
}

host_alive() {
    is_running "${host_pids[$1]}" || fail "$1 ended unexpectedly"
}

has_started() {
    host_alive "$1"
    grep -qx ready "$work_dir/$1.out"
}

answers_of() {
    grep -E '^(reply|error) ' "$work_dir/$1.out" || true
}

answer_count_of() {
    answers_of "$1" | wc -l
}

answers_beyond() {
    host_alive "$1"
    (($(answer_count_of "$1") > $2))
}

# call NAME JSON: sends a command and prints its answer line ("reply …" or "error …").
call() {
    local name=$1 request=$2 before
    before=$(answer_count_of "$name")
    echo "$request" >&"${host_inputs[$name]}"
    wait_until 20 "an answer to $request" answers_beyond "$name" "$before"
    answers_of "$name" | sed -n "$((before + 1))p"
}

toggled_events_of() {
    grep -cx 'event window-toggled' "$work_dir/$1.out" || true
}
