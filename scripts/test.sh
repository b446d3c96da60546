#!/usr/bin/env bash
# Installs what is missing, builds everything (tests and benchmarks) and runs every test offscreen.
#   bash scripts/test.sh              the normal build
#   bash scripts/test.sh --sanitize   the same tests built with AddressSanitizer and UBSan
# The normal run then builds the reliability evidence with clang (build/fuzz, ASan and UBSan): every
# fuzz target over a fixed number of inputs, and the leak run (LeakSanitizer on) with the kill and
# extremes tests.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup-packages.sh"
if [ "${1:-}" = "--sanitize" ]; then
  build="$here/build/sanitize"
  cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
  # Qt's own allocations outlive the test programs; leaks are not what this run looks for.
  export ASAN_OPTIONS=detect_leaks=0
else
  build="$here/build/test"
  # Line tables are enough for a failing test's backtrace, and take a quarter less time to compile.
  cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
fi
cmake --build "$build" -j "$(nproc)"
cd "$build"
ctest --output-on-failure -j "$(nproc)"

if [ "${1:-}" != "--sanitize" ]; then
  bash "$here/scripts/fuzz.sh"
  fuzz="$here/build/fuzz"
  CCACHE_BASEDIR="$here" cmake --build "$fuzz" -j "$(nproc)" \
    --target reliability_screen_rounds_test reliability_kill_during_save_test engine_extremes_test
  export QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 LC_ALL=C.UTF-8 QTEST_FUNCTION_TIMEOUT=1800000
  export ASAN_OPTIONS=detect_leaks=1
  export LSAN_OPTIONS="suppressions=$here/tests/reliability/lsan.supp:print_suppressions=1"
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  HALLBROOK_ROUNDS=100 "$fuzz/tests/reliability/reliability_screen_rounds_test" -silent
  "$fuzz/tests/reliability/reliability_kill_during_save_test"
  "$fuzz/tests/engine/engine_extremes_test"
fi
