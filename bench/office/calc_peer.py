#!/usr/bin/python3
"""The peer of the spreadsheet benchmark: the same operations done through the office
suite's own Python bridge (Debian's python3-uno), on the same running office.

usage: calc_peer.py PIPE_NAME REPEATS
Prints one line per operation: NAME SECONDS_PER_RUN (the median of REPEATS runs).
"""
import statistics
import sys
import time

import uno
from com.sun.star.beans import PropertyValue

pipe, repeats = sys.argv[1], int(sys.argv[2])
local = uno.getComponentContext()
resolver = local.ServiceManager.createInstanceWithContext(
    "com.sun.star.bridge.UnoUrlResolver", local)
context = resolver.resolve(
    "uno:pipe,name=%s;urp;StarOffice.ComponentContext" % pipe)
desktop = context.ServiceManager.createInstanceWithContext(
    "com.sun.star.frame.Desktop", context)
hidden = PropertyValue()
hidden.Name, hidden.Value = "Hidden", True
document = desktop.loadComponentFromURL("private:factory/scalc", "_blank", 0,
                                        (hidden,))
sheet = document.Sheets.getByIndex(0)
cell = sheet.getCellByPosition(0, 0)

ROWS, COLS = 1000, 100
block = tuple(tuple(float(r * COLS + c) if c % 4 else "t%d" % r
                    for c in range(COLS)) for r in range(ROWS))
block_range = sheet.getCellRangeByPosition(0, 0, COLS - 1, ROWS - 1)


def property_read(calls):
    for _ in range(calls):
        cell.CharHeight


def property_write(calls):
    height = 10.0
    for _ in range(calls):
        cell.CharHeight = height
        height = 21.0 - height


def cells_one_by_one(_):
    for row in range(100):
        for col in range(100):
            sheet.getCellByPosition(col, row).setValue(row * 100.0 + col)


def array_write(_):
    block_range.setDataArray(block)


def array_read(_):
    block_range.getDataArray()


OPERATIONS = [
    ("property_read", property_read, 200),
    ("property_write", property_write, 200),
    ("cells_10000_one_by_one", cells_one_by_one, 1),
    ("array_write_100000", array_write, 1),
    ("array_read_100000", array_read, 1),
]

for name, run, calls in OPERATIONS:
    run(calls)  # warm up
    times = []
    for _ in range(repeats):
        start = time.perf_counter()
        run(calls)
        times.append((time.perf_counter() - start) / calls)
    print(name, statistics.median(times), flush=True)

document.close(True)
