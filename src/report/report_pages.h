// The printed report: its pages, tables and fonts.
// The printed report: a page per chart as the PDF copy draws it (in the
// chart page's own layout, landscape), then portrait A4 pages with tables
// laid out here, row by row: a table that runs onto the next page repeats
// its heading and header row there. Every page carries the title and the
// time of the export at its head and "Страница N из M" at its foot; the
// last page ends with empty lines to sign. Text is set in the report font
// (report_font.h), so the PDF's text can be selected and searched.
#pragma once

#include "chartview/chart_page.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace report {

// A cell of a table: one text per line.
using ReportCell = QStringList;

struct ReportRow {
  std::vector<ReportCell> cells;
  bool marked = false;  // stands out in black and white: grey, bold, a heavy frame
};

struct ReportTable {
  QString heading;                 // bold line above the table; empty: none
  std::vector<ReportCell> header;  // one cell per column
  std::vector<bool> rightAligned;  // per column (numbers); missing: left
  std::vector<ReportRow> rows;
  QStringList notes;     // paragraphs under the table
  bool newPage = false;  // starts on a page of its own
};

struct ReportDocument {
  QString title;                             // at the head of every page
  QString exportTime;                        // at the head of every page, e.g. "Экспорт: 01.02.2018 12:00:00"
  std::vector<chartview::ChartPage> charts;  // the first pages, one per chart
  std::vector<ReportTable> tables;
  QStringList signatureLines;  // "Проверил" ...: a line to write on after each
};

// Raises std::runtime_error when the document cannot be drawn.
QByteArray ReportPdf(const ReportDocument& document);

}  // namespace report
