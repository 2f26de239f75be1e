#!/usr/bin/env bash
# Builds the fuzzers with clang in a build folder of their own, so that they keep compiling with the
# distribution's clang (build only: run them by hand, as their CMakeLists.txt says). Skips (status 77)
# where there is no clang++.
# Usage: build_fuzzers.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
build_dir=$2
compiler=$(command -v clang++-14 || command -v clang++ || true)
if [ -z "$compiler" ]; then
    echo "no clang++ on this machine: the fuzzers are not built"
    exit 77
fi
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER="$compiler" \
    -DQORVID_BUILD_FUZZERS=ON -DQORVID_BUILD_BENCHMARKS=OFF "${launcher[@]}" >/dev/null
cmake --build "$build_dir" --target fuzz_ability_text fuzz_descriptions fuzz_formulas fuzz_json
