#!/usr/bin/env bash
# The game language in the real program under a real X server, driven with real key presses and clicks:
# Settings › Language › 한국어 brings the Korean data from a mirror on 127.0.0.1 (our own small
# files in the mirror's shape) with no restart; then a chosung query typed through the X input path finds
# 아리 and Enter opens her (seen as the newest recent search in the stored state).
# Usage: language_test.sh QORVID LOCALE_FIXTURES_DIR OUTPUT_DIR
qorvid=$1
fixtures=$2
output_dir=$3
source "$(dirname "$0")/x_session.sh"
mkdir -p "$output_dir"

# The mirror: the files a refresh reads, served by a real HTTP server on 127.0.0.1 at a port it picks.
mirror="$work_dir/mirror"
mkdir -p "$mirror/cdragon/tft" "$mirror/plugins/rcp-be-lol-game-data/global/default/v1"
cp "$fixtures/en_us.json" "$fixtures/ko_kr.json" "$mirror/cdragon/tft/"
echo '{"version": "16.1.1"}' >"$mirror/content-metadata.json"
echo '{"TFTSet16": []}' >"$mirror/plugins/rcp-be-lol-game-data/global/default/v1/tftchampions-teamplanner.json"
python3 -c '
import functools, http.server, sys
handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=sys.argv[1])
server = http.server.HTTPServer(("127.0.0.1", 0), handler)
open(sys.argv[2], "w").write(str(server.server_port))
server.serve_forever()' "$mirror" "$work_dir/mirror.port" >"$work_dir/mirror.log" 2>&1 &
started_pids+=($!)
wait_until 10 "the mirror to listen" test -s "$work_dir/mirror.port"
export QORVID_MIRROR_URL="http://127.0.0.1:$(cat "$work_dir/mirror.port")"

start_x_session
export LANG=C.UTF-8 LC_ALL=C.UTF-8 # the game language starts as English
export QORVID_DATA_DIR="$work_dir/data"
storage="$QORVID_DATA_DIR/local-storage.json"
start_palette
xdotool mousemove 5 5

picture() { import -window "$palette" "$output_dir/language-$1.png"; }

# The red of "Clear Local Storage": its top, bottom and left in the picture.
clear_button_box() {
    convert "$output_dir/language-$1.png" txt:- | grep -iE '#FF6467(FF)? ' | cut -d: -f1 |
        awk -F, 'NR == 1 { l = $1; t = $2; b = $2 } { if ($1 < l) l = $1; if ($2 < t) t = $2; if ($2 > b) b = $2 }
                 END { if (NR) print l, t, b }'
}

# The category "Settings" sits above the last row, "Update Data", on the home view.
keys End Up Return
sleep 0.5
picture settings
read -r left top bottom <<<"$(clear_button_box settings)"
[ -n "$left" ] || fail "no settings view with its Clear Local Storage button"
# The Language button ends the row of Update Data, above the line under that row: 67 px above the Clear
# button's middle, and 36 px in from the palette's right edge at its own right end.
read -r width height < <(xwininfo -id "$palette" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')
xdotool mousemove --window "$palette" $((width - 36 - 40)) $(((top + bottom) / 2 - 67)) click 1
sleep 0.5
picture languages
# The languages open over the palette, centered: a grid of four columns 151 px wide and rows 28 px high,
# 4 px apart, inside 12 px of padding (640 x 244 in all); 한국어 is the 18th: the fifth row, the second column.
list_left=$((width / 2 - 320 + 12))
list_top=$((height / 2 - 122 + 12))
xdotool mousemove --window "$palette" $((list_left + 155 + 75)) $((list_top + 4 * 32 + 14)) click 1
wait_until 20 "the Korean data to arrive" grep -q '아리' "$QORVID_DATA_DIR/tft-data.json"
stored '\\"gameLocale\\":\\"ko_kr\\"' || fail "the game language was not stored: $(cat "$storage")"
note "Language › 한국어 brought the Korean data"
picture korean-settings

keys Escape # drops the settings view's filter
settle
typed "ㅇㄹ"
sleep 0.5
picture korean-search
keys Return
wait_until 10 "Enter on ㅇㄹ to open 아리" stored '\\"id\\":\\"tft16_ahri\\",\\"type\\":\\"champion\\"'
note "ㅇㄹ + Enter opened 아리"
picture korean-detail

grep -q "QML\|qrc:" "$work_dir/qorvid.err" && fail "QML reported errors: $(cat "$work_dir/qorvid.err")"
echo "PASS"
