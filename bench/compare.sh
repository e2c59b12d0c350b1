#!/usr/bin/env bash
# Runs the performance benchmarks on an older commit and on the working tree, side by side in
# one run, and prints a table. Both are built as release; a base older than the benchmarks gets
# today's bench/ folder and the files of the game's --quit-after-level-frame.
# Usage: bench/compare.sh BASE_COMMIT   (under xvfb-run when there is no display)
set -euo pipefail
cd "$(dirname "$0")/.."
base="${1:?usage: bench/compare.sh BASE_COMMIT}"
root="$PWD"
old="$root/build/bench-base/$(git rev-parse --short "$base")"
jobs="${JOBS:-8}"

if [[ ! -f "$old/src/CMakeLists.txt" ]]; then
  mkdir -p "$old/src"
  git archive "$base" | tar -x -C "$old/src"
fi
# A base from before the start-up and frame benchmarks gets today's bench/ folder; a later one
# keeps its own, which builds against its sources.
if ! git cat-file -e "$base:bench/start_bench.cpp" 2>/dev/null; then
  rm -rf "$old/src/bench"
  cp -r bench "$old/src/bench"
fi
# A base from before --quit-after-level-frame gets today's files for it.
if ! grep -q -- --quit-after-level-frame "$old/src/app/desktop_main.cpp"; then
  for f in app/desktop_main.cpp engine/platform/host.h engine/platform/run_loop.cpp; do
    cp "$f" "$old/src/$f"
  done
fi
cmake -S "$old/src" -B "$old/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --preset release >/dev/null
targets=(lumbrook lumbrook-run start_bench render_bench frame_cpu_bench)
cmake --build "$old/build" -j "$jobs" --target "${targets[@]}" >/dev/null
cmake --build build/release -j "$jobs" --target "${targets[@]}" >/dev/null

out="$root/build/bench-compare"
mkdir -p "$out"
filter='ColdStart|HeadlessRunnerStart|HeadlessPeakRss|RenderLevel30WithUi|Level30Played|LargestLevelIdle'
# Each program before, then after, so a change of the machine's load touches both alike.
for b in start_bench render_bench frame_cpu_bench; do
  for side in before after; do
    dir="$old/build"
    [[ "$side" == after ]] && dir="$root/build/release"
    LUMBROOK_GAME_BINARY="$dir/app/lumbrook" LUMBROOK_RUN_BINARY="$dir/app/lumbrook-run" \
      "$dir/bench/$b" --benchmark_filter="$filter" --benchmark_format=json >"$out/$side-$b.json" 2>/dev/null
  done
done
python3 - "$out" <<'PY'
import json, sys, os
out = sys.argv[1]
def rows(side):
    r = {}
    for b in ("start_bench", "render_bench", "frame_cpu_bench"):
        with open(os.path.join(out, f"{side}-{b}.json")) as f:
            for x in json.load(f)["benchmarks"]:
                if x.get("aggregate_name") not in (None, "median"):
                    continue
                # The same benchmark by one name, however its timing is set.
                name = x["run_name"].replace("/real_time", "")
                vals = {"time_" + x["time_unit"]: x["real_time"]}
                for k, v in x.items():
                    if k.endswith(("_us", "_ms", "_mb", "_kb", "calls", "programs", "binds", "states", "uiQuads")):
                        vals[k] = v
                if x.get("error_occurred"):
                    vals = {"error": x.get("error_message", "?")}
                r[name] = vals
    return r
before, after = rows("before"), rows("after")
print(f"{'benchmark':32} {'figure':22} {'before':>12} {'after':>12}")
for name in before:
    for k in list(before[name]) + [k for k in after.get(name, {}) if k not in before[name]]:
        v = before[name].get(k, "-")
        a = after.get(name, {}).get(k, "-")
        fmt = lambda x: f"{x:12.3f}" if isinstance(x, float) else f"{x!s:>12}"
        print(f"{name:32} {k:22} {fmt(v)} {fmt(a)}")
PY
