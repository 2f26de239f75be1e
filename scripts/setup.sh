#!/usr/bin/env bash
# Installs everything Qorvid needs to build, run and test on Debian 12. Safe to run again.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  # build
  cmake g++ ninja-build pkg-config git
  qt6-base-dev qt6-declarative-dev qt6-svg-dev qt6-declarative-dev-tools
  qt6-l10n-tools # lupdate and lrelease: the interface's translations
  libx11-dev libxcb1-dev nlohmann-json3-dev libgtest-dev libbenchmark-dev
  libxtst-dev # the palette benchmark presses the hotkey like a keyboard
  dpkg-dev python3 # the Debian package (dpkg-shlibdeps) and its test; the Windows syntax check
  g++-mingw-w64-x86-64-posix # the Windows build (scripts/windows/build.sh) and the Windows sources' check
  nsis # the Windows installer
  clang-14 libclang-rt-14-dev # the fuzzers, which the tests build
  wine64 # runs the Windows build in the tests
  # QML modules the program needs at run time
  qml6-module-qtquick qml6-module-qtquick-window qml6-module-qtqml-workerscript
  qml6-module-qtquick-controls qml6-module-qtquick-templates qml6-module-qtquick-layouts
  qml6-module-qttest qml6-module-qtquick-dialogs qml6-module-qt-labs-qmlmodels
  # fonts
  fonts-inter fonts-noto-color-emoji
  fonttools # pyftsubset: cuts the icon font down to the icons the program draws
  fonts-noto-cjk fonts-thai-tlwg # Chinese, Japanese, Korean and Thai names of the game in its other languages
  # a display when there is none, and the tools of the end-to-end tests
  xvfb xauth xdotool x11-utils openbox xcompmgr imagemagick xclip
  trayer # a system tray for the tray icon's end-to-end test
  x11-xserver-utils # xrandr: the monitors of the placement end-to-end test
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
# npm installs the icon font. A machine whose Node.js already brings npm keeps it: Debian's npm package
# would conflict with it.
command -v npm > /dev/null || missing+=(nodejs npm)
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The Lucide icon font, pinned in package-lock.json.
if [ ! -f node_modules/lucide-static/font/lucide.ttf ]; then
  npm ci --no-audit --no-fund --loglevel=error
fi
