#!/usr/bin/env bash
# Remakes the seed corpora of the fuzz targets (tests/fuzz/corpus/<target>/)
# with our generator: small logger files of every kind, encoding and line
# end, and the texts the other targets take.
#   tests/fuzz/make_corpus.sh [path/to/tervika-genlog]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
genlog="${1:-$here/../../build/tools/tervika-genlog}"
corpus="$here/corpus"
rm -rf "$corpus"
mkdir -p "$corpus"/{logger_file_fuzzer,sample_time_fuzzer,device_columns_fuzzer,value_text_fuzzer,settings_file_fuzzer,xml_text_fuzzer}

n=0
for kind in humidity event temperature one-channel; do
  for variant in "" "--utf8" "--lf" "--utf8 --lf" "--no-channel1" "--no-channel2" "--alt-header --short-label-lines 2" "--no-limits"; do
    n=$((n + 1))
    # shellcheck disable=SC2086
    out="$corpus/logger_file_fuzzer/$kind-$n.txt"
    "$genlog" --kind "$kind" $variant --count 6 --seed "$n" --interval 120 -o "$out" 2>/dev/null || rm -f "$out"
  done
done
# The export's target: a settings line, then a logger file.
m=0
for f in "$corpus"/logger_file_fuzzer/*-{1,2,5,6,9,14,17,25,30}.txt; do
  [ -e "$f" ] || continue
  m=$((m + 1))
  case $((m % 3)) in
    0) head='|1|0|1|0|1' ;;
    1) head='r|1.5|-2|0.5|1|0.3' ;;
    2) head='1|1e3|0|2,5|-1|0' ;;
  esac
  { printf '%s\n' "$head"; cat "$f"; } > "$corpus/device_columns_fuzzer/$(basename "$f")"
done

times=("16/12/2026 10:00:00" "01/01/2000 00:00:00" "1/2/2026 3:04" "29/02/2024 23:59:59" "16/12/2026 10:00 -"
       "31/12/9999 23:59:59" " 16/12/2026 10:00:00 ")
for i in "${!times[@]}"; do printf '%s' "${times[$i]}" > "$corpus/sample_time_fuzzer/time-$i"; done

python3 - "$corpus" <<'PY'
import struct, sys
corpus = sys.argv[1]
for i, v in enumerate([23.456, -0.5, 0.0, 1e-13, 123456789.0, 1e51, 1.7976931348623157e308, 5e-324, -1e60]):
    open(f"{corpus}/value_text_fuzzer/value-{i}", "wb").write(struct.pack("<d", v) + str(v).encode())
for i, t in enumerate(["Склад 3 <a> & \"b\"", "x\ud800y", "\ufffe\uffff", "\x01\x02\t\n\r", "😀 emoji"]):
    open(f"{corpus}/xml_text_fuzzer/text-{i}", "wb").write(t.encode("utf-16-le", "surrogatepass"))
settings = ("#################################\r\n#Файл настроек программы Tervika#\r\n"
            "#################################\r\n \r\nДиректория сохранения=/tmp/\r\n"
            "Директория запуска=/tmp/\r\nИсходный файл=/etc/hostname\r\nПочта поддержки=a@b.c\r\n")
open(f"{corpus}/settings_file_fuzzer/utf8.ini", "wb").write(settings.encode("utf-8"))
open(f"{corpus}/settings_file_fuzzer/cp1251.ini", "wb").write(settings.encode("cp1251"))
open(f"{corpus}/settings_file_fuzzer/raw-name.ini", "wb").write("Исходный файл=/tmp/".encode() + b"\xc4\xe0\r\n")
PY
echo "seed corpora in $corpus"
