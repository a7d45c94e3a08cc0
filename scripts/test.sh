#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
build="$root/build-test"
# Line tables only (-g1): the sanitizers' reports keep their file and line numbers, and
# the build is smaller and quicker than with full debug information.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1 \
  -DTORVA_SANITIZE=ON -DTORVA_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
# The fuzz run first, so the test runner's summary closes the output.
if [ -x "$root/scripts/fuzz.sh" ]; then
  bash "$root/scripts/fuzz.sh"
fi
# Each test process has a time limit of its own (tests/CMakeLists.txt).
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
