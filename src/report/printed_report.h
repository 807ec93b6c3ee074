// The printed report: its pages, tables and fonts.
// The "Отчёт" PDF of an export, "<base>-отчёт.pdf" beside the workbook:
// the chart pages as the PDF copy draws them, the summary table (one row per
// exported device and channel, the figures of the statistics sheet), the
// daily journal of every device (the figures of the "Журнал" sheet) and the
// lines to sign. The figures come from the same columns as the sheets and
// are shown as the sheets show them.
#pragma once

#include "chartview/chart_page.h"
#include "report/report_pages.h"
#include "statistics/device_statistics.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace report {

// The summary table and the journal's tables, figures written with `decimalPoint`.
ReportTable SummaryTable(const QList<statistics::ChannelReport>& reports, QChar decimalPoint);
std::vector<ReportTable> JournalTables(const QList<statistics::ChannelReport>& reports, QChar decimalPoint);

// The whole document but for the chart page.
ReportDocument PrintedReport(const QList<statistics::ChannelReport>& reports, const QString& title,
                             const QDateTime& exported, QChar decimalPoint);

// Draws the report with a page per chart of `chartPages` and writes it to
// `path` whole or not at all; figures are written with `decimalPoint`. Raises fileio::FileOutputError with the system's
// reason when the file cannot be written, chartview::DrawError when the
// report cannot be drawn.
void WritePrintedReport(const std::vector<chartview::ChartPage>& chartPages,
                        const QList<statistics::ChannelReport>& reports, const QString& title,
                        const QDateTime& exported, QChar decimalPoint, const QString& path);

}  // namespace report
