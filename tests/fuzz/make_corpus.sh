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
mkdir -p "$corpus"/{statistics_fuzzer,axis_scale_fuzzer,chart_layout_fuzzer}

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

big, tiny = 1.7976931348623157e308, 5e-324
# Statistics: kind and limit switches, two limits, a name length, then
# (value, seconds to the next sample, event state) records.
def stats(head, upper, lower, name, records):
    return bytes([head]) + struct.pack("<dd", upper, lower) + bytes([name]) + b"".join(
        struct.pack("<diB", v, step, on) for v, step, on in records)
hourly = [(20.5 + i % 3, 3600, i % 2) for i in range(6)]
seeds = {
    "temperature": stats(0x30, 22, 15, 5, hourly),
    "other": stats(0x31, 70, 40, 120, [(v * 10, 600, 0) for v, _, _ in hourly]),
    "event": stats(0x02, 0, 0, 3, [(0, 3600, 1), (1, 7200, 0), (0, 60, 1)]),
    "huge": stats(0x30, big, -big, 10, [(1e155, 60, 0), (-1e155, 60, 0), (big, 60, 0), (-big, 60, 0)]),
    "backwards": stats(0x32, 1, 0, 1, [(1, 3600, 1), (0, -7200, 0), (1, 3600, 1), (0, 60, 0)]),
    "tiny": stats(0x10, 1e-320, 0, 1, [(0, 60, 0), (tiny, 60, 0), (0, 60, 0)]),
}
for name, data in seeds.items():
    open(f"{corpus}/statistics_fuzzer/{name}", "wb").write(data)

# Axis scale: switches, interval limit, data minimum and maximum, fixed minimum, maximum and step.
def axis(switches, intervals, *numbers):
    return bytes([switches, intervals]) + struct.pack("<5d", *numbers)
seeds = {
    "values": axis(0x08, 9, 14, 26, 0, 0, 0),
    "time": axis(0x10, 4, 46357.0, 46359.2, 0, 0, 0),
    "fixed": axis(0x0f, 9, 0, 100, -10, 110, 20),
    "huge-limit": axis(0x08, 9, 20, 1.7e308, 0, 0, 0),
    "huge-fixed": axis(0x0b, 9, 0, 1, -1e308, 1e308, 0),
    "tiny-span": axis(0x08, 9, 0, 1e-320, 0, 0, 0),
    "tiny-step": axis(0x04, 9, -1, 1, 0, 0, 1e-300),
}
for name, data in seeds.items():
    open(f"{corpus}/axis_scale_fuzzer/{name}", "wb").write(data)

# Chart layout: switches; per curve its switches, name, points and limit; the primary axis' fixed ends.
def curve(switches, name, points, limit=None):
    raw = name.encode()
    data = bytes([switches, len(raw)]) + raw + bytes([len(points)])
    data += b"".join(struct.pack("<dd", t, v) for t, v in points)
    return data + (struct.pack("<d", limit) if limit is not None else b"")
day = 46357.0
points = [(day + i / 24, 20 + (i * 7) % 5) for i in range(8)]
seeds = {
    "two-axes": bytes([0x0f]) + curve(0x80, "1/Склад 4.txt", points, 22.0) + curve(0x01, "2/Склад 4.txt", points),
    "markers": bytes([0x05]) + curve(0x1a, "1/a.txt", points) + curve(0x2c, "1/b.txt", points[:3]),
    "huge": bytes([0x05]) + curve(0x80, "1/x.txt", [(day, 0), (day + 1, 1.7e308)], 1.7e308),
    "fixed-axis": bytes([0x35]) + curve(0x00, "1/y.txt", points) + struct.pack("<3d", -1e308, 1e308, 0),
    "long-name": bytes([0x01]) + curve(0x80, "1/" + "д" * 120, points, 21.0),
}
for name, data in seeds.items():
    open(f"{corpus}/chart_layout_fuzzer/{name}", "wb").write(data)
PY
echo "seed corpora in $corpus"
