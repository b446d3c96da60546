#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and UBSan, build/fuzz) and runs each one
# from the seed corpus in fuzz/corpus/<target>, two at a time, with a fixed seed. Fails on any finding;
# the input that caused it is kept in build/fuzz/findings/.
#   bash scripts/fuzz.sh              a fixed number of inputs per target (what scripts/test.sh runs):
#                                     the same inputs on every machine, however fast or loaded
#   bash scripts/fuzz.sh 600          ten minutes per target, by hand
#   bash scripts/fuzz.sh 600 line_builder number_reader
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-}
shift || true
targets=("$@")
# The longest run first, so that the others share out the remaining cores around it; on two cores
# this order ends the two queues closest together.
[ ${#targets[@]} -gt 0 ] || targets=(plan_reader number_reader date_text settings_reader line_builder)
build="$here/build/fuzz"

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# Line tables only: enough for the sanitizers' reports, and quicker to build. The test programs' own
# sources at -O0 (the product they call stays at -O2): with ASan the optimiser takes most of their
# compile time. Without line tables too (-g0), which takes a quarter off their compile: a report names
# a test's functions by their symbols, and the product's frames keep their files and lines. No
# benchmarks: they are run from the g++ build.
CC=clang CXX=clang++ cmake -S "$here" -B "$build" $("$here/scripts/generator.sh" "$build") \
  -DHALLBROOK_FUZZ=ON -DHALLBROOK_BENCHMARKS=OFF -DHALLBROOK_TEST_CXX_FLAGS="-O0 -g0" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
  "${launcher[@]}" -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer" \
  >/dev/null
CCACHE_BASEDIR="$here" cmake --build "$build" -j "$(($(nproc) + 1))" --target "${targets[@]/%/_fuzz}"

# About what each target runs in 30 seconds on a 2-core machine.
declare -A runs=([settings_reader]=300000 [number_reader]=900000 [date_text]=500000 [line_builder]=170000 [plan_reader]=1000000)

findings="$build/findings"
mkdir -p "$findings" "$build/work"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# run TARGET [RUNS]: one target's run; its exit status is left in work/TARGET.status.
run() {
  local target=$1 work="$build/work/$1" status=0
  rm -rf "$work" && mkdir -p "$work"  # new inputs go here, never into the seed corpus
  local options=(-seed=1 -print_final_stats=1 -artifact_prefix="$findings/$target-")
  if [ -n "$seconds" ]; then
    options+=(-max_total_time="$seconds")
  else
    options+=(-runs="$2")
  fi
  # Settings files are read up to 64 KiB: let the inputs grow past that.
  [ "$target" = settings_reader ] && options+=(-max_len=70000)
  "$build/fuzz/${target}_fuzz" "${options[@]}" "$work" "$here/fuzz/corpus/$target" >"$build/work/$target.log" 2>&1 ||
    status=$?
  echo "$status" >"$build/work/$target.status"
}
export -f run
export here build findings seconds

# One run a core; a core that is done takes the next target in the list.
for target in "${targets[@]}"; do
  rm -f "$build/work/$target.status"
  echo "$target ${runs[$target]}"
done | xargs -P "$(nproc)" -L 1 bash -c 'run "$@"' run

failed=0
for target in "${targets[@]}"; do
  [ "$(cat "$build/work/$target.status" 2>/dev/null)" = 0 ] || { echo "FINDING in $target"; failed=1; }
done

for target in "${targets[@]}"; do
  log="$build/work/$target.log"
  echo "$target: $(grep -a -E '^#[0-9]+.*DONE' "$log" | tail -1)"
  if grep -a -q -E 'ERROR|broken:|runtime error' "$log"; then
    grep -a -E -A3 'broken:|runtime error|ERROR' "$log" | head -20
  fi
done
if [ "$failed" -ne 0 ]; then
  echo "Findings kept in $findings:" && ls "$findings"
  exit 1
fi
