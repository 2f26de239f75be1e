# Sourced by the Wine tests: a private Wine prefix (and home) in the test's temporary folder, made ready
# headless, and helpers to run Windows programs in it. Removes everything at exit.
set -euo pipefail

skip() {
    echo "SKIP: $*"
    exit 77
}
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
note() {
    echo "-- $*"
}

# Debian's wine64 package puts its programs here, not on the PATH.
wine_dir=/usr/lib/wine
wine="$wine_dir/wine64"
wineserver="$wine_dir/wineserver"
[ -x "$wine" ] && [ -x "$wineserver" ] || skip "Wine is not installed (scripts/setup.sh installs wine64)"

work_dir=$(mktemp -d "${TMPDIR:-/tmp}/qorvid-wine.XXXXXX")
started_pids=() # programs of this machine the test started (the X server, the window manager)
cleanup() {
    "$wineserver" -k 2>/dev/null || true
    local pid
    for pid in "${started_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${started_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$work_dir"
}
trap cleanup EXIT

export HOME="$work_dir/home" XDG_CACHE_HOME="$work_dir/home/.cache" XDG_DATA_HOME="$work_dir/home/.local/share"
export WINEPREFIX="$work_dir/prefix" WINEARCH=win64 WINEDEBUG=-all
# No prompts for the .NET and HTML engines Wine would offer to download: nothing here needs them. No menu
# entries of this machine for the Start-menu shortcut (winemenubuilder), and no debugger window over the
# screen when a program fails: the test sees a failed program by its status and its missing window.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe,winedbg.exe=d"
# Wine offers the programs every font of this machine's font folders too, among them fonts without
# outlines (color emoji bitmaps) that a Windows machine would not have. Qt's GDI font engine reads their
# outline metrics without checking that GDI gave any, and crashes on the garbage when text falls back to
# such a font (the magnifier of "No results found"). The prefix sees no font folder of this machine: only
# Wine's own fonts and the ones the program brings.
cat > "$work_dir/fonts.conf" <<FONTS
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig><cachedir>$work_dir/fontconfig-cache</cachedir></fontconfig>
FONTS
export FONTCONFIG_FILE="$work_dir/fonts.conf"
# Console programs need no display; a window Wine would open (none is expected) must not reach a screen.
unset DISPLAY WAYLAND_DISPLAY
# Wine hands the environment to Windows programs: Qt settings meant for this machine's Qt stay here.
unset QT_QPA_PLATFORM QT_QUICK_BACKEND QSG_RHI_BACKEND QT_PLUGIN_PATH QML_IMPORT_PATH QML2_IMPORT_PATH
mkdir -p "$HOME"

# Runs a Windows program (bounded: a hung one fails its step); its exit status is the program's.
run_windows() {
    local status=0
    timeout -k 5 120 "$wine" "$@" || status=$?
    ((status != 124 && status != 137)) || echo "timed out: $*" >&2
    return "$status"
}

# Waits until every program of the prefix has ended (an uninstaller finishes from a copy of itself).
wait_for_wine() {
    timeout -k 5 120 "$wineserver" -w
}

# The Windows name of a file of this machine (Wine's Z: drive is the root folder).
windows_path() {
    local path
    path=$(realpath -m "$1")
    path=${path//\//\\}
    printf 'Z:%s' "$path"
}

# The folder of a Windows environment variable such as LOCALAPPDATA, as a path of this machine.
windows_folder() {
    local value
    value=$(run_windows cmd.exe /c "echo %$1%" | tr -d '\r')
    [ -n "$value" ] && [ "$value" != "%$1%" ] || fail "Wine does not define %$1%"
    run_windows winepath.exe -u "$value" | tr -d '\r'

}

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
        sleep 0.1
    done
}

# Starts Xvfb on a display it picks itself and openbox on it, and exports DISPLAY: the screen the
# Windows programs started after this draw on. Call it once the prefix is ready, with no Wine program
# running, so Wine's desktop process starts on this display.
start_display() {
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$work_dir/display" \
        >"$work_dir/xvfb.log" 2>&1 &
    started_pids+=($!)
    wait_until 20 "Xvfb to pick a display" test -s "$work_dir/display"
    export DISPLAY=":$(head -n1 "$work_dir/display")"
    openbox --sm-disable >"$work_dir/openbox.log" 2>&1 &
    started_pids+=($!)
    wait_until 20 "openbox to manage the screen" window_manager_running
    # A system tray, as Windows' taskbar has: Wine docks the programs' tray icons there instead of
    # opening a window of its own for them.
    trayer --edge bottom --align right --widthtype pixel --width 100 --height 24 >"$work_dir/trayer.log" 2>&1 &
    started_pids+=($!)
    note "X session on $DISPLAY with openbox and a system tray"
}

window_manager_running() {
    timeout 10 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

started_ns=$(date +%s%N)
note "preparing a Wine prefix"
run_windows wineboot.exe --init > "$work_dir/wineboot.log" 2>&1 || { cat "$work_dir/wineboot.log" >&2; fail "wineboot --init failed"; }
wait_for_wine
note "prefix ready in $((($(date +%s%N) - started_ns) / 1000000)) ms"
