#!/usr/bin/env bash
# Builds the vector-tile reader's fuzz target with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) in its own build folder and runs it for a bounded time
# (FUZZ_SECONDS, default 60) on a seed corpus of generated tiles. Skips when clang or
# its fuzzer runtime is missing.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
seconds="${FUZZ_SECONDS:-60}"

if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang++ not found; fuzzing skipped"
  exit 0
fi
probe="$(mktemp -d)"
trap 'rm -rf "$probe"' EXIT
printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' >"$probe/p.cpp"
if ! clang++ -fsanitize=fuzzer,address,undefined "$probe/p.cpp" -o "$probe/p" >/dev/null 2>&1; then
  echo "fuzz: clang cannot build libFuzzer targets here (libclang-rt missing?); fuzzing skipped"
  exit 0
fi

cmake -S "$root/fuzz" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build" -j3 >/dev/null

seeds="$build/seeds"
corpus="$build/corpus"
rm -rf "$seeds"
mkdir -p "$seeds" "$corpus"
"$build/make_fuzz_seeds" "$seeds"

echo "fuzz: running the tile reader for ${seconds} s"
QT_QPA_PLATFORM=offscreen "$build/fuzz_vector_tile" -max_total_time="$seconds" -max_len=65536 \
  -timeout=20 -print_final_stats=1 -artifact_prefix="$build/" "$corpus" "$seeds" 2>"$build/fuzz.log" || {
  tail -n 60 "$build/fuzz.log"
  echo "fuzz: the tile reader failed; the crashing input is in $build (crash-*)"
  exit 1
}
grep -E "^(#[0-9]+.*DONE|Done|stat::number_of_executed_units)" "$build/fuzz.log" | tail -n 2 || true
echo "fuzz: no crash"
