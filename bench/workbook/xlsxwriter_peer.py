#!/usr/bin/python3
"""The peer of the workbook benchmark: the same workbook written with
XlsxWriter (Debian's python3-xlsxwriter).

usage: xlsxwriter_peer.py OUTPUT.xlsx DEVICES ROWS [PEAK_MEMORY_FILE]
A data sheet with DEVICES blocks of ROWS rows x 3 columns (date-time,
channel 1, channel 2) and one smooth XY chart with 2 series per device,
channel 2 on the secondary axis, on the first sheet. The process's peak
memory in kilobytes goes to PEAK_MEMORY_FILE when given.
"""
import datetime
import resource
import sys

import xlsxwriter

out, devices, rows = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
book = xlsxwriter.Workbook(out, {"constant_memory": True})
chart_sheet = book.add_worksheet("График")
data = book.add_worksheet("Данные")
book.add_worksheet("Лист3")
head = book.add_format({"bold": True, "border": 1, "align": "center", "num_format": "@"})
cell = book.add_format({"border": 1, "align": "center"})
date = book.add_format({"border": 1, "align": "center", "num_format": "dd.mm.yyyy hh:mm:ss"})

for d in range(devices):
    k = 3 * d
    data.merge_range(0, k, 0, k + 2, "device%d.txt" % (d + 1), head)
for d in range(devices):
    k = 3 * d
    data.write_string(1, k, "Дата", head)
    data.write_string(1, k + 1, "Канал-1", head)
    data.write_string(1, k + 2, "Канал-2", head)
    data.set_column(k, k, 18)
    data.set_column(k + 1, k + 2, 10)
start = datetime.datetime(2018, 9, 24, 15, 30)
for i in range(rows):
    for d in range(devices):
        k = 3 * d
        data.write_datetime(2 + i, k, start + datetime.timedelta(minutes=i + d), date)
        data.write_number(2 + i, k + 1, round(20 + d * 0.01 + (i % 97) * 0.137, 8), cell)
        data.write_number(2 + i, k + 2, round(50 - d * 0.01 - (i % 89) * 0.211, 8), cell)

chart = book.add_chart({"type": "scatter", "subtype": "smooth"})
for d in range(devices):
    k = 3 * d
    x = ["Данные", 2, k, rows + 1, k]
    chart.add_series({"name": "1/device%d.txt" % (d + 1), "categories": x, "values": ["Данные", 2, k + 1, rows + 1, k + 1],
                      "line": {"color": "#FF0000", "width": 1.5}, "marker": {"type": "none"}})
    chart.add_series({"name": "2/device%d.txt" % (d + 1), "categories": x, "values": ["Данные", 2, k + 2, rows + 1, k + 2],
                      "line": {"color": "#0000FF", "width": 1.5}, "marker": {"type": "none"}, "y2_axis": True})
chart.set_legend({"position": "bottom", "font": {"size": 8, "name": "Arial Cyr"}})
chart.set_y_axis({"name": "Температура,°С (Кан. 1)"})
chart.set_y2_axis({"name": "Данные (Кан. 2)"})
chart.set_x_axis({"major_gridlines": {"visible": True}, "num_format": "dd.mm.yyyy hh:mm"})
chart_sheet.insert_chart("A1", chart, {"x_offset": 1, "y_offset": 1, "x_scale": 670 / 480, "y_scale": 490 / 288})
chart_sheet.set_landscape()
chart_sheet.set_paper(9)
chart_sheet.set_zoom(130)
book.close()
if len(sys.argv) > 4:
    with open(sys.argv[4], "w") as f:
        f.write(str(resource.getrusage(resource.RUSAGE_SELF).ru_maxrss))
