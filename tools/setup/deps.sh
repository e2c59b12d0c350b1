#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need, when any is missing.
# Usage: tools/setup/deps.sh [build|web|test|bench]   (web: what the browser build needs besides)
set -euo pipefail

packages=(build-essential cmake pkg-config libglm-dev nlohmann-json3-dev libsdl2-dev libstb-dev
          libopenal-dev fonts-dejavu-core fonts-quicksand fonts-material-design-icons-iconfont
          libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri)
mode="${1:-build}"
if [[ "$mode" == "web" || "$mode" == "test" ]]; then
  # The browser build: the compiler, node for its links and for serving, the font subsetter.
  packages+=(emscripten nodejs fonttools)
fi
if [[ "$mode" == "test" ]]; then
  # Chromium for the browser tests (Playwright drives it; npm installs Playwright's library).
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev clang-format chromium)
  # The fuzz targets: clang with libFuzzer and its sanitizer runtimes.
  packages+=(clang libclang-rt-14-dev)
fi
# npm comes with some builds of nodejs; Debian's own nodejs has it apart.
if [[ "$mode" == "test" ]] && ! command -v npm >/dev/null; then packages+=(npm); fi
# The benchmarks also start the game in a virtual display and tabulate with python.
if [[ "$mode" == "bench" ]]; then
  packages+=(libbenchmark-dev xvfb xauth python3)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if (( ${#missing[@]} == 0 )); then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [[ "$(id -u)" != "0" ]]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
