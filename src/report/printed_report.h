// The printed report: its pages, tables and fonts.
// The "Отчёт" PDF of an export, "<base>-отчёт.pdf" beside the workbook:
// the chart page as the PDF copy draws it, the summary table (one row per
// exported device and channel, the figures of the statistics sheet), the
// daily journal of every device (the figures of the "Журнал" sheet) and the
// lines to sign. The figures come from the same columns as the sheets and
// are shown as the sheets show them.
#pragma once

#include "report/report_pages.h"
#include "statistics/device_statistics.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace workbook {
class Worksheet;
}

namespace report {

// The summary table and the journal's tables, figures written with `decimalPoint`.
ReportTable SummaryTable(const QList<statistics::ChannelReport>& reports, QChar decimalPoint);
std::vector<ReportTable> JournalTables(const QList<statistics::ChannelReport>& reports, QChar decimalPoint);

// The whole document but for the chart page.
ReportDocument PrintedReport(const QList<statistics::ChannelReport>& reports, const QString& title,
                             const QDateTime& exported, QChar decimalPoint);

// Draws the report with the chart of `chartSheet` and writes it to `path`
// whole or not at all. Raises workbook::FileWriteError with the system's
// reason when the file cannot be written, workbook::WorkbookError when the
// report cannot be drawn.
void WritePrintedReport(const workbook::Worksheet& chartSheet, const QList<statistics::ChannelReport>& reports,
                        const QString& title, const QDateTime& exported, const QString& path);

}  // namespace report
