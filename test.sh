#!/usr/bin/env bash
# Installs what is missing, checks the sources, builds the tests twice (GCC under the sanitizers,
# Clang without them and with asserts off, as in a release) and runs every test in both builds.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup/deps.sh test
# Sources keep the checked-in format, and includes point the right way between the folders.
tools/check/format.sh
tools/check/layers.sh
jobs="$(nproc)"
cmake --preset debug >/dev/null
cmake --preset clang >/dev/null
# Both builds at once: a test that passes in one build only, or a warning of one compiler only,
# fails here.
cmake --build build/debug -j "$jobs" &
debug_build=$!
if ! cmake --build build/clang -j "$jobs"; then
  kill "$debug_build" 2>/dev/null || true
  wait "$debug_build" 2>/dev/null || true
  exit 1
fi
wait "$debug_build"
ctest --preset debug -j "$jobs"
ctest --preset clang -j "$jobs"
# The web toolchain must keep compiling the engine parts shared with the browser build.
if [[ -x tools/web/check.sh ]]; then
  tools/web/check.sh
fi
# Each fuzz target for a short while, side by side, from its seeds (a crash found once stays in
# the seeds and is caught again).
tests/fuzz/run.sh 20
