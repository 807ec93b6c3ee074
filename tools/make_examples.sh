#!/usr/bin/env bash
# Writes the sample logger files of examples/ with tervika-genlog.
# Usage: tools/make_examples.sh [BUILD_DIR]   (default build)
set -euo pipefail
cd "$(dirname "$0")/.."
gen="${1:-build}/tools/tervika-genlog"
mkdir -p examples
"$gen" -o examples/humidity.txt --kind humidity --label "Склад 3, стеллаж 2" \
  --start "01/12/2026 08:00:00" --interval 10m --count 300 --seed 1
"$gen" -o examples/events.txt --kind event --label "Дверь холодильной камеры" \
  --start "02/12/2026 00:00:00" --interval 5m --count 288 --seed 2
"$gen" -o examples/one-channel.txt --kind one-channel --label "Морозильная камера №1" \
  --short-label-lines 2 --start "01/12/2026 12:00:00" --interval 1m --count 240 --seed 3
"$gen" -o examples/two-temperatures.txt --kind temperature --label "Холодильник, верх и низ" \
  --start "01/12/2026 06:00:00" --interval 15m --count 200 --seed 4
"$gen" -o examples/humidity-absent.txt --kind humidity --no-channel2 --alt-header --no-limits \
  --label "Коридор, датчик влажности снят" --start "03/12/2026 00:00:00" --interval 30m --count 150 --seed 5
"$gen" -o examples/humidity-only.txt --kind humidity --no-channel1 --label "Теплица, датчик влажности" \
  --start "04/12/2026 06:00:00" --interval 20m --count 180 --seed 6
