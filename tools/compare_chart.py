#!/usr/bin/env python3
"""Compares two PDF pictures of the same workbook chart: the program's PDF
copy and LibreOffice's PDF of the workbook (see compare_chart.sh).

Checked, each printed side by side: the tick labels of the left, right and
time axes (so also the axis ranges), the legend's names in reading order,
that every series colour (lines, and markers drawn in strokes: X, star,
plus) shows in both pictures, and the order in which the series lines are
drawn (the order in which their stroke colours first appear in the page's
content).
Exit status 1 when anything differs, 2 on bad input.
"""
import html
import re
import subprocess
import sys
import zipfile
import zlib

C = '{http://schemas.openxmlformats.org/drawingml/2006/chart}'
A = '{http://schemas.openxmlformats.org/drawingml/2006/main}'
STROKED_MARKERS = {'x', 'star', 'plus'}
GREYS = {'B3B3B3', 'D9D9D9'}  # axis and grid lines
NUMBER = re.compile(r'^[-\u2212]?\d+([.,]\d+)?$')
DATE = re.compile(r'^\d{1,2}[./]\d{1,2}[./]\d{4}$')
TIME = re.compile(r'^\d{1,2}:\d\d(:\d\d)?$')


def chart_series(workbook):
    """The legend's names in order, the line colours and the stroked markers' colours."""
    import xml.etree.ElementTree as ET
    with zipfile.ZipFile(workbook) as z:
        root = ET.fromstring(z.read('xl/charts/chart1.xml'))
    hidden = {int(e.find(C + 'idx').get('val')) for e in root.iter(C + 'legendEntry')
              if e.find(C + 'delete') is not None and e.find(C + 'delete').get('val') == '1'}
    names, lines, markers = [], [], []
    for position, ser in enumerate(root.iter(C + 'ser')):
        line = ser.find(C + 'spPr/' + A + 'ln')
        colour = line.find('.//' + A + 'srgbClr') if line is not None else None
        if position not in hidden:
            names.append(ser.find(C + 'tx/' + C + 'v').text or '')
            if colour is not None:
                lines.append(colour.get('val').upper())
        marker = ser.find(C + 'marker')
        if marker is not None and marker.find(C + 'symbol').get('val') in STROKED_MARKERS:
            outline = marker.find(C + 'spPr/' + A + 'ln//' + A + 'srgbClr')
            if outline is not None:
                markers.append(outline.get('val').upper())
    return names, lines, markers


