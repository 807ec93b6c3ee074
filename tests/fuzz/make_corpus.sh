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
window = ("Заголовок=Неделя \\\\ 7\\n\r\nНазвание оси=Влажность\r\nКопия PDF=1\r\n"
          "График: цена деления оси Время, сут.=0.25\r\nГрафик: максимум оси 1 канала=1e308\r\n"
          "Диапазон с=01.02.2018 9:05:00\r\nДиапазон по=03.02.2018 23:59:59\r\nФайл=/etc/hostname\r\n"
          "Имя кривой 1=Камера\r\nЦвет кривой 2=#00FF00\r\nМаркер 1=3 5 #000000 #FFFFFF\r\n"
          "Коэффициент a=1,5\r\nСглаживание=2\r\nКанал 2=0\r\nВыгрузка=1\r\n")
open(f"{corpus}/settings_file_fuzzer/window.ini", "wb").write((settings + window).encode("utf-8"))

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
    # A clock set back and forward again, 68 years each way: the time above
    # the limit is the time run forward, longer than the years a file can name.
    "clock-back-and-forth": stats(0x10, 0, 0, 1, [(1, (-1) ** i * 0x7fffffff, 0) for i in range(300)]),
    # Found by fuzzing, each reaching code the ones above do not.
    "daily-far-values": stats(0xd0, -9.134285276798242e+80, 4.928878144244277e-151, 209, [
        (4.760979087227686e-38, 235946036, 0), (1.93101616978e-312, 96010240, 0), (2.836582908433316e+179, 876097587, 64),
        (2.218237293495231e+130, -656932864, 216), (-8.253856301266407e+294, 234881023, 10),
        (2.9840565842e-313, 218103808, 10), (2.9840565842e-313, 5963776, 55), (6.36697560884567e+151, 1701869940, 95),
        (8.8284258911596e-311, 942682880, 52), (4.553625e-318, 91, 0), (6.844709641867e-310, 1697677312, 51),
        (8.900297562787873e-308, 23296, 41), (1.784427002941884e-307, 921600, 0),
        (2.5544598528285116e+151, 1935764579, 115), (7.337235868082605e+223, 272658278, 0), (251.20097797996277, 16, 0),
        (1.6644194373106819e-307, 60, 1)]),
    "no-samples": stats(0xf1, -1.165553141545669e-88, -1.1655535482576699e-88, 173, []),
    "daily-zeros": stats(0xe7, 2.7417045414008122e-304, 8.854e-321, 0, [(0.0, 0, 0), (0.0, 512, 0)]),
    "nan-limit": stats(0x30, float("nan"), 9.593466081762756e-308, 0, []),
    "daily-steps-back": stats(0xcd, 4.986351728183e-312, -5.796946993229642e+303, 255, [
        (2.8451775546056447e-290, -1701143910, 154), (-1.6028324325702623e-180, -1701143910, 0),
        (-1.6028324354702343e-180, 50529178, 3), (-1.6028329769468593e-180, -1171809792, 3)]),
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
    # Found by fuzzing, each reaching code the ones above do not.
    "date-far-fixed-max": axis(0x3a, 48, -2.03693178195785e-208, -9.679504954659019e-252, -1.524096762874714e-126,
                               -8.838052005138095e+80, 1.000076939630075e-300),
    "huge-step-date": axis(0x5c, 247, -0.31250143051148854, -0.3125014305114746, 1.2882297539194267e-231, 1.012e-320,
                           6.4615409854798935e+299),
    "fixed-min-far-data": axis(0x09, 0, -5.3140103725178076e+303, -5.3140103725178076e+303, 4.437084877356e-311,
                               2.858343141680028e+101, 7.508530733845107e-308),
    "fixed-ends-near-largest": axis(0x0b, 9, 1.0, -9.655471408479756e+307, 1e+308, 9.550244778956053e+307, 0.0),
    "nan-data": axis(0x0e, 240, float("nan"), -1.9988236110822064e+227, -7.352469488877413e+187, 2.1213673447e-313,
                     6.443560929620918e+257),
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
    # A line to a value far below the axis' largest magnitude: cut near the picture, not stroked to its end.
    "far-below-axis": bytes([0x05]) + curve(0x08, "1/x.txt", [(day, 0), (1.6937242748632817e+190, -6.086304698399922e+304)]),
    # Found by fuzzing, each reaching code the ones above do not.
    "huge-negative": bytes([0x35]) + curve(0x79, "1/x.txt", [
        (-1.4679178779048537e+115, -1.4679178779048922e+115), (-1.4679178779048922e+115, -1.4679178779048922e+115),
        (-6.697288149487058e+307, -1.467917875140608e+115), (5.155321614564439e-305, -1.4679178779048922e+115)])
        + bytes([0x00, 0xff]) + struct.pack("<3d", -1.4679178779048922e+115, -1.4679178779048922e+115, -1.4677471987240299e+115),
    "empty-curves": bytes([0x35]) + curve(0x03, "", []) + curve(0x00, "", []) + curve(0x00, "", []) + curve(0x27, "1/y.txt", [
        (-1.4679178779048922e+115, -1.4679178779048922e+115), (-2.3630245374526848e+179, -1.4679178779048922e+115),
        (-1.4679178779048922e+115, -1.4679178753390406e+115), (-1.4679178779048922e+115, -1.4679178779048922e+115),
        (-1.4679178779048922e+115, -1.4679178779048928e+115)])
        + struct.pack("<3d", -1.4679178779048922e+115, -1.4679178779048922e+115, 1.8319093706172415e+64),
    "tiny-and-nan": bytes([0x1f]) + curve(0x35, "", [
        (1.175806740976978e-308, 1.880289648195794e-307), (4.536358003200217e+102, 1.880289657037443e-307),
        (-2.3161121454206256e-100, 139.3873808265974), (2.34765726687e-312, 1.97345616768e-312),
        (float("nan"), 1.7574085425703862e-24), (-4.4599454037944926e+43, -9.471355287938774e-150),
        (9.9e-322, float("nan"))]) + curve(0x00, "", []),
    "far-limit": bytes([0x05]) + curve(0x80, "1/x.txt", [(4.793343620147362e+160, 1.3824170484597156e+306),
        (1.3824172084878715e+306, 1.3824172084878715e+306)], 1.6854906452239863e-195) + curve(0xcc, "", []),
}
for name, data in seeds.items():
    open(f"{corpus}/chart_layout_fuzzer/{name}", "wb").write(data)
PY
echo "seed corpora in $corpus"
