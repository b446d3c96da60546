#!/usr/bin/env bash
# Installs what is missing, builds Hallbrook (Release) and starts it.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup-packages.sh"
cmake -S "$here" -B "$here/build/release" $("$here/scripts/generator.sh" "$here/build/release") -DCMAKE_BUILD_TYPE=Release
cmake --build "$here/build/release" --target hallbrook -j "$(nproc)"
exec "$here/build/release/program/hallbrook"
