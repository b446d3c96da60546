#!/usr/bin/env bash
# Installs what is missing, builds everything (tests and benchmarks) and runs every test offscreen.
#   bash scripts/test.sh              the normal build
#   bash scripts/test.sh --sanitize   the same tests built with AddressSanitizer and UBSan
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
  cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" -j "$(nproc)"
cd "$build"
ctest --output-on-failure -j "$(nproc)"
