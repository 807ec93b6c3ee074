/*
 * Builds the report's document from channel reports: a summary table with one row per channel, one
 * journal table per device channel listing each day that has figures, and the signature labels.
 * WritePrintedReport then adds the chart pages and passes the PDF drawing to
 * chartview::WriteDrawnFile. Figures are read through statistics columns looked up by name and
 * turned to text with FigureText, with a dash for an empty one. Rows outside the logger's limits
 * are marked so the page layout makes them stand out.
 */
#include "report/printed_report.h"

#include "chartview/drawn_file.h"
#include "report/figure_text.h"
#include "statistics/daily_journal.h"
#include "statistics/statistics_columns.h"

namespace report {

using namespace statistics;

namespace {

const QString kMissing = QStringLiteral("–");
constexpr int kHeaderLineLength = 14;

// A header text broken at spaces into lines of about kHeaderLineLength characters.
ReportCell HeaderLines(const QString& text) {
  // Greedy wrapping by character count: "Время ниже нижнего предела" gives "Время ниже" (10), then
  // "нижнего", then "предела", since adding the next word would pass 14; a word longer than 14
  // stays whole on its own line.
  ReportCell lines;
  for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    if (!lines.isEmpty() && lines.last().size() + 1 + word.size() <= kHeaderLineLength)
      lines.last() += QLatin1Char(' ') + word;
    else
      lines << word;
  }
  return lines;
}

// A summary column: the figures of some statistics columns, one per line
// (a date and time of day on two lines when `split`).
struct SummaryColumn {
  const char* header;  // lines split at '\n'
  std::vector<const char*> figures;
  bool split = false;
};

// Each entry becomes one right-aligned column; its figures are looked up by their statistics
// column names, and each figure adds at least one line to the cell.
const SummaryColumn kSummaryColumns[] = {
    {"Первый и\nпоследний\nотсчёт", {"Первый отсчёт", "Последний отсчёт"}},
    {"Отсчётов\nИнтервал", {"Отсчётов", "Интервал"}},
    {"Минимум\nего время", {"Минимум", "Время минимума"}, true},
    {"Максимум\nего время", {"Максимум", "Время максимума"}, true},
    {"Среднее\nСт. откл.", {"Среднее", "Стандартное отклонение"}},
    {"СКТ, °C", {"Средняя кинетическая температура, °C"}},
    {"Пределы:\nнижний\nверхний", {"Нижний предел", "Верхний предел"}},
    {"Время\nниже\nвыше", {"Время ниже нижнего предела", "Время выше верхнего предела"}},
    {"Выходов\nпо логгеру", {"Выходов за пределы", "Выходов по данным логгера"}},
    {"Доли\n«Есть»\n«Нет»", {"Доля времени «Есть»", "Доля времени «Нет»"}},
};

QString Shown(const QString& format, const FigureValue& value, QChar decimalPoint) {
  const QString text = FigureText(format, value, decimalPoint);
  return text.isEmpty() ? kMissing : text;
}

QString DeviceName(const QString& fileName, const QString& label) {
  return label.trimmed().isEmpty() ? fileName : fileName + QStringLiteral(" — ") + label.simplified();
}

}  // namespace

ReportTable SummaryTable(const QList<ChannelReport>& reports, QChar decimalPoint) {
  ReportTable table;
  table.heading = QStringLiteral("Сводная таблица по устройствам и каналам");
  table.header.push_back({QStringLiteral("Файл"), QStringLiteral("Ярлык"), QStringLiteral("Кривая")});
  table.rightAligned.push_back(false);
  for (const SummaryColumn& column : kSummaryColumns) {
    // The header and rightAligned grow in step, one entry per column, since the page layout reads
    // rightAligned by column index.
    table.header.push_back(QString::fromUtf8(column.header).split(QLatin1Char('\n')));
    table.rightAligned.push_back(true);
  }
  for (const ChannelReport& r : reports) {
    ReportRow row;
    row.cells.push_back({r.fileName, r.label.simplified(), r.curveName});
    for (const SummaryColumn& column : kSummaryColumns) {
      ReportCell cell;
      for (const char* header : column.figures) {
        const StatisticsColumn& figure = StatisticsColumnOf(header);
        const QString shown = Shown(figure.format, figure.value(r), decimalPoint);
        // With split, a date-time figure is broken at its space into a date line and a time line,
        // so a minimum and its time fill three lines.
        if (column.split && figure.format == figure_format::kDateTime)
          cell << shown.split(QLatin1Char(' '));
        else
          cell << shown;
      }
      row.cells.push_back(cell);
    }
    // The row is marked by the channel's whole statistics, the same test each journal day applies
    // to its own figures.
    row.marked = OutsideLimits(r.statistics);
    table.rows.push_back(std::move(row));
  }
  table.notes << QStringLiteral(
      "Строки каналов, выходивших за пределы логгера, выделены серым фоном, жирным шрифтом "
      "и толстой рамкой. СКТ - средняя кинетическая температура, ст. откл. - стандартное "
      "отклонение; выходов - по отсчётам в диапазоне и по данным логгера.");
  for (const char* note : StatisticsNotes()) table.notes << QString::fromUtf8(note);
  return table;
}

