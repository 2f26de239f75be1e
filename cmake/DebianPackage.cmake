# The Debian package CPack builds from the install rules (`cpack -G DEB` in the build folder): the
# libraries the programs link come from dpkg-shlibdeps, the parts Qt loads at run time are listed here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME qorvid)
set(CPACK_PACKAGE_VENDOR "${QORVID_VENDOR}")
set(CPACK_PACKAGE_CONTACT "Qorvid developers <qorvid@dralmo.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Keyboard-first overlay palette for Teamfight Tactics")
set(CPACK_PACKAGE_DESCRIPTION
    "Press Ctrl+Shift+I in the game, type, and see champions, items, augments, traits, team comps and game facts ranked as you type.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded by Qt at run time, so no linker sees them: the QML modules the views import, the SVG image
# and icon plugins, and the fonts the views are set in.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qml6-module-qtquick, qml6-module-qtquick-window, qml6-module-qtqml-workerscript, qml6-module-qtquick-controls, qml6-module-qtquick-templates, qml6-module-qtquick-layouts, qml6-module-qtquick-dialogs, qml6-module-qt-labs-qmlmodels, libqt6svg6, fonts-inter")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-color-emoji, fonts-noto-cjk")
include(CPack)
