#!/usr/bin/env bash
# Builds Qorvid for 64-bit Windows with Debian's MinGW-w64 cross compiler and the Qt for Windows of
# ../shared/toolchains (unpacked into build-windows/qt), Release, in build-windows/: qorvid.exe and
# qorvid-cli.exe with their Windows resources, the runnable folder build-windows/Qorvid (the program and
# only what it needs), the installer Qorvid-Setup-<version>.exe and the portable Qorvid-<version>-windows.zip.
# The build's helper programs run here, so a native build of them comes first (build-windows/host-tools).
# QORVID_WINDOWS_QT names another Qt archive; extra arguments go to the cross build's configure step.
# Safe to run again: the Qt is unpacked once, and the build is incremental.
set -euo pipefail
cd "$(dirname "$0")/../.."
out="$PWD/build-windows"
qt_archive=${QORVID_WINDOWS_QT:-$PWD/../shared/toolchains/qt-6.4.2-mingw64.tar.xz}
qt="$out/qt"
jobs=$(($(nproc) < 2 ? $(nproc) : 2))
launcher=${CMAKE_CXX_COMPILER_LAUNCHER:-$(command -v ccache || true)}

if [ ! -f "$qt/.unpacked" ]; then
    [ -f "$qt_archive" ] || { echo "No Qt for Windows at $qt_archive (set QORVID_WINDOWS_QT)" >&2; exit 1; }
    rm -rf "$qt"
    mkdir -p "$qt"
    tar -xf "$qt_archive" -C "$qt" --strip-components=1
    touch "$qt/.unpacked"
fi

cmake -S cmake/host_tools -B "$out/host-tools" -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$out/host-tools" --parallel "$jobs"

# Qt's toolchain file finds the Windows Qt and loads ours for the compiler; Debian's Qt (/usr) supplies
# the build-time tools (moc, rcc, qmlcachegen). nlohmann's headers come from Debian's package, named
# explicitly: the cross build searches no host folder.
cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/cmake/mingw64-toolchain.cmake" \
  -DQT_HOST_PATH=/usr \
  ${launcher:+-DCMAKE_CXX_COMPILER_LAUNCHER="$launcher"} \
  -DQORVID_BUILD_TESTS=OFF -DQORVID_BUILD_BENCHMARKS=OFF \
  -DQORVID_HOST_TOOLS_DIR="$out/host-tools" \
  -Dnlohmann_json_DIR=/usr/share/cmake/nlohmann_json \
  "$@" > /dev/null
cmake --build "$out" --parallel "$jobs"