std::vector<ReportTable> JournalTables(const QList<ChannelReport>& reports, QChar decimalPoint) {
  std::vector<ReportTable> tables;
  for (const JournalDevice& device : JournalDevices(reports)) {
    for (const ChannelReport* channel : device.channels) {
      const std::vector<JournalColumn>& columns = JournalColumns(channel->kind);
      ReportTable table;
      table.heading =
          QStringLiteral("Журнал: %1, %2").arg(DeviceName(device.fileName, device.label), channel->curveName);
      table.header.push_back({QStringLiteral("Дата")});
      table.rightAligned.push_back(false);
      for (const JournalColumn& c : columns) {
        table.header.push_back(HeaderLines(QString::fromUtf8(c.header)));
        table.rightAligned.push_back(true);
      }
      for (double day : device.days) {
        const ChannelStatistics* figures = device.Day(*channel, day);
        // A day on which this channel has no figures gets no row, so tables of one device can
        // differ in length.
        if (!figures) continue;
        ReportRow row;
        row.cells.push_back({FigureText(figure_format::kDay, day, decimalPoint)});
        for (const JournalColumn& c : columns) row.cells.push_back({Shown(c.format, c.value(*figures), decimalPoint)});
        row.marked = OutsideLimits(*figures);
        table.rows.push_back(std::move(row));
      }
      tables.push_back(std::move(table));
    }
  }
  // Without any journal table nothing below is added, not even the journal notes.
  if (tables.empty()) return tables;
  // Only the first journal table starts a fresh page; the others follow on, and the notes go under
  // the last one only.
  tables.front().newPage = true;
  tables.back().notes << QStringLiteral(
      "Сутки с выходами за пределы логгера выделены серым фоном, жирным шрифтом "
      "и толстой рамкой.");
  for (const char* note : JournalNotes()) tables.back().notes << QString::fromUtf8(note);
  return tables;
}

ReportDocument PrintedReport(const QList<ChannelReport>& reports, const QString& title, const QDateTime& exported,
                             QChar decimalPoint) {
  ReportDocument document;
  // A blank title falls back to "Отчёт"; a non-blank one is kept untrimmed.
  document.title = title.trimmed().isEmpty() ? QStringLiteral("Отчёт") : title;
  document.exportTime = QStringLiteral("Экспорт: ") + exported.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
  document.tables.push_back(SummaryTable(reports, decimalPoint));
  for (ReportTable& table : JournalTables(reports, decimalPoint)) document.tables.push_back(std::move(table));
  document.signatureLines = {QStringLiteral("Проверил"), QStringLiteral("Должность"), QStringLiteral("Подпись"),
                             QStringLiteral("Дата")};
  return document;
}

void WritePrintedReport(const std::vector<chartview::ChartPage>& chartPages, const QList<ChannelReport>& reports,
                        const QString& title, const QDateTime& exported, QChar decimalPoint, const QString& path) {
  chartview::WriteDrawnFile(path, QStringLiteral("Не удалось составить отчёт"), [&] {
    // The document built here has no chart pages; they are set from chartPages just before the PDF
    // is drawn, all inside the lambda that WriteDrawnFile calls.
    ReportDocument document = PrintedReport(reports, title, exported, decimalPoint);
    document.charts = chartPages;
    return ReportPdf(document);
  });
}

}  // namespace report
