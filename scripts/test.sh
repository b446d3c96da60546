#!/usr/bin/env bash
# Installs what is missing, builds everything (tests and benchmarks) and runs every test offscreen.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup-packages.sh"
cmake -S "$here" -B "$here/build/test" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$here/build/test" -j "$(nproc)"
cd "$here/build/test"
ctest --output-on-failure -j "$(nproc)"
