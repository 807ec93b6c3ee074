// The printed report: its pages, tables and fonts.
// The "Отчёт" PDF of an export, "<base>-отчёт.pdf" beside the workbook:
// a page per chart as the PDF copy draws it, the devices (label and logger),
// the summary table (one row per exported device and channel, the figures
// of the statistics sheet with their unit), the daily journal of every
// device (the figures of the "Журнал" sheet), the source files with their
// SHA-256, and the lines to sign. The figures come from the same columns as
// the sheets and are shown as the sheets show them.
#pragma once

#include "chartview/chart_page.h"
#include "logfile/file_fingerprint.h"
#include "report/report_pages.h"
#include "statistics/device_statistics.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace report {

// What the report says besides the figures.
struct ReportFacts {
  QString title;
  QDateTime exported;
  QString period;  // the visualised range, "dd.mm.yyyy hh:mm:ss – dd.mm.yyyy hh:mm:ss"
  // Channel 2 in per cent of its maximum because the files hold different
  // kinds of values in it (rather than because the user chose so).
  bool channel2KindsDiffer = false;
  QList<logfile::FileFingerprint> sources;  // in the table's order
};

// The tables, figures written with `decimalPoint`.
ReportTable DeviceTable(const QList<statistics::ChannelReport>& reports);
ReportTable SummaryTable(const QList<statistics::ChannelReport>& reports, const ReportFacts& facts, QChar decimalPoint);
ReportTable SourceTable(const QList<logfile::FileFingerprint>& sources);

// The whole document but for the chart page; its journal tables are made
// from `reports` when asked for, so `reports` must outlive the result.
ReportDocument PrintedReport(const QList<statistics::ChannelReport>& reports, const ReportFacts& facts,
                             QChar decimalPoint);

// Draws the report with a page per chart of `chartPages` and writes it to
// `path` page by page, put in place whole or not at all; figures are
// written with `decimalPoint`. Raises fileio::FileOutputError with the
// system's reason when the file cannot be written, chartview::DrawError
// when the report cannot be drawn.
void WritePrintedReport(const std::vector<chartview::ChartPage>& chartPages,
                        const QList<statistics::ChannelReport>& reports, const ReportFacts& facts, QChar decimalPoint,
                        const QString& path);

}  // namespace report
