#!/bin/sh
# The program's PDF copy and LibreOffice's print of the same workbook show
# the same chart (tools/compare_chart.sh) for a freezer, a range starting
# at midnight and a curve with markers in a colour of their own.
#   compare_chart_test.sh SOURCE_DIR BUILD_DIR
set -eu
source_dir=$1 build_dir=$2
genlog=$build_dir/tools/tervika-genlog
export_command=$build_dir/src/cli/tervika-export
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export COMPARE_CHART_PROFILE="$work/profile"

"$genlog" --no-channel2 --start "01/12/2026 08:00:00" --interval 30m --count 150 -o "$work/freezer.txt"
"$genlog" --kind temperature --start "01/12/2026 00:00:00" --interval 30m --count 150 --seed 2 -o "$work/midnight.txt"
"$genlog" --start "01/12/2026 08:00:00" --interval 10m --count 150 --seed 3 -o "$work/markers.txt"

failed=0
compare() {
  name=$1; shift
  mkdir -p "$work/$name"
  "$export_command" -o "$work/$name" --pdf "$@" >/dev/null 2>"$work/$name/export.log" || {
    echo "$name: the export failed:"; cat "$work/$name/export.log"; failed=1; return; }
  echo "== $name"
  "$source_dir/tools/compare_chart.sh" "$work/$name"/Tervika-*.xlsx "$work/$name"/Tervika-*.pdf "$work/$name/compare" || failed=1
}
compare freezer "$work/freezer.txt" --device 1:b=-36
compare midnight "$work/midnight.txt"
compare markers "$work/markers.txt" --device 1:marker1=4,7,#FF0000,#FFFFFF --device 1:marker2=8,5,#0000FF,#FFFF00
exit $failed
