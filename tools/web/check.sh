#!/usr/bin/env bash
# Web toolchain check: compiles the engine parts shared with the browser build (core, math,
# routines, tweens) and their unit tests with em++ (Debian's emscripten), and runs the tests
# under node. GoogleTest is built from Debian's sources with the same compiler.
# Usage: tools/web/check.sh [build-dir]   (default build/web)
set -euo pipefail
cd "$(dirname "$0")/../.."
root="$(pwd)"
out="${1:-build/web}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"

if ! command -v em++ >/dev/null; then
  echo "web check: em++ not found (install Debian's emscripten: tools/setup/deps.sh test)" >&2
  exit 1
fi
gtest_src=/usr/src/googletest/googletest
if [[ ! -f "$gtest_src/src/gtest-all.cc" ]]; then
  echo "web check: GoogleTest sources not found in $gtest_src (package libgtest-dev)" >&2
  exit 1
fi

# Emscripten builds its system headers and libraries on first use: keep them in the build
# tree (works as root and in a clean clone; Debian's own cache is frozen).
export EM_CACHE="$out/em-cache"
export EM_FROZEN_CACHE=""
export NODE_PATH=/usr/share/nodejs
# GLM is header-only: expose just its folder, not the host's /usr/include.
mkdir -p "$out/include"
ln -sfn /usr/include/glm "$out/include/glm"

export WEB_CXXFLAGS="-std=c++20 -O1 -Wall -Wextra -Werror -DGLM_ENABLE_EXPERIMENTAL -I$root -isystem $out/include
  -isystem $gtest_src/include -isystem $gtest_src"
jobs="$(nproc)"

# True when the object is missing or older than its source or any header it includes.
stale() {
  local obj="$1" dep="${1%.o}.d" f
  [[ -f "$obj" && -f "$dep" ]] || return 0
  for f in $(sed -e 's/\\$//' -e 's/^[^:]*://' "$dep"); do
    [[ "$f" -nt "$obj" ]] && return 0
  done
  return 1
}

# Compiles the sources into `dir` (in parallel) and sets `objs` to their objects.
objs=()
compile_all() {
  local dir="$1" src obj todo=()
  shift
  mkdir -p "$dir"
  objs=()
  for src in "$@"; do
    obj="$dir/$(echo "${src#"$root"/}" | tr '/' '_').o"
    objs+=("$obj")
    if stale "$obj"; then todo+=("$src" "$obj"); fi
  done
  if ((${#todo[@]})); then
    # shellcheck disable=SC2016
    printf '%s\0' "${todo[@]}" | xargs -0 -n 2 -P "$jobs" sh -c 'em++ $WEB_CXXFLAGS -MMD -c "$0" -o "$1"'
  fi
}

shopt -s nullglob
# The first compile also builds emscripten's system headers into the cache.
compile_all "$out/obj/gtest" "$gtest_src/src/gtest-all.cc" "$gtest_src/src/gtest_main.cc"
gtest_objs=("${objs[@]}")
compile_all "$out/obj/engine" "$root"/engine/core/*.cpp "$root"/engine/math/*.cpp "$root"/engine/tasks/*.cpp \
  "$root"/engine/tween/*.cpp "$root"/engine/physics/*.cpp
engine_objs=("${objs[@]}")

failed=0
for area in tasks tween physics; do
  tests=("$root"/tests/engine/$area/*_test.cpp)
  ((${#tests[@]})) || continue
  compile_all "$out/obj/test_$area" "${tests[@]}"
  program="$out/test_engine_$area.js"
  em++ -O1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1 -o "$program" "${objs[@]}" "${engine_objs[@]}" "${gtest_objs[@]}"
  echo "web check: test_engine_$area under node"
  if ! node --no-experimental-fetch "$program" --gtest_brief=1; then failed=1; fi
done
if ((failed)); then
  echo "web check: FAILED" >&2
  exit 1
fi
echo "web check: passed"
