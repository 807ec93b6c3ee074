// The printed report: its pages, tables and fonts.
// The printed report: a page per chart as the PDF copy draws it (in the
// chart page's own layout, landscape), then portrait A4 pages with tables
// laid out here, row by row: a table that runs onto the next page repeats
// its heading and header row there. Every page carries the title and the
// time of the export at its head, the reporting period and "Страница N из
// M" at its foot; the last page ends with empty lines to sign. Text is set
// in the report font (report_font.h), so the PDF's text can be selected and
// searched.
//
// The pages are written as they are drawn, and the tables are made one at a
// time when asked for, so that memory holds one table and one page whatever
// the report's length: the tables are asked for twice, first to lay the
// pages out (and count them), then to draw them.
#pragma once

#include "chartview/chart_page.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QIODevice;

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
  // Per column: numbers, right-aligned, and kept to a number's width: a
  // number too long for it is shown shorter (report_numbers.h). Missing: text.
  std::vector<bool> numeric;
  std::vector<ReportRow> rows;
  QStringList notes;     // paragraphs under the table
  bool newPage = false;  // starts on a page of its own
};

struct ReportDocument {
  QString title;       // at the head of every page
  QString exportTime;  // at the head of every page, e.g. "Экспорт: 01.02.2018 12:00:00"
  QString period;      // at the foot of every page, e.g. "Период: 01.02.2018 00:00:00 – ..."
  std::vector<chartview::ChartPage> charts;  // the first pages, one per chart
  std::size_t tableCount = 0;
  // The table of that index, made when asked for; the same table every time.
  std::function<ReportTable(std::size_t index)> table;
  QStringList signatureLines;  // "Проверил" ...: a line to write on after each
};

// The tables given whole, for a document of few.
void SetTables(ReportDocument& document, std::vector<ReportTable> tables);

// Writes the document as a PDF to `out`, page by page. Raises
// std::runtime_error when the document cannot be drawn; what `out` does
// with the bytes is its own (a failed write is seen on `out`).
void WriteReportPdf(const ReportDocument& document, QIODevice& out);

}  // namespace report
