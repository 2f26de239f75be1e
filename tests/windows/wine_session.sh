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
cleanup() {
    "$wineserver" -k 2>/dev/null || true
    rm -rf "$work_dir"
}
trap cleanup EXIT

export HOME="$work_dir/home" XDG_CACHE_HOME="$work_dir/home/.cache" XDG_DATA_HOME="$work_dir/home/.local/share"
export WINEPREFIX="$work_dir/prefix" WINEARCH=win64 WINEDEBUG=-all
# No prompts for the .NET and HTML engines Wine would offer to download: nothing here needs them.
export WINEDLLOVERRIDES="mscoree,mshtml="
# Console programs need no display; a window Wine would open (none is expected) must not reach a screen.
unset DISPLAY WAYLAND_DISPLAY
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

started_ns=$(date +%s%N)
note "preparing a Wine prefix"
run_windows wineboot.exe --init > "$work_dir/wineboot.log" 2>&1 || { cat "$work_dir/wineboot.log" >&2; fail "wineboot --init failed"; }
wait_for_wine
note "prefix ready in $((($(date +%s%N) - started_ns) / 1000000)) ms"
