#!/usr/bin/env bash
# Installs what is missing, builds the game (release) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup/deps.sh build
cmake --preset release -DLUMBROOK_TESTS=OFF -DLUMBROOK_BENCH=OFF >/dev/null
cmake --build build/release -j "$(nproc)"
if [[ -x build/release/app/lumbrook ]]; then
  exec build/release/app/lumbrook "$@"
fi
# No window in this build (SDL2 or the GLES headers missing): run the boot scene headless.
exec build/release/app/lumbrook-run --scene 0 --seconds 1 "$@"
