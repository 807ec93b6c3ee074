#!/usr/bin/python3
"""The Python bridge doing what writer_bench does through the library, on the same office.

    writer_peer.py PIPE WORKLOAD

WORKLOAD is paragraphs, cells or array. Prints the seconds the work took (connecting and
opening the document are not counted).
"""
import sys
import time

import uno
from com.sun.star.beans import PropertyValue

PARAGRAPHS = 1000
ROWS, COLS = 100, 10


def prop(name, value):
    p = PropertyValue()
    p.Name, p.Value = name, value
    return p


def connect(pipe):
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext(
        "com.sun.star.bridge.UnoUrlResolver", local)
    ctx = resolver.resolve("uno:pipe,name=%s;urp;StarOffice.ComponentContext" % pipe)
    return ctx.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", ctx)


def paragraphs(doc):
    cursor = doc.getText().createTextCursor()
    start = time.perf_counter()
    for i in range(PARAGRAPHS):
        cursor.setString("Paragraph %d of the benchmark, written through a cursor.\r" % i)
        cursor.setPropertyValue("CharWeight", 150.0 if i % 2 else 100.0)
        cursor.setPropertyValue("CharHeight", 12.0 if i % 3 else 14.0)
        cursor.setPropertyValue("ParaAdjust", i % 4)
        cursor.gotoEnd(False)
        cursor.collapseToEnd()
    return time.perf_counter() - start


def new_table(doc):
    text = doc.getText()
    table = doc.createInstance("com.sun.star.text.TextTable")
    table.initialize(ROWS, COLS)
    text.insertTextContent(text.getEnd(), table, False)
    return table


def cells(doc):
    table = new_table(doc)
    start = time.perf_counter()
    for row in range(ROWS):
        for col in range(COLS):
            table.getCellByPosition(col, row).setValue(row * COLS + col + 0.5)
    return time.perf_counter() - start


def array(doc):
    table = new_table(doc)
    data = tuple(tuple(row * COLS + col + 0.5 for col in range(COLS)) for row in range(ROWS))
    start = time.perf_counter()
    table.getCellRangeByPosition(0, 0, COLS - 1, ROWS - 1).setDataArray(data)
    return time.perf_counter() - start


def main():
    pipe, workload = sys.argv[1], sys.argv[2]
    desktop = connect(pipe)
    doc = desktop.loadComponentFromURL("private:factory/swriter", "_blank", 0,
                                       (prop("Hidden", True),))
    try:
        seconds = {"paragraphs": paragraphs, "cells": cells, "array": array}[workload](doc)
    finally:
        doc.close(True)
    print("%.6f" % seconds)


if __name__ == "__main__":
    main()
