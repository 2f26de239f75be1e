#!/usr/bin/env bash
# The Debian package built by CPack from the install rules: it holds the two programs, the desktop
# entry, the icon as SVG and in every PNG size (each of its own size), the AppStream metadata and
# nothing else; it declares the Qt libraries, the QML modules and the font it needs; its programs run
# from the unpacked package against the system's Qt.
# Usage: package_test.sh BUILD_DIR CPACK
set -euo pipefail
build=$1
cpack=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/qorvid-package.XXXXXX")
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

app=com.dralmo.qorvid
"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 \
    || fail "cpack failed: $(tail -n 30 "$work/cpack.log")"
deb=$(find "$work/out" -maxdepth 1 -name "qorvid_*_$(dpkg --print-architecture).deb" | head -n1)
[ -n "$deb" ] || fail "no qorvid_*.deb in $(ls "$work/out")"
echo "-- built $(basename "$deb")"

dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $NF}' | sed 's#^\./#/#' | sort >"$work/files"
icon_sizes=(16 24 32 48 64 128 256 512)
expected=(/usr/bin/qorvid /usr/bin/qorvid-cli
    "/usr/share/applications/$app.desktop"
    "/usr/share/metainfo/$app.metainfo.xml"
    "/usr/share/icons/hicolor/scalable/apps/$app.svg")
for size in "${icon_sizes[@]}"; do expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/$app.png"); done
printf '%s\n' "${expected[@]}" | sort >"$work/expected"
diff -u "$work/expected" "$work/files" >&2 || fail "the package's files differ from the expected ones (above)"
echo "-- the package holds exactly the ${#expected[@]} expected files"

depends=$(dpkg-deb --field "$deb" Depends)
depends_names=$(sed -E 's/ *\([^)]*\)//g; s/, */\n/g' <<<"$depends") # one package name a line
for package in libqt6core6 libqt6gui6 libqt6widgets6 libqt6network6 libqt6qml6 libqt6quick6 libqt6svg6 \
    qml6-module-qtquick qml6-module-qtquick-window qml6-module-qtquick-controls qml6-module-qtquick-templates \
    qml6-module-qtquick-layouts qml6-module-qtquick-dialogs qml6-module-qtqml-workerscript qml6-module-qt-labs-qmlmodels \
    fonts-inter libc6 libstdc++6; do
    grep -qxF "$package" <<<"$depends_names" || fail "Depends does not name $package: $depends"
done
echo "-- Depends: $depends"

dpkg-deb --extract "$deb" "$work/root"
version=$("$work/root/usr/bin/qorvid" --version)
[ "$version" = "Qorvid $(dpkg-deb --field "$deb" Version)" ] || fail "the packaged qorvid says \"$version\""
"$work/root/usr/bin/qorvid-cli" search ahri >"$work/search.json" || fail "the packaged qorvid-cli failed"
grep -q '"name": *"Ahri"' "$work/search.json" || fail "the packaged qorvid-cli did not find Ahri: $(head -c 300 "$work/search.json")"
echo "-- the packaged programs run: $version; qorvid-cli finds Ahri"

for size in "${icon_sizes[@]}"; do
    png="$work/root/usr/share/icons/hicolor/${size}x${size}/apps/$app.png"
    actual=$(identify -format '%wx%h' "$png")
    [ "$actual" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $actual"
done

entry="$work/root/usr/share/applications/$app.desktop"
grep -qx "Exec=qorvid" "$entry" || fail "the desktop entry does not start qorvid"
grep -qx "Icon=$app" "$entry" || fail "the desktop entry names another icon"
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$entry" || fail "desktop-file-validate"; fi
if command -v appstreamcli >/dev/null; then
    # Warnings (such as a missing screenshot) are allowed; errors are not.
    appstreamcli validate --no-net "$work/root/usr/share/metainfo/$app.metainfo.xml" >"$work/appstream.log" 2>&1 || true
    if grep -q "^E:" "$work/appstream.log"; then fail "the AppStream metadata has errors: $(cat "$work/appstream.log")"; fi
fi
echo "PASS"
