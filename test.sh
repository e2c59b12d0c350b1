#!/usr/bin/env bash
# Installs what is missing, builds everything under the sanitizers and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup/deps.sh test
# Sources keep the checked-in format.
tools/check/format.sh
jobs="$(nproc)"
cmake --preset debug >/dev/null
cmake --build build/debug -j "$jobs"
ctest --preset debug -j "$jobs"
# The web toolchain must keep compiling the engine parts shared with the browser build.
if [[ -x tools/web/check.sh ]]; then
  tools/web/check.sh
fi
# Each fuzz target for a short while, side by side, from its seeds (a crash found once stays in
# the seeds and is caught again).
tests/fuzz/run.sh 20