def words(pdf):
    out = subprocess.run(['pdftotext', '-f', '1', '-l', '1', '-bbox', pdf, '-'], capture_output=True, check=True).stdout
    text = out.decode('utf-8')
    width = float(re.search(r'<page width="([\d.]+)"', text).group(1))
    found = []
    for m in re.finditer(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(.*?)</word>', text):
        x0, y0, x1, y1 = map(float, m.groups()[:4])
        found.append({'x': (x0 + x1) / 2, 'y': (y0 + y1) / 2, 'h': y1 - y0, 'text': html.unescape(m.group(5))})
    return width, found


def axis_labels(width, ws):
    dates = [w for w in ws if DATE.match(w['text'])]
    times = [w for w in ws if TIME.match(w['text'])]
    if dates:
        bottom_row = max(d['y'] for d in dates)
        dates = [d for d in dates if abs(d['y'] - bottom_row) < d['h'] * 2.5]
    time_labels = []
    for d in sorted(dates, key=lambda w: w['x']):
        label = d['text']
        near = [t for t in times if abs(t['y'] - d['y']) < d['h'] * 1.5 and abs(t['x'] - d['x']) < d['h'] * 8]
        if near:
            label += ' ' + min(near, key=lambda t: abs(t['x'] - d['x']))['text']
        time_labels.append(label)
    limit = min(d['y'] for d in dates) - 0.2 * dates[0]['h'] if dates else float('inf')
    numbers = [w for w in ws if NUMBER.match(w['text']) and w['y'] < limit]
    norm = lambda t: t.replace('\u2212', '-').replace(',', '.')
    left = [norm(w['text']) for w in sorted(numbers, key=lambda w: w['y']) if w['x'] < width / 2]
    right = [norm(w['text']) for w in sorted(numbers, key=lambda w: w['y']) if w['x'] >= width / 2]
    return left, right, time_labels, limit


def legend_order(names, ws, below):
    """The names as they are read in the legend (rows top to bottom, then left to right)."""
    pool = [w for w in ws if w['y'] > below]
    pool.sort(key=lambda w: (round(w['y']), w['x']))
    placed = []
    used = set()
    for name in names:
        tokens = name.split()
        for i in range(len(pool)):
            if i in used or pool[i]['text'] != tokens[0]:
                continue
            if all(i + k < len(pool) and pool[i + k]['text'] == tokens[k] for k in range(len(tokens))):
                used.update(range(i, i + len(tokens)))
                placed.append((round(pool[i]['y'] / max(pool[i]['h'], 1)), pool[i]['x'], name))
                break
        else:
            placed.append((1e9, 0, name + ' (missing)'))
    return [p[2] for p in sorted(placed)]


def stroke_colours(pdf):
    """Stroke colours in the order the page's content sets them (RG or SCN)."""
    data = open(pdf, 'rb').read()
    seq = []
    for m in re.finditer(rb'<<(.*?)>>\s*stream\r?\n', data, re.S):
        raw = data[m.end():data.find(b'endstream', m.end())]
        if b'FlateDecode' in m.group(1):
            try:
                raw = zlib.decompress(raw)
            except zlib.error:
                continue
        for c in re.finditer(rb'(?<![\d.])([\d.]+) ([\d.]+) ([\d.]+) (?:RG|SCN)\b', raw):
            seq.append('%02X%02X%02X' % tuple(round(float(v) * 255) for v in c.groups()))
    return seq


def colour_order(seq, keep):
    """The series colours in the order they first appear: the curves are
    drawn before the legend, whose texts may set a stroke colour too."""
    return [c for c in dict.fromkeys(seq) if c in keep]


def pixels(pdf, colours):
    ppm = subprocess.run(['pdftoppm', '-f', '1', '-l', '1', '-r', '60', pdf], capture_output=True, check=True).stdout
    header = re.match(rb'P6\s+(\d+)\s+(\d+)\s+(\d+)\s', ppm)
    body = ppm[header.end():]
    wanted = {c: tuple(int(c[i:i + 2], 16) for i in (0, 2, 4)) for c in colours}
    counts = dict.fromkeys(colours, 0)
    seen = {}
    for i in range(0, len(body) - 2, 3):
        px = body[i:i + 3]
        seen[px] = seen.get(px, 0) + 1
    for px, n in seen.items():
        for c, rgb in wanted.items():
            if all(abs(px[k] - rgb[k]) <= 24 for k in range(3)):
                counts[c] += n
    return counts


def main():
    if len(sys.argv) != 4:
        print('usage: compare_chart.py WORKBOOK.xlsx OUR.pdf LIBREOFFICE.pdf', file=sys.stderr)
        return 2
    workbook, ours, theirs = sys.argv[1:]
    names, lines, markers = chart_series(workbook)
    differences = 0

    def report(what, a, b):
        nonlocal differences
        same = a == b
        differences += not same
        print('%-14s %s' % (what, 'same' if same else 'DIFFERENT'))
        print('   ours:        %s' % (a,))
        print('   LibreOffice: %s' % (b,))

    (wo, o), (wt, t) = words(ours), words(theirs)
    lo, ro, xo, below_o = axis_labels(wo, o)
    lt, rt, xt, below_t = axis_labels(wt, t)
    report('left axis', lo, lt)
    report('right axis', ro, rt)
    report('time axis', xo, xt)
    report('legend', legend_order(names, o, below_o), legend_order(names, t, below_t))

    visible = [c for c in dict.fromkeys(lines + markers) if not all(int(c[i:i + 2], 16) > 235 for i in (0, 2, 4))]
    po, pt = pixels(ours, visible), pixels(theirs, visible)
    report('colours shown', [c for c in visible if po[c] >= 20], [c for c in visible if pt[c] >= 20])
    keep = set(lines) - GREYS
    report('drawing order', colour_order(stroke_colours(ours), keep), colour_order(stroke_colours(theirs), keep))
    return 1 if differences else 0


if __name__ == '__main__':
    sys.exit(main())
