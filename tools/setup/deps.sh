#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need, when any is missing.
# Usage: tools/setup/deps.sh [build|test]
set -euo pipefail

packages=(build-essential cmake pkg-config libglm-dev nlohmann-json3-dev libsdl2-dev libstb-dev
          libopenal-dev fonts-dejavu-core fonts-quicksand fonts-material-design-icons-iconfont
          libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri)
if [[ "${1:-build}" == "test" ]]; then
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev emscripten nodejs clang-format clang)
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
