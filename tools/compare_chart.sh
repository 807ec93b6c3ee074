#!/bin/sh
# Compares the program's PDF copy of a workbook's chart with the PDF that
# LibreOffice prints from the same workbook: axis labels and ranges, legend
# order, series colours and drawing order (tools/compare_chart.py says how).
#   compare_chart.sh WORKBOOK.xlsx OUR.pdf [WORK_DIRECTORY]
# LibreOffice's PDF (the chart sheet's page) is written into WORK_DIRECTORY
# (a temporary directory when not given). COMPARE_CHART_PROFILE names a
# LibreOffice profile directory to use (and keep) across runs.
# Exit status: 0 the same, 1 different, 2 could not compare.
set -eu
if [ $# -lt 2 ] || [ $# -gt 3 ]; then
  echo "usage: $0 WORKBOOK.xlsx OUR.pdf [WORK_DIRECTORY]" >&2
  exit 2
fi
workbook=$1 ours=$2
for tool in soffice pdftotext pdftoppm python3; do
  command -v "$tool" >/dev/null || { echo "$0: $tool is missing (apt-get install libreoffice-calc poppler-utils python3)" >&2; exit 2; }
done
[ -f "$workbook" ] || { echo "$0: no workbook $workbook" >&2; exit 2; }
[ -f "$ours" ] || { echo "$0: no PDF $ours" >&2; exit 2; }
made=
if [ $# -eq 3 ]; then work=$3; mkdir -p "$work"; else work=$(mktemp -d); made=$work; fi
profile=${COMPARE_CHART_PROFILE:-$work/profile}
trap '[ -z "$made" ] || rm -rf "$made"' EXIT

# The first page: the chart sheet.
soffice "-env:UserInstallation=file://$(realpath -m "$profile")" --headless --norestore \
  --convert-to 'pdf:calc_pdf_Export:{"PageRange":{"type":"string","value":"1"}}' \
  --outdir "$work" "$workbook" >"$work/soffice.log" 2>&1 || true
theirs=$work/$(basename "${workbook%.*}").pdf
[ -f "$theirs" ] || { echo "$0: LibreOffice did not convert $workbook:" >&2; cat "$work/soffice.log" >&2; exit 2; }
exec python3 "$(dirname "$0")/compare_chart.py" "$workbook" "$ours" "$theirs"
