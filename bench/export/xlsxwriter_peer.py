#!/usr/bin/env python3
"""The peer of the export benchmark: builds the same workbook as
tervika-export from the same logger files with xlsxwriter -- sheet "График"
with one scatter chart of every channel (channel 2 on the secondary axis),
sheet "Данные" with a three-column block per device (time, channel 1,
channel 2), values rounded to eight significant digits.

Usage: xlsxwriter_peer.py OUT.xlsx FILE...
"""
import datetime
import sys

import xlsxwriter

DATA_HEADERS = ("Значения измеренных величин:", "Значения температуры")
EPOCH = datetime.datetime(1899, 12, 30)


def read_device(path):
    channel1 = channel2 = True
    in_data = False
    times, ch1, ch2 = [], [], []
    with open(path, encoding="cp1251", errors="replace") as f:
        for line in f:
            line = line.rstrip("\r\n")
            if in_data:
                if not line.strip():
                    continue
                stamp, _, values = line.partition(" - ")
                d, t = stamp.split()
                day, month, year = d.split("/")
                hms = t.split(":")
                times.append(datetime.datetime(int(year), int(month), int(day), int(hms[0]), int(hms[1]),
                                               int(hms[2]) if len(hms) > 2 else 0))
                fields = values.split()
                if channel1:
                    ch1.append(float(f"{float(fields[0]):.8g}"))
                    fields = fields[2:]
                if channel2 and fields:
                    ch2.append(float(f"{float(fields[0]):.8g}"))
                continue
            if line.startswith("Устройство - 21"):
                channel2 = False
            if line.startswith(DATA_HEADERS):
                in_data = True
            elif line.startswith("Канал данных") and "отсутствует" in line:
                channel2 = False
            elif line.startswith("Канал температуры") and "отсутствует" in line:
                channel1 = False
    return times, ch1, ch2


def main():
    out, files = sys.argv[1], sys.argv[2:]
    devices = [(path.rsplit("/", 1)[-1],) + read_device(path) for path in files]

    book = xlsxwriter.Workbook(out, {"constant_memory": True})
    chart_sheet = book.add_worksheet("График")
    data = book.add_worksheet("Данные")
    book.add_worksheet()
    header = book.add_format({"bold": True, "border": 1, "align": "center", "num_format": "@"})
    cell = book.add_format({"border": 1, "align": "center"})
    when = book.add_format({"border": 1, "align": "center", "num_format": "dd.mm.yyyy hh:mm:ss"})

    rows = max(len(d[1]) for d in devices)
    for i, (name, times, ch1, ch2) in enumerate(devices):
        k = 3 * i
        data.merge_range(0, k, 0, k + 2, name, header)
        data.set_column(k, k, 18)
        data.set_column(k + 1, k + 2, 10)
    for i in range(len(devices)):
        for j, text in enumerate(("Дата", "Канал-1", "Канал-2")):
            data.write_string(1, 3 * i + j, text, header)
    for r in range(rows):
        for i, (name, times, ch1, ch2) in enumerate(devices):
            k = 3 * i
            if r < len(times):
                data.write_datetime(r + 2, k, times[r], when)
                if r < len(ch1):
                    data.write_number(r + 2, k + 1, ch1[r], cell)
                if r < len(ch2):
                    data.write_number(r + 2, k + 2, ch2[r], cell)

    chart = book.add_chart({"type": "scatter", "subtype": "smooth"})
    for i, (name, times, ch1, ch2) in enumerate(devices):
        last = len(times) + 1
        for column, values, channel in ((3 * i + 1, ch1, 1), (3 * i + 2, ch2, 2)):
            if not values:
                continue
            chart.add_series({
                "name": f"{channel}/{name}",
                "categories": ["Данные", 2, 3 * i, last, 3 * i],
                "values": ["Данные", 2, column, last, column],
                "line": {"width": 2.25},
                "marker": {"type": "none"},
                "y2_axis": channel == 2,
            })
    chart.set_legend({"position": "bottom", "font": {"size": 8, "name": "Arial Cyr"}})
    chart.set_y_axis({"name": "Температура,°С (Кан. 1)"})
    chart.set_y2_axis({"name": "Данные (Кан. 2)"})
    chart.set_x_axis({"num_format": "dd.mm.yyyy"})
    chart.set_size({"width": 893, "height": 653})
    chart_sheet.insert_chart("A1", chart)
    chart_sheet.set_landscape()
    chart_sheet.set_paper(9)
    chart_sheet.set_zoom(130)
    chart_sheet.activate()
    book.close()


if __name__ == "__main__":
    main()
