#!/usr/bin/env bash
# Builds the file readers' fuzz targets with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) in their own build folder and runs each for a bounded
# time (FUZZ_SECONDS, default 10 per target; random seed FUZZ_SEED, default 1) on a
# generated seed corpus. Skips when clang or its fuzzer runtime is missing.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
seconds="${FUZZ_SECONDS:-10}"
# A fixed seed keeps the test command repeatable; FUZZ_SEED=0 lets libFuzzer choose.
seed="${FUZZ_SEED:-1}"
targets=(vector_tile settings user_data feature_file sheet_file carter survey depth_codes grid_file)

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

launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$root/fuzz" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
  -DCMAKE_BUILD_TYPE=Debug "${launcher[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null

seeds="$build/seeds"
rm -rf "$seeds"
mkdir -p "$seeds"
"$build/make_fuzz_seeds" "$seeds"

# The targets run side by side, as many at a time as the machine has cores, each for
# its full time.
jobs="$(nproc)"
run_target() {
  local target="$1" corpus="$build/corpus/$1"
  mkdir -p "$corpus" "$seeds/$target"
  if QT_QPA_PLATFORM=offscreen "$build/fuzz_$target" -max_total_time="$seconds" -seed="$seed" -max_len=65536 \
      -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$build/$target-" \
      "$corpus" "$seeds/$target" 2>"$build/$target.log"; then
    echo ok >"$build/$target.result"
  else
    echo failed >"$build/$target.result"
  fi
}
echo "fuzz: running ${#targets[@]} targets for ${seconds} s each, $jobs at a time"
for target in "${targets[@]}"; do
  rm -f "$build/$target.result"
  while (($(jobs -rp | wc -l) >= jobs)); do wait -n || true; done
  run_target "$target" &
done
wait

failed=0
for target in "${targets[@]}"; do
  if [ "$(cat "$build/$target.result" 2>/dev/null)" != ok ]; then
    tail -n 60 "$build/$target.log"
    echo "fuzz: $target failed; the crashing input is in $build ($target-crash-*)"
    failed=1
    continue
  fi
  echo "fuzz: $target: $(grep -E "^stat::number_of_executed_units" "$build/$target.log" | tail -n 1)"
done
[ "$failed" -eq 0 ] && echo "fuzz: no crash"
exit "$failed"
