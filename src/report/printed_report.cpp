#include "report/printed_report.h"

#include "chartview/drawn_file.h"
#include "fileio/streamed_file.h"
#include "report/figure_text.h"
#include "statistics/daily_journal.h"
#include "statistics/statistics_columns.h"

#include <QDir>
#include <QFileInfo>
#include <memory>

namespace report {

using namespace statistics;

namespace {

const QString kMissing = QStringLiteral("–");
const QString kNotEvaluated = QStringLiteral("не оценивались");
constexpr int kHeaderLineLength = 14;
// A label or curve name in a heading is cut to this many characters, so
// that what follows it (the channel, the unit) stays on the line.
constexpr qsizetype kLongestNameInHeading = 32;

// A header text broken at spaces into lines of about kHeaderLineLength characters.
ReportCell HeaderLines(const QString& text) {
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
// (a date and time of day on two lines when `split`). The header's first
// line names the column, the lines after it each figure in turn.
struct SummaryColumn {
  const char* header;  // lines split at '\n'
  std::vector<const char*> figures;
  bool split = false;
  bool limits = false;  // not evaluated for a channel in per cent of its maximum
};

const SummaryColumn kSummaryColumns[] = {
    {"Первый и\nпоследний\nотсчёт", {"Первый отсчёт", "Последний отсчёт"}},
    {"Отсчётов\nИнтервал", {"Отсчётов", "Интервал"}},
    {"Минимум\nего время", {"Минимум", "Время минимума"}, true},
    {"Максимум\nего время", {"Максимум", "Время максимума"}, true},
    {"Среднее\nСт. откл.", {"Среднее", "Стандартное отклонение"}},
    {"СКТ, °C", {"Средняя кинетическая температура, °C"}},
    {"Пределы:\nнижний\nверхний", {"Нижний предел", "Верхний предел"}, false, true},
    {"Время\nниже\nвыше", {"Время ниже нижнего предела", "Время выше верхнего предела"}},
    {"Выходов за\nпределы:\nпо отсчётам\nпо логгеру", {"Выходов за пределы", "Выходов по данным логгера"}},
    {"Доли\n«Есть»\n«Нет»", {"Доля времени «Есть»", "Доля времени «Нет»"}},
};

QString Shown(const QString& format, const FigureValue& value, QChar decimalPoint) {
  const QString text = FigureText(format, value, decimalPoint);
  return text.isEmpty() ? kMissing : text;
}

QString Cut(const QString& text) {
  const QString simple = text.simplified();
  return simple.size() <= kLongestNameInHeading ? simple : simple.left(kLongestNameInHeading) + QChar(0x2026);
}

QString DeviceName(const QString& fileName, const QString& label) {
  return label.trimmed().isEmpty() ? fileName : fileName + QStringLiteral(" — ") + Cut(label);
}

// The unit the channel's values are in, as the report says it.
QString UnitText(const ChannelReport& r) {
  if (r.relative) return QStringLiteral("% от максимума");
  return r.unit.isEmpty() ? QStringLiteral("не указана") : r.unit;
}

std::vector<bool> NumericColumns(std::size_t columns) {
  std::vector<bool> numeric(columns, true);
  if (!numeric.empty()) numeric.front() = false;
  return numeric;
}

bool AnyRelative(const QList<ChannelReport>& reports) {
  for (const ChannelReport& r : reports)
    if (r.relative) return true;
  return false;
}

// The journal of one channel of a device.
ReportTable JournalTable(const JournalDevice& device, const ChannelReport& channel, QChar decimalPoint) {
  const std::vector<JournalColumn>& columns = JournalColumns(channel.kind);
  ReportTable table;
  // The channel and its unit first, where a long name cannot push them off the line.
  table.heading = QStringLiteral("Журнал, канал %1 (%2): %3, %4")
                      .arg(channel.channel)
                      .arg(UnitText(channel), DeviceName(device.fileName, device.label), Cut(channel.curveName));
  table.header.push_back({QStringLiteral("Дата")});
  for (const JournalColumn& c : columns) table.header.push_back(HeaderLines(QString::fromUtf8(c.header)));
  table.numeric = NumericColumns(table.header.size());
  for (double day : device.days) {
    const ChannelStatistics* figures = device.Day(channel, day);
    if (!figures) continue;
    ReportRow row;
    row.cells.reserve(columns.size() + 1);
    row.cells.push_back({FigureText(figure_format::kDay, day, decimalPoint)});
    for (const JournalColumn& c : columns) row.cells.push_back({Shown(c.format, c.value(*figures), decimalPoint)});
    row.marked = OutsideLimits(*figures);
    table.rows.push_back(std::move(row));
  }
  return table;
}

QStringList JournalNotesOf(const QList<ChannelReport>& reports) {
  QStringList notes;
  notes << QStringLiteral(
      "Сутки с выходами за пределы логгера выделены серым фоном, жирным шрифтом "
      "и толстой рамкой. Значения - в единице, указанной в заголовке таблицы.");
  if (AnyRelative(reports))
    notes << QStringLiteral("Значения канала 2 - проценты от его максимума; пределы логгера для них не оценивались.");
  for (const char* note : JournalNotes()) notes << QString::fromUtf8(note);
  return notes;
}

QString SizeText(qint64 bytes) {
  QString digits = QString::number(bytes);
  for (qsizetype at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, QLatin1Char(' '));
  return digits;
}

}  // namespace

ReportTable DeviceTable(const QList<ChannelReport>& reports) {
  ReportTable table;
  table.heading = QStringLiteral("Устройства");
  table.header = {{QStringLiteral("Файл")}, {QStringLiteral("Ярлык")}, {QStringLiteral("Регистратор")}};
  for (const JournalDevice& device : JournalDevices(reports)) {
    const QString logger = device.channels.isEmpty() ? QString() : device.channels.front()->logger;
    ReportRow row;
    row.cells = {{device.fileName},
                 {device.label.simplified().isEmpty() ? kMissing : Cut(device.label)},
                 {logger.isEmpty() ? kMissing : logger}};
    table.rows.push_back(std::move(row));
  }
  return table;
}

ReportTable SummaryTable(const QList<ChannelReport>& reports, const ReportFacts& facts, QChar decimalPoint) {
  ReportTable table;
  table.heading = QStringLiteral("Сводная таблица по устройствам и каналам");
  table.header.push_back({QStringLiteral("Файл"), QStringLiteral("Ярлык"), QStringLiteral("Кривая")});
  table.header.push_back({QStringLiteral("Единица")});
  for (const SummaryColumn& column : kSummaryColumns)
    table.header.push_back(QString::fromUtf8(column.header).split(QLatin1Char('\n')));
  table.numeric = NumericColumns(table.header.size());
  table.numeric[1] = false;
  for (const ChannelReport& r : reports) {
    ReportRow row;
    row.cells.push_back({r.fileName, Cut(r.label), Cut(r.curveName)});
    row.cells.push_back({UnitText(r)});
    for (const SummaryColumn& column : kSummaryColumns) {
      ReportCell cell;
      if (column.limits && r.relative) {
        cell << kNotEvaluated;
        row.cells.push_back(cell);
        continue;
      }
      for (const char* header : column.figures) {
        const StatisticsColumn& figure = StatisticsColumnOf(header);
        const QString shown = Shown(figure.format, figure.value(r), decimalPoint);
        if (column.split && figure.format == figure_format::kDateTime)
          cell << shown.split(QLatin1Char(' '));
        else
          cell << shown;
      }
      row.cells.push_back(cell);
    }
    row.marked = OutsideLimits(r.statistics);
    table.rows.push_back(std::move(row));
  }
  table.notes << QStringLiteral(
      "Строки каналов, выходивших за пределы логгера, выделены серым фоном, жирным шрифтом "
      "и толстой рамкой. СКТ - средняя кинетическая температура, ст. откл. - стандартное "
      "отклонение; выходов за пределы - по отсчётам в периоде отчёта и по данным логгера из его файла.");
  if (AnyRelative(reports))
    table.notes << (facts.channel2KindsDiffer
                        ? QStringLiteral("Канал 2 показан в процентах от своего максимума (режим «Относительный, %»), "
                                         "так как файлы содержат во втором канале разные величины. ")
                        : QStringLiteral(
                              "Канал 2 показан в процентах от своего максимума (режим «Относительный, %»). ")) +
                       QStringLiteral("Пределы логгера для него в другой единице и не оценивались.");
  for (const char* note : StatisticsNotes()) table.notes << QString::fromUtf8(note);
  return table;
}

ReportTable SourceTable(const QList<logfile::FileFingerprint>& sources) {
  ReportTable table;
  table.heading = QStringLiteral("Источники");
  table.header = {{QStringLiteral("Файл"), QStringLiteral("Папка")},
                  {QStringLiteral("Размер,"), QStringLiteral("байт")},
                  {QStringLiteral("Изменён")},
                  {QStringLiteral("SHA-256")}};
  table.numeric = {false, true, false, false};
  for (const logfile::FileFingerprint& source : sources) {
    const QFileInfo info(source.path);
    ReportRow row;
    row.cells = {{info.fileName(), QDir::toNativeSeparators(info.absolutePath())},
                 {SizeText(source.size)},
                 {source.modified.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"))},
                 {source.sha256.isEmpty() ? kMissing : QString::fromLatin1(source.sha256)}};
    table.rows.push_back(std::move(row));
  }
  table.notes << QStringLiteral(
      "Размер, время последнего изменения и SHA-256 - файла, каким он был прочитан при экспорте; "
      "совпадение SHA-256 файла с указанным здесь доказывает, что отчёт составлен по нему.");
  table.newPage = true;
  return table;
}

ReportDocument PrintedReport(const QList<ChannelReport>& reports, const ReportFacts& facts, QChar decimalPoint) {
  ReportDocument document;
  document.title = facts.title.trimmed().isEmpty() ? QStringLiteral("Отчёт") : facts.title;
  document.exportTime = QStringLiteral("Экспорт: ") + facts.exported.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
  document.period = QStringLiteral("Период: ") + facts.period;
  document.signatureLines = {QStringLiteral("Проверил"), QStringLiteral("Должность"), QStringLiteral("Подпись"),
                             QStringLiteral("Дата")};

  // The journal's tables, one per device and channel, in their order.
  struct JournalPart {
    QList<JournalDevice> devices;
    std::vector<std::pair<qsizetype, const ChannelReport*>> tables;  // device, channel
  };
  auto journal = std::make_shared<JournalPart>();
  journal->devices = JournalDevices(reports);
  for (qsizetype d = 0; d < journal->devices.size(); ++d)
    for (const ChannelReport* channel : journal->devices[d].channels) journal->tables.emplace_back(d, channel);

  auto fixed = std::make_shared<std::vector<ReportTable>>();
  ReportTable devices = DeviceTable(reports);
  devices.newPage = true;
  fixed->push_back(std::move(devices));
  fixed->push_back(SummaryTable(reports, facts, decimalPoint));
  auto sources = std::make_shared<ReportTable>(SourceTable(facts.sources));
  auto notes = std::make_shared<QStringList>(JournalNotesOf(reports));

  const std::size_t journalCount = journal->tables.size();
  document.tableCount = fixed->size() + journalCount + 1;
  document.table = [=](std::size_t index) {
    if (index < fixed->size()) return (*fixed)[index];
    index -= fixed->size();
    if (index == journalCount) return *sources;
    const auto& [device, channel] = journal->tables[index];
    ReportTable table = JournalTable(journal->devices[device], *channel, decimalPoint);
    table.newPage = index == 0;
    if (index + 1 == journalCount) table.notes = *notes;
    return table;
  };
  return document;
}

void WritePrintedReport(const std::vector<chartview::ChartPage>& chartPages, const QList<ChannelReport>& reports,
                        const ReportFacts& facts, QChar decimalPoint, const QString& path) {
  fileio::StreamedFile file(path);
  try {
    ReportDocument document = PrintedReport(reports, facts, decimalPoint);
    document.charts = chartPages;
    WriteReportPdf(document, file);
  } catch (const std::exception& e) {
    throw chartview::DrawError(
        QStringLiteral("Не удалось составить отчёт %1: %2")
            .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()), QString::fromLocal8Bit(e.what())));
  }
  file.PutInPlace();
}

}  // namespace report
