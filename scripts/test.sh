#!/usr/bin/env bash
# Installs what is missing, builds the program, its tests and the fuzz targets, and runs the whole suite.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${TREVIK_BUILD_DIR:-$root/build}
fuzz_build=${TREVIK_FUZZ_BUILD_DIR:-$root/build-fuzz}

"$root/scripts/install-deps.sh"

# The fuzz targets need clang's libFuzzer, so they get a build of their own.
cmake -S "$root" -B "$fuzz_build" -G Ninja -DTREVIK_FUZZ=ON \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$fuzz_build" --parallel "$(nproc)"

"$root/scripts/build.sh" -DTREVIK_FUZZ_BINARY_DIR="$fuzz_build"
"$root/scripts/install-ruffle.sh" "$build/bin/viewer/ruffle"
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
