#!/usr/bin/env bash
# Builds the fuzz tree (clang, libFuzzer, address and undefined-behaviour sanitizers) and
# runs in it the unit tests and every fuzz target for FUZZ_SECONDS (default 8) each.
# Fails on any failure or finding; the input of a finding stays in fuzz-runs/<target>/findings.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"
B="${BUILD_ROOT:-$ROOT/build}/fuzz"
cmake -S . -B "$B" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DFUZZ=ON \
  -DFUZZ_SECONDS="${FUZZ_SECONDS:-8}" >/dev/null
cmake --build "$B" | grep -vE '^\[[0-9]+/[0-9]+\] ' || true
cmake --build "$B" >/dev/null  # fails the script if the tree did not build
ctest --test-dir "$B" --output-on-failure -j3 "$@"
