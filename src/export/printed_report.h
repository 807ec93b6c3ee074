// The "Отчёт" PDF of an export, "<base>-отчёт.pdf" beside the workbook:
// the chart page as the PDF copy draws it, the summary table (one row per
// exported device and channel, the figures of the statistics sheet), the
// daily journal of every device (the figures of the "Журнал" sheet) and the
// lines to sign. The figures come from the same columns as the sheets and
// are shown as the sheets show them.
#pragma once

#include "chartview/chart_page.h"
#include "chartview/report_pages.h"
#include "export/device_statistics.h"

#include <QDateTime>
#include <QList>
#include <QString>

// The summary table and the journal's tables, figures written with `decimalPoint`.
chartview::ReportTable SummaryTable(const QList<ChannelReport>& reports, QChar decimalPoint);
std::vector<chartview::ReportTable> JournalTables(const QList<ChannelReport>& reports, QChar decimalPoint);

// The whole document but for the chart page.
chartview::ReportDocument PrintedReport(const QList<ChannelReport>& reports, const QString& title,
                                        const QDateTime& exported, QChar decimalPoint);

// Draws the report with the chart page `chartPage` and writes it to `path`
// whole or not at all. Raises chartview::FileOutputError with the system's
// reason when the file cannot be written, chartview::DrawError when the
// report cannot be drawn.
void WritePrintedReport(const chartview::ChartPage& chartPage, const QList<ChannelReport>& reports,
                        const QString& title, const QDateTime& exported, const QString& path);
