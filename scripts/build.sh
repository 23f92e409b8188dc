#!/usr/bin/env bash
# Configures and builds Trevik into build/ (or $TREVIK_BUILD_DIR), passing extra arguments to CMake.
# TREVIK_BUILD_TARGET=name builds that target only (the run command builds program-and-demo); by default
# everything, the tests included.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${TREVIK_BUILD_DIR:-$root/build}

cmake -S "$root" -B "$build" -G Ninja "$@" >/dev/null
cmake --build "$build" --parallel "$(nproc)" ${TREVIK_BUILD_TARGET:+--target "$TREVIK_BUILD_TARGET"}
