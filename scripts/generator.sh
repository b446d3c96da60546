#!/usr/bin/env bash
# Prints the CMake generator option for the build folder $1: Ninja for a new folder (it keeps both
# cores busy where make waits for each library's link), nothing for a folder already configured, so
# it keeps the generator it was made with.
#   cmake -S . -B build/test $(scripts/generator.sh build/test) ...
set -euo pipefail
if [ ! -f "$1/CMakeCache.txt" ] && command -v ninja >/dev/null; then
  echo "-GNinja"
fi
