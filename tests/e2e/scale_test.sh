#!/usr/bin/env bash
# The palette at a desktop scale (QT_SCALE_FACTOR): its window measures 820 x 600 times the scale in
# device pixels, and it keeps a picture of the home view, a result list and a champion's detail view at
# that scale in the test output, named after the percent ("scale-150-list.png").
# Usage: scale_test.sh QORVID SCALE OUTPUT_DIR
qorvid=$1
scale=$2
output_dir=$3
source "$(dirname "$0")/x_session.sh"
x_screen=1800x1300x24
start_x_session
start_compositor

export QORVID_DATA_DIR="$work_dir/data" QT_SCALE_FACTOR="$scale"
percent=$(awk -v s="$scale" 'BEGIN {printf "%d", s * 100 + 0.5}')
start_palette
xdotool mousemove 5 5

expected=$(awk -v s="$scale" 'BEGIN {printf "%dx%d", 820 * s + 0.5, 600 * s + 0.5}')
size=$(xwininfo -id "$palette" | awk '/Width:|Height:/ {print $2}' | paste -sd x)
# Qt rounds the device size of a fractional scale either way: one pixel either side is the same window.
awk -v a="$size" -v b="$expected" 'BEGIN {split(a, x, "x"); split(b, y, "x");
    exit !(x[1] - y[1] <= 1 && y[1] - x[1] <= 1 && x[2] - y[2] <= 1 && y[2] - x[2] <= 1)}' \
    || fail "the palette is $size device pixels at scale $scale, not $expected"
note "at $percent % the palette is $size device pixels"

mkdir -p "$output_dir"
picture() {
    sleep 1
    import -window "$palette" "$output_dir/scale-$percent-$1.png"
}
picture home
typed "jinx"
picture list
keys Return
picture detail
note "pictures: $output_dir/scale-$percent-{home,list,detail}.png"

grep -q "QML\|qrc:" "$work_dir/qorvid.err" && fail "QML reported errors: $(cat "$work_dir/qorvid.err")"
echo "PASS"
