#!/usr/bin/env bash
# Installs what is missing, builds everything (tests and benchmarks) and runs every test offscreen:
# first with g++ (build/test), then from one clang build with AddressSanitizer and UBSan (build/fuzz)
# that serves every check needing instrumentation: the fuzz targets over a fixed number of inputs,
# the same tests again (failing on the first undefined behaviour), and the leak run (LeakSanitizer
# on) with the screen rounds, the kill and the extremes tests.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup-packages.sh"
build="$here/build/test"
# One compile more than there are cores: a core is not left waiting while a job starts or writes.
jobs=$(($(nproc) + 1))
# Line tables are enough for a failing test's backtrace, and take a quarter less time to compile.
# The tests' own sources at -O0 take two fifths less again; the product they test stays at -O2.
cmake -S "$here" -B "$build" $("$here/scripts/generator.sh" "$build") -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DHALLBROOK_TEST_CXX_FLAGS=-O0
cmake --build "$build" -j "$jobs"
# The g++ build's tests run beside the sanitizer build's configuration, its first libraries and the
# fuzz runs, which leave a core idle at times; their report follows the fuzz runs'.
gxx_log="$build/ctest.log"
(cd "$build" && ctest --output-on-failure -j "$(nproc)") >"$gxx_log" 2>&1 &
gxx_tests=$!
trap 'kill "$gxx_tests" 2>/dev/null || true' EXIT

# Configures build/fuzz, builds the fuzz targets and runs them.
bash "$here/scripts/fuzz.sh"
gxx_status=0
wait "$gxx_tests" || gxx_status=$?
trap - EXIT
cat "$gxx_log"
[ "$gxx_status" -eq 0 ] || exit "$gxx_status"
fuzz="$here/build/fuzz"
CCACHE_BASEDIR="$here" cmake --build "$fuzz" -j "$jobs"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# The leak run: LeakSanitizer on, Qt's own leaks suppressed, the configuration folder the tests'
# (as under ctest). The hundred screen rounds run on one core from the start of the tests below.
leak=(env QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 LC_ALL=C.UTF-8 QTEST_FUNCTION_TIMEOUT=1800000 ASAN_OPTIONS=detect_leaks=1
      LSAN_OPTIONS="suppressions=$here/tests/reliability/lsan.supp:print_suppressions=1"
      XDG_CONFIG_HOME="$fuzz/tests/configuration")
rounds_log="$fuzz/screen_rounds.log"
"${leak[@]}" HALLBROOK_ROUNDS=100 "$fuzz/tests/reliability/reliability_tests" screen_rounds_test -silent >"$rounds_log" 2>&1 &
rounds=$!
trap 'kill "$rounds" 2>/dev/null || true' EXIT

# Qt's own allocations outlive the test programs; leaks are what the leak run looks for. The three
# tests the leak run holds (the screen rounds, the kill and the extremes) run there alone: the same
# tests under the same sanitizers, with LeakSanitizer on.
(cd "$fuzz" && ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j "$(nproc)" \
  -E '^(reliability_screen_rounds_test|reliability_kill_during_save_test|engine_extremes_test)$')
"${leak[@]}" "$fuzz/tests/reliability/reliability_tests" kill_during_save_test
"${leak[@]}" "$fuzz/tests/engine/engine_tests" extremes_test
status=0
wait "$rounds" || status=$?
trap - EXIT
cat "$rounds_log"
exit "$status"
