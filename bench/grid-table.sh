#!/bin/sh
# The grid view table of docs/grid.md in one command: a Release build of the bench, the
# 30-second demo grid beside it (1.9 GB, written once), then the bench.
#   bench/grid-table.sh            BUILD=<dir> (default build-rel), RUNS=<n> (default 7),
#                                  PIN=<cpus> to pin the bench with taskset (e.g. PIN=6,7)
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build-rel}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTORVA_SANITIZE=OFF -DTORVA_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j4 --target bench_GridDraw make-demo-atlas >/dev/null
"$build/bin/make-demo-atlas" --spacing 30s "$build/bin" >/dev/null
cd "$build/bin"
${PIN:+taskset -c "$PIN"} ./bench_GridDraw Grid/TORVA_08_30s.nc "${RUNS:-7}"
