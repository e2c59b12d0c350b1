#!/usr/bin/env bash
# The browser build's checks (run by ./test.sh):
#  1. the engine parts shared with the browser (core, math, routines, tweens, physics) and
#     their unit tests compiled with em++ and run under node;
#  2. the whole game and the runner built by the `web` preset;
#  3. the shipped levels played by their plans in the runner under node, closing with the same
#     lines as the native runner;
#  4. the page played in Chromium by Playwright (tools/web/browser_test.mjs).
# Usage: tools/web/check.sh [NATIVE_BUILD_DIR]   (default build/debug: its runner and solver)
set -euo pipefail
cd "$(dirname "$0")/../.."
root="$(pwd)"
native="${1:-build/debug}"
web="$root/build/web"
jobs="$(nproc)"

for tool in em++ node npm; do
  if ! command -v "$tool" >/dev/null; then
    echo "web check: $tool not found (tools/setup/deps.sh test installs it)" >&2
    exit 1
  fi
done
gtest_src=/usr/src/googletest/googletest
if [[ ! -f "$gtest_src/src/gtest-all.cc" ]]; then
  echo "web check: GoogleTest sources not found in $gtest_src (package libgtest-dev)" >&2
  exit 1
fi
export NODE_PATH=/usr/share/nodejs
failed=0

# --- 1. engine unit tests under node -------------------------------------------------------
unit="$web/unit"
mkdir -p "$unit/include"
# GLM is header-only: expose just its folder, not the host's /usr/include.
ln -sfn /usr/include/glm "$unit/include/glm"
export WEB_CXXFLAGS="-std=c++20 -O1 -Wall -Wextra -Werror -DGLM_ENABLE_EXPERIMENTAL -I$root -isystem $unit/include
  -isystem $gtest_src/include -isystem $gtest_src"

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
compile_all "$unit/obj/gtest" "$gtest_src/src/gtest-all.cc" "$gtest_src/src/gtest_main.cc"
gtest_objs=("${objs[@]}")
compile_all "$unit/obj/engine" "$root"/engine/core/*.cpp "$root"/engine/math/*.cpp "$root"/engine/tasks/*.cpp \
  "$root"/engine/tween/*.cpp "$root"/engine/physics/*.cpp
engine_objs=("${objs[@]}")
for area in tasks tween physics; do
  tests=("$root"/tests/engine/$area/*_test.cpp)
  ((${#tests[@]})) || continue
  compile_all "$unit/obj/test_$area" "${tests[@]}"
  program="$unit/test_engine_$area.js"
  relink=1
  if [[ -f "$program" ]]; then
    relink=0
    for o in "${objs[@]}" "${engine_objs[@]}" "${gtest_objs[@]}"; do
      if [[ "$o" -nt "$program" ]]; then relink=1; fi
    done
  fi
  if ((relink)); then
    em++ -O1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1 -o "$program" "${objs[@]}" "${engine_objs[@]}" "${gtest_objs[@]}"
  fi
  echo "web check: test_engine_$area under node"
  if ! node --no-experimental-fetch "$program" --gtest_brief=1; then failed=1; fi
done

# --- 2. the game and the runner, built by the web preset -----------------------------------
cmake --preset web >/dev/null
cmake --build "$web" -j "$jobs"

# --- 3. the shipped levels' plans: the runner under node closes as the native one ----------
solver="$native/tools/solver/lumbrook-solve"
runner="$native/app/lumbrook-run"
if [[ ! -x "$solver" || ! -x "$runner" ]]; then
  echo "web check: $solver and $runner are needed (build $native first)" >&2
  exit 1
fi
plans="$web/plans"
mkdir -p "$plans"
levels=("$root"/content/levels/level_*.json)
for level in "${levels[@]}"; do
  plan="$plans/$(basename "${level%.json}").play"
  # Plans are kept while their level and the solver stay as they were.
  if [[ ! -s "$plan" || "$level" -nt "$plan" || "$solver" -nt "$plan" ]]; then
    "$solver" "$level" >"$plan.tmp" && mv "$plan.tmp" "$plan"
  fi
done
export runner plans web
# Each closing line is kept while its level, its plan and its runner stay as they were; every
# run starts from an empty data folder.
# shellcheck disable=SC2016
printf '%s\0' "${levels[@]}" | xargs -0 -n 1 -P "$jobs" bash -c '
  name=$(basename "${0%.json}")
  play() {  # KIND BINARY COMMAND...
    local kind=$1 binary=$2 out="$plans/$name.$1.out"
    shift 2
    if [[ -s "$out" && ! "$0" -nt "$out" && ! "$plans/$name.play" -nt "$out" && ! "$binary" -nt "$out" ]]; then
      return
    fi
    rm -rf "${plans:?}/$name.$kind"
    "$@" --level-file "$0" --script "$plans/$name.play" --data-dir "$plans/$name.$kind" | tail -n 1 >"$out.tmp"
    mv "$out.tmp" "$out"
  }
  play native "$runner" "$runner"
  play node "$web/app/lumbrook-run.wasm" node --no-experimental-fetch "$web/app/lumbrook-run.js"'
same=0
for level in "${levels[@]}"; do
  name="$(basename "${level%.json}")"
  if cmp -s "$plans/$name.native.out" "$plans/$name.node.out" && grep -q '"result":"won"' "$plans/$name.node.out"; then
    same=$((same + 1))
  else
    failed=1
    echo "web check: $name under node closes differently from the native runner:" >&2
    echo "  native: $(cat "$plans/$name.native.out")" >&2
    echo "  node:   $(cat "$plans/$name.node.out")" >&2
  fi
done
echo "web check: $same of ${#levels[@]} shipped levels won under node with the native runner's closing line"

# A damaged level file is reported, not an abort: exceptions work in the browser build.
printf '{"grid": [1, 2' >"$plans/damaged.json"
set +e
damaged="$(node --no-experimental-fetch "$web/app/lumbrook-run.js" --level-file "$plans/damaged.json" 2>&1)"
status=$?
set -e
if [[ $status -ne 2 || "$damaged" != *"not valid JSON"* ]]; then
  failed=1
  echo "web check: a damaged level file under node gave status $status: $damaged" >&2
else
  echo "web check: a damaged level file under node is reported (status 2)"
fi

# --- 4. the page in Chromium ---------------------------------------------------------------
npm_dir="$web/npm"
mkdir -p "$npm_dir"
if ! cmp -s tools/web/package-lock.json "$npm_dir/package-lock.json" || [[ ! -d "$npm_dir/node_modules" ]]; then
  cp tools/web/package.json tools/web/package-lock.json "$npm_dir/"
  (cd "$npm_dir" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
fi
if ! node tools/web/browser_test.mjs "$web/site" "$npm_dir" "$web/browser" tests/app/window/reference/level_1.png; then
  failed=1
fi

if ((failed)); then
  echo "web check: FAILED" >&2
  exit 1
fi
echo "web check: passed"
