#!/usr/bin/env bash
# Builds Qorvid for 64-bit Windows with Debian's MinGW-w64 cross compiler (Release) in build-windows/:
# qorvid-cli.exe over the core libraries, with its Windows resources, and the installer
# Qorvid-Setup-<version>.exe. The build's helper programs run here, so a native build of them comes first
# (build-windows/host-tools). Extra arguments go to the cross build's configure step. Safe to run again.
set -euo pipefail
cd "$(dirname "$0")/../.."
out="$PWD/build-windows"

cmake -S cmake/host_tools -B "$out/host-tools" -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$out/host-tools" --parallel "$(nproc)"

# nlohmann's headers come from Debian's package, named explicitly: the cross build searches no host folder.
cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw64-toolchain.cmake" \
  -DQORVID_BUILD_PROGRAM=OFF \
  -DQORVID_HOST_TOOLS_DIR="$out/host-tools" \
  -Dnlohmann_json_DIR=/usr/share/cmake/nlohmann_json \
  "$@" > /dev/null
cmake --build "$out" --parallel "$(nproc)"
