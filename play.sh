#!/usr/bin/env bash
# Installs what is missing, builds the game (release) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
# --web: the browser build, served on 127.0.0.1 only (open the printed address; a phone
# reaches it through a forwarded port, e.g. adb reverse tcp:8080 tcp:8080). PORT picks the
# port (default 8080).
if [[ "${1:-}" == "--web" ]]; then
  tools/setup/deps.sh web
  cmake --preset web >/dev/null
  cmake --build build/web -j "$(nproc)" --target lumbrook
  exec node tools/web/serve.mjs build/web/site "${PORT:-8080}"
fi
tools/setup/deps.sh build
cmake --preset release -DLUMBROOK_TESTS=OFF -DLUMBROOK_BENCH=OFF >/dev/null
cmake --build build/release -j "$(nproc)"
if [[ -x build/release/app/lumbrook ]]; then
  exec build/release/app/lumbrook "$@"
fi
# No window in this build (SDL2 or the GLES headers missing): run the boot scene headless.
exec build/release/app/lumbrook-run --scene 0 --seconds 1 "$@"
