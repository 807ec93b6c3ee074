#!/usr/bin/env bash
# A long fuzzing run for maintainers: builds the libFuzzer targets of
# tests/fuzz/ with clang, AddressSanitizer and UBSan (in build-sanitize/,
# the directory ./test uses) and runs each one for SECONDS (default 3600),
# one after the other, on its seed corpus and what earlier runs found.
#   tools/fuzz.sh [SECONDS] [TARGET...]
# What the runs find is kept in build-sanitize/tests/fuzz/found/<target>/;
# an input that crashes a target is written to build-sanitize/tests/fuzz/
# (crash-*, leak-*, timeout-*) and the script stops with its exit code.
# Each run ends with libFuzzer's figures: executions, executions per
# second, coverage.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-3600}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(logger_file_fuzzer sample_time_fuzzer device_columns_fuzzer value_text_fuzzer
                                     settings_file_fuzzer xml_text_fuzzer statistics_fuzzer axis_scale_fuzzer chart_layout_fuzzer)
source tools/deps.sh
tervika_build build-sanitize -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DTERVIKA_SANITIZE=ON -DTERVIKA_FUZZ=ON -DTERVIKA_OFFICE=OFF -DTERVIKA_BENCH=OFF
fuzz=build-sanitize/tests/fuzz
for target in "${targets[@]}"; do
  mkdir -p "$fuzz/found/$target"
  echo "== $target: $seconds s"
  QT_QPA_PLATFORM=offscreen "$fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -dict=tests/fuzz/logger.dict -artifact_prefix="$fuzz/" \
    "$fuzz/found/$target" "tests/fuzz/corpus/$target" 2>&1 | grep -E '^(#[0-9]+ +DONE|stat::|==|SUMMARY|INFO: Seed)' || true
  status=${PIPESTATUS[0]}
  [ "$status" -eq 0 ] || { echo "$target failed: see $fuzz/ for the input"; exit "$status"; }
done
