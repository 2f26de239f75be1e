#!/usr/bin/env bash
# The palette window under a real X server and window manager: found by its title, 820 x 600, no frame,
# always on top, no taskbar button, shown with focus at start; it hides when another window takes the
# focus while the process lives on; closing the last window ends the process with status 0.
# Usage: window_test.sh QORVID
qorvid=$1
source "$(dirname "$0")/x_session.sh"
start_x_session

start_palette
note "palette $palette shown with focus"

geometry=$(xwininfo -id "$palette")
width=$(awk '/Width:/ {print $2}' <<<"$geometry")
height=$(awk '/Height:/ {print $2}' <<<"$geometry")
[ "$width" = 820 ] && [ "$height" = 600 ] || fail "palette is ${width}x${height}, not 820x600"

# _MOTIF_WM_HINTS: flags, functions, decorations, ...; decorations 0 means no title bar and no frame.
motif=$(xprop -id "$palette" _MOTIF_WM_HINTS)
decorations=$(sed -E 's/.*= *//' <<<"$motif" | awk -F', *' '{print $3}')
[ "$decorations" = 0x0 ] || [ "$decorations" = 0 ] || fail "palette has decorations: $motif"

has_state() {
    xprop -id "$palette" _NET_WM_STATE | grep -q "$1"
}
wait_until 10 "the palette to be always on top" has_state _NET_WM_STATE_ABOVE
wait_until 10 "the palette to skip the taskbar" has_state _NET_WM_STATE_SKIP_TASKBAR
note "palette is 820x600, frameless, on top, off the taskbar"

xmessage -center "another program" &
other=$!
started_pids+=("$other")
wait_until 10 "the palette to hide when another window takes the focus" is_hidden "$palette"
is_running "$pid" || fail "qorvid ended when its palette lost the focus"
note "palette hid on focus loss; qorvid still runs"

kill "$other"
xdotool key ctrl+shift+i
wait_until 10 "the hotkey to show the palette with focus" is_shown_with_focus "$palette"

xdotool key alt+F4 # openbox closes the focused window
wait_until 10 "qorvid to end when its last window closes" has_exited "$pid"
status=0
wait "$pid" || status=$?
[ "$status" = 0 ] || fail "qorvid ended with status $status after its last window closed: $(cat "$work_dir/qorvid.err")"
note "qorvid ended with status 0 when its last window closed"
echo "PASS"
