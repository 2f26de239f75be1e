#!/usr/bin/env bash
# qorvid-cli.exe under Wine answers a table of commands exactly as the Linux build does: the same
# standard output byte for byte, the same exit status, and the same error line where it names no file.
# Usage: wine_cli_test.sh LINUX_CLI WINDOWS_CLI
linux_cli=$1
windows_cli=$2
[ -f "$windows_cli" ] || { echo "SKIP: no Windows build at $windows_cli (scripts/windows/build.sh makes it)"; exit 77; }
source "$(dirname "$0")/wine_session.sh"

# Small files written here: a game file and team-planner file of the mirror for `import`, and a set
# document under a name with non-ASCII letters.
fixtures="$work_dir/fixtures"
mkdir -p "$fixtures"
cat > "$fixtures/en_us.json" <<'JSON'
{"items": [{"apiName": "TFT_Item_Feather", "name": "Light Feather", "desc": "Floats <b>@AS@%</b>.",
  "effects": {"AS": 10.0}, "composition": [], "icon": "ASSETS/Items/Feather.tex", "tags": ["component"]}],
 "setData": [{"number": 16, "mutator": "TFTSet16", "name": "Set16",
  "champions": [{"apiName": "TFT16_Kite", "name": "Kite Flyer", "cost": 3, "traits": ["Wind"],
    "tileIcon": "ASSETS/Characters/TFT16_Kite/HUD/Kite.tex", "stats": {"hp": 700.0}, "ability": {"name": "Gust"}}],
  "traits": [{"apiName": "TFT16_Wind", "name": "Wind", "desc": "Blows.", "icon": "ASSETS/UX/Wind.tex",
    "effects": [{"minUnits": 2, "maxUnits": 25000, "style": 1, "variables": {}}]}],
  "augments": []}]}
JSON
printf '{"TFTSet16": [{"character_id": "TFT16_Kite", "team_planner_code": 77}]}\r\n' > "$fixtures/planner.json"
export QORVID_MIRROR_URL=http://127.0.0.1:9/mirror
"$linux_cli" import "$fixtures/en_us.json" --planner "$fixtures/planner.json" > "$fixtures/Sét Ærø 日本.json" \
    || fail "the Linux build cannot import the fixture"

# One case a line, its words separated by "|". FILE:name stands for the fixture's path: a Linux path for
# the Linux build, a Windows path (drive letter and backslashes) for the Windows build. A leading
# "stderr" compares the error line as well.
cases=(
    "search|ahri"
    "search|--scope|champions|--cost|4"
    "decode|0235901c35d35634c02534334b000000TFTSet16"
    "ability|tft16_ahri"
    "data"
    "import|FILE:en_us.json|--planner|FILE:planner.json|--patch|16.1"
    "search|--data|FILE:Sét Ærø 日本.json|kite"
    "search|Ærø"
    "stderr|search|--bogus"
    "stderr|nosuchcommand"
    "stderr|decode|notacode"
)

# One Wine server for the whole table, instead of one started (with Wine's services) per command.
"$wineserver" -p

failures=0
for entry in "${cases[@]}"; do
    compare_stderr=false
    if [[ $entry == stderr\|* ]]; then
        compare_stderr=true
        entry=${entry#stderr|}
    fi
    linux_args=()
    windows_args=()
    IFS='|' read -r -a words <<< "$entry"
    for word in "${words[@]}"; do
        if [[ $word == FILE:* ]]; then
            linux_args+=("$fixtures/${word#FILE:}")
            windows_args+=("$(windows_path "$fixtures/${word#FILE:}")")
        else
            linux_args+=("$word")
            windows_args+=("$word")
        fi
    done
    linux_status=0
    windows_status=0
    "$linux_cli" "${linux_args[@]}" > "$work_dir/linux.out" 2> "$work_dir/linux.err" || linux_status=$?
    run_windows "$windows_cli" "${windows_args[@]}" > "$work_dir/windows.out" 2> "$work_dir/windows.err" \
        || windows_status=$?
    problem=""
    [ "$linux_status" = "$windows_status" ] || problem+=" exit status $windows_status, Linux's $linux_status;"
    cmp -s "$work_dir/linux.out" "$work_dir/windows.out" || problem+=" standard output differs;"
    if $compare_stderr; then
        cmp -s "$work_dir/linux.err" "$work_dir/windows.err" || problem+=" error line differs;"
        [ -s "$work_dir/linux.err" ] || problem+=" no error line;"
    fi
    if [ -n "$problem" ]; then
        echo "FAIL: qorvid-cli ${entry//|/ }:$problem" >&2
        cmp "$work_dir/linux.out" "$work_dir/windows.out" >&2 || true
        echo "--- Windows error output:" >&2
        head -c 2000 "$work_dir/windows.err" >&2
        failures=$((failures + 1))
    else
        echo "ok: qorvid-cli ${entry//|/ } (exit $linux_status, $(wc -c < "$work_dir/linux.out") bytes)"
    fi
done
((failures == 0)) || fail "$failures of ${#cases[@]} commands answer differently under Wine"
