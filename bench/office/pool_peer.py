#!/usr/bin/python3
"""The peer of the pool benchmark: the same spreadsheets made through the office suite's own
Python bridge (Debian's python3-uno), in sequence, on a running office.

usage: pool_peer.py PIPE_NAME OUT_DIR FILES
Prints the seconds the FILES spreadsheets took (after one made to warm up).
"""
import os
import sys
import time

import uno
from com.sun.star.beans import PropertyValue

pipe, out_dir, files = sys.argv[1], sys.argv[2], int(sys.argv[3])
local = uno.getComponentContext()
resolver = local.ServiceManager.createInstanceWithContext(
    "com.sun.star.bridge.UnoUrlResolver", local)
context = resolver.resolve(
    "uno:pipe,name=%s;urp;StarOffice.ComponentContext" % pipe)
desktop = context.ServiceManager.createInstanceWithContext(
    "com.sun.star.frame.Desktop", context)

ROWS, COLS = 20, 10


def prop(name, value):
    p = PropertyValue()
    p.Name, p.Value = name, value
    return p


def make(index):
    block = tuple(tuple("Channel %d" % (c + 1) if r == 0
                        else index * 1000.0 + r * COLS + c + 0.25
                        for c in range(COLS)) for r in range(ROWS))
    document = desktop.loadComponentFromURL("private:factory/scalc", "_blank", 0,
                                            (prop("Hidden", True),))
    sheet = document.Sheets.getByIndex(0)
    sheet.getCellRangeByPosition(0, 0, COLS - 1, ROWS - 1).setDataArray(block)
    base = uno.systemPathToFileUrl(os.path.join(out_dir, "sheet%d" % index))
    document.storeAsURL(base + ".xlsx", (prop("FilterName", "Calc MS Excel 2007 XML"),
                                         prop("Overwrite", True)))
    document.storeToURL(base + ".pdf", (prop("FilterName", "calc_pdf_Export"),
                                        prop("Overwrite", True)))
    document.close(True)


make(1000)
start = time.perf_counter()
for i in range(files):
    make(i)
print(time.perf_counter() - start, flush=True)
