#!/usr/bin/env bash
# Installs what is needed, builds for Linux and for Windows, and runs every test (the Windows build under
# Wine among them); ends with CTest's summary.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
scripts/windows/build.sh
cd build
ctest --output-on-failure --timeout 600 "$@"
