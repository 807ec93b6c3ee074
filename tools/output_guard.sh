#!/usr/bin/env bash
# Before/after guard for changes that must not change what the user sees.
#
#   tools/output_guard.sh capture BUILD_DIR OUT_DIR   # everything the program makes, into OUT_DIR
#   tools/output_guard.sh compare OLD_DIR NEW_DIR      # exit 0 when both captures are the same
#
# A capture holds, for a set of exports (the examples and generated fleets with every option,
# relative mode, fixed axes, per-device settings): every part of each workbook (the time in
# docProps/core.xml blanked), every page of the PDF copy and the report rendered to PNG at
# 100 dpi, the --png picture; the screenshots of the main window and every dialog under a
# virtual screen; and the settings file the window writes back. The clock is fixed with
# faketime, so the export's time stamps and file names repeat. Capture the old build first
# (e.g. a `git worktree` of the commit before the change), then the new one, then compare.
set -euo pipefail

usage() {
  echo "usage: $0 capture BUILD_DIR OUT_DIR | compare OLD_DIR NEW_DIR" >&2
  exit 2
}
[ $# -eq 3 ] || usage
source_dir=$(cd "$(dirname "$0")/.." && pwd)

need() {
  for tool in "$@"; do
    command -v "$tool" >/dev/null || {
      echo "$0: $tool is missing (apt-get install faketime poppler-utils unzip xvfb xauth)" >&2
      exit 2
    }
  done
}

# The fixed moment every export of a capture starts at.
readonly kClock='@2026-12-10 09:30:00'

export_case() {
  local build=$1 out=$2 name=$3
  shift 3
  local dir=$out/exports/$name
  mkdir -p "$dir/files"
  (cd "$dir" && TZ=UTC LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen faketime -f "$kClock" \
    "$build/src/cli/tervika-export" -o "$dir/files" "$@" >"$dir/stdout.txt" 2>"$dir/stderr.txt") ||
    echo "exit $?" >>"$dir/stderr.txt"
  sed -i "s|$dir|OUT|g; s|$source_dir|SRC|g" "$dir/stdout.txt" "$dir/stderr.txt"
  local f
  for f in "$dir"/files/*; do
    case $f in
      *.xlsx)
        mkdir -p "$dir/parts"
        unzip -q -o "$f" -d "$dir/parts/$(basename "$f" .xlsx)"
        sed -i -E 's|<dcterms:(created\|modified)([^>]*)>[^<]*<|<dcterms:\1\2>TIME<|g' \
          "$dir/parts/$(basename "$f" .xlsx)/docProps/core.xml"
        ;;
      *.pdf) pdftoppm -r 100 -png "$f" "$dir/pages-$(basename "$f" .pdf)" ;;
    esac
  done
  rm -f "$dir"/files/*.xlsx "$dir"/files/*.pdf
}

capture() {
  local build out
  build=$(cd "$1" && pwd)
  out=$2
  need faketime pdftoppm unzip xvfb-run unshare python3
  rm -rf "$out"
  mkdir -p "$out"
  out=$(cd "$out" && pwd)
  case $out in /tmp/*) echo "$0: OUT_DIR must not be under /tmp (the window runs with a /tmp of its own)" >&2; exit 2 ;; esac
  local gen=$build/tools/tervika-genlog
  local fleet=$out/fleet kinds=(humidity temperature event one-channel)
  mkdir -p "$fleet"
  local i
  for i in $(seq 1 30); do
    "$gen" -o "$fleet/device-$(printf %02d "$i").txt" --kind "${kinds[$((i % 4))]}" \
      --label "Логгер $i" --start "0$((i % 3 + 1))/12/2026 0$((i % 7)):00:00" --interval 10m \
      --count $((200 + 37 * i)) --seed "$i" >/dev/null
  done
  "$gen" -o "$fleet/freezer.txt" --kind one-channel --label "Морозильник минус 25" \
    --start "01/12/2026 00:00:00" --interval 5m --count 600 --seed 99 >/dev/null
  local all=(--pdf --stats --limits --journal --report)
  export_case "$build" "$out" examples-all "${all[@]}" --png chart.png --title "Все примеры" \
    "$source_dir"/examples/*.txt
  export_case "$build" "$out" examples-relative --relative --pdf --axis-name "Отн. влажность" \
    --graph ch1-min=-10 --graph ch1-max=40 --graph ch1-step=5 --graph time-step=6h \
    --graph vertical-grid=on --device 1:name1=Верх --device 1:color1=#ff0000 \
    --device 2:marker1=3,9,#0000ff,#ffff00 --device 3:a=1.5 --device 3:b=-2 --device 4:smooth=0.5 \
    --device 5:selected=off --from "01.12.2026 12:00:00" --to "03.12.2026 12:00:00" \
    "$source_dir"/examples/*.txt
  export_case "$build" "$out" freezer "${all[@]}" --png freezer.png "$fleet/freezer.txt"
  export_case "$build" "$out" fleet-30 "${all[@]}" --png fleet.png --title "30 логгеров" "$fleet"/device-*.txt
  export_case "$build" "$out" fleet-relative --relative --stats --journal "$fleet"/device-0*.txt

  # The window: restored from a settings file that lists the examples, every dialog shot. The
  # standard file dialogs open in /tmp, so the window runs with an empty /tmp of its own (a
  # private mount namespace), and everything it lists lives at fixed paths.
  local program=/var/tmp/tervika-guard/program save=/var/tmp/tervika-guard/save
  rm -rf /var/tmp/tervika-guard
  mkdir -p "$program" "$save" /var/tmp/tervika-guard/runtime "$out/screens"
  chmod 700 /var/tmp/tervika-guard/runtime
  {
    echo "#Файл настроек программы Tervika#"
    echo "Директория сохранения=$save/"
    echo "Директория запуска=$source_dir/examples/"
    for f in "$source_dir"/examples/*.txt; do echo "Исходный файл=$f"; done
    echo "Пределы и статистика=1"
  } >"$program/Tervika.ini"
  local shooter=$build/tests/app/window_screenshot
  (cd "$program" && TZ=UTC LC_ALL=C.UTF-8 TMPDIR=/var/tmp/tervika-guard XDG_RUNTIME_DIR=/var/tmp/tervika-guard/runtime \
    unshare -m sh -c 'mount -t tmpfs none /tmp && exec "$@"' sh \
    xvfb-run -a -s '-screen 0 1280x1024x24' "$shooter" --all "$out/screens" "$program" \
    >"$out/screens/log.txt" 2>&1) || echo "exit $?" >>"$out/screens/log.txt"
  [ -f "$program/Tervika.ini" ] && cp "$program/Tervika.ini" "$out/settings-written.ini"
  rm -rf /var/tmp/tervika-guard
  rm -rf "$fleet"
  echo "captured into $out"
}

compare() {
  [ -d "$1" ] && [ -d "$2" ] || usage
  python3 "$(dirname "$0")/output_guard_compare.py" "$1" "$2"
}

case $1 in
  capture) capture "$2" "$3" ;;
  compare) compare "$2" "$3" ;;
  *) usage ;;
esac
