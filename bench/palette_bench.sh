#!/usr/bin/env bash
# Runs the palette's benchmarks in a private X session (Xvfb, openbox) with three renderers: Qt's software
# renderer, the same without the GLX probe of Qt's X11 plugin (which maps Mesa and LLVM even for the
# software renderer; the program's default), and OpenGL (Mesa in Xvfb). Prints the medians and the
# resident memory.
# Usage: palette_bench.sh BUILD_DIR
build=$(cd "$1" && pwd)
source "$(dirname "$0")/../tests/e2e/x_session.sh"
start_x_session

for renderer in software software-without-glx opengl; do
    unset QT_QUICK_BACKEND QT_XCB_GL_INTEGRATION QORVID_RENDERER
    case $renderer in
    software) export QT_QUICK_BACKEND=software ;;
    software-without-glx) export QT_QUICK_BACKEND=software QT_XCB_GL_INTEGRATION=none ;;
    opengl) export QORVID_RENDERER=hardware ;;
    esac
    echo "== renderer: $renderer"
    "$build/bench/qorvid_palette_view_bench" --benchmark_filter=TypedCharacterToFrame 2>&1 | grep TypedCharacter
    "$build/bench/qorvid_detail_view_bench" 2>&1 | grep ChosenRecord
    "$build/bench/qorvid_planner_bench" --benchmark_filter=BoardKeyToFrame 2>&1 | grep BoardKey
    # A process of its own, so the memory is that of 50 queries and nothing else.
    "$build/bench/qorvid_palette_view_bench" --benchmark_filter=ResidentMemoryAfter50Queries 2>&1 | grep Resident
    QORVID_BINARY="$build/src/qorvid" "$build/bench/qorvid_palette_hotkey_bench" 2>&1 | grep Hotkey
    QORVID_BINARY="$build/src/qorvid" "$build/bench/qorvid_program_bench" 2>&1 | grep -E 'ColdStart|IdleCpu'
done
