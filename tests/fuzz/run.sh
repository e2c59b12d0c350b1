#!/usr/bin/env bash
# Builds the fuzz targets (the "fuzz" preset) and runs them side by side, each on a seed corpus
# of the game's own files plus tests/fuzz/seeds/<target>/.
# Usage: tests/fuzz/run.sh [SECONDS] [TARGET...]   (default: 20 s, every target)
# A crash stops nothing else; the script then names it, its input and its log, and fails.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds="${1:-20}"
shift || true
targets=("$@")
if (( ${#targets[@]} == 0 )); then
  targets=(level_file remote_config prefs level_description play_script wav font)
fi

out=build/fuzz/run
mkdir -p "$out"
# The build says nothing unless it fails.
if ! { cmake --preset fuzz && cmake --build --preset fuzz -j 8; } >"$out/build.log" 2>&1; then
  cat "$out/build.log" >&2
  exit 1
fi

# Seeds: the shipped files each target reads, and the hand-made ones.
seed() {
  local target="$1"
  shift
  local dir="$out/seeds/$target"
  rm -rf "$dir"
  mkdir -p "$dir"
  if [[ -d "tests/fuzz/seeds/$target" ]]; then
    find "tests/fuzz/seeds/$target" -type f ! -name '*.py' -exec cp {} "$dir/" \;
  fi
  for f in "$@"; do
    if [[ -f "$f" ]]; then cp "$f" "$dir/"; fi
  done
}
seed level_file content/levels/*.json
seed remote_config
seed prefs
seed level_description
seed play_script tests/app/win_level_01.txt
seed wav content/sounds/*.wav
seed font

pids=()
for t in "${targets[@]}"; do
  mkdir -p "$out/corpus/$t" "$out/crashes/$t"
  build/fuzz/tests/fuzz/"${t}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$out/crashes/$t/" "$out/corpus/$t" "$out/seeds/$t" \
    >"$out/$t.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  t="${targets[$i]}"
  if wait "${pids[$i]}"; then
    runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$out/$t.log" | grep -o '[0-9]*$' || echo '?')"
    echo "fuzz $t: $runs runs in ${seconds} s, no fault"
  else
    failed=1
    echo "fuzz $t: FAULT (log: $out/$t.log, input: $(ls -t "$out/crashes/$t" | head -1))" >&2
    grep -m1 -A12 'ERROR\|==ERROR\|runtime error\|deadly signal' "$out/$t.log" >&2 || tail -20 "$out/$t.log" >&2
  fi
done
exit "$failed"
