#!/bin/sh
# The printed report of 8 devices with 30 years of daily samples (about 3000
# pages) is written within 400 MB of address space: it is drawn page by
# page, one journal table at a time, where a report composed whole in memory
# needs over 500 MB for it.
#   report_memory_test.sh BUILD_DIR
set -eu
build_dir=$1
genlog=$build_dir/tools/tervika-genlog
export_command=$build_dir/src/cli/tervika-export
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

files=""
for i in 1 2 3 4 5 6 7 8; do
  "$genlog" --interval 24h --count 10958 --start "01/01/1996 12:00:00" --seed "$i" --label "Склад $i" \
    -o "$work/d$i.txt"
  files="$files $work/d$i.txt"
done
mkdir "$work/out"
# Two malloc arenas, so that the limit measures what the export allocates
# rather than how many threads reserved an arena.
status=0
(
  export MALLOC_ARENA_MAX=2
  ulimit -v 400000
  # shellcheck disable=SC2086
  exec "$export_command" -o "$work/out" --report $files
) >"$work/export.out" 2>"$work/export.log" || status=$?
if [ "$status" -ne 0 ]; then
  echo "the export failed within 400 MB (exit $status):"
  tail -5 "$work/export.log"
  exit 1
fi
report=$(ls "$work"/out/*-отчёт.pdf)
pages=$(pdfinfo "$report" | sed -n 's/^Pages: *//p')
echo "report of $pages pages"
[ "$pages" -gt 2500 ] || { echo "expected the whole journal, over 2500 pages"; exit 1; }
