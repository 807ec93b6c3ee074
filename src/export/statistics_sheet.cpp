#include "export/statistics_sheet.h"

#include "export/figure_cells.h"
#include "workbook/range.h"
#include "workbook/workbook.h"
#include "workbook/worksheet.h"

#include <QVariant>
#include <algorithm>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>

using namespace workbook;

namespace {

using namespace figure_format;

FigureValue Number(std::optional<double> value) { return value ? FigureValue(*value) : FigureValue(); }
FigureValue Number(std::optional<int> value) { return value ? FigureValue(double(*value)) : FigureValue(); }

}  // namespace

const std::vector<const char*>& StatisticsNotes() {
  static const std::vector<const char*> notes = {
      "Время выше и ниже пределов, выходы за пределы и доли времени: каждый отсчёт действует до следующего "
      "отсчёта, последний отсчёт не добавляет времени.",
      "Шаг назад во времени (часы логгера переведены назад) не добавляет времени: отсчёт, за которым следует "
      "более раннее время, действует ноль секунд.",
      "Значения взяты после поправок и сглаживания, как на листе «Данные»; стандартное отклонение - выборочное; "
      "оно не указано, если больше наибольшего числа, которое может хранить ячейка (около 1,8·10^308).",
      "Средняя кинетическая температура: только для температур в °C, по фактическим значениям; энергия активации "
      "83,144 кДж/моль, газовая постоянная 8,3144 Дж/(моль·К), все отсчёты с равным весом.",
      "Минимум, максимум, среднее, стандартное отклонение и пределы - в единице из столбца «Единица». В режиме "
      "«Относительный, %» значения канала 2 - проценты от его максимума: для них средняя кинетическая температура "
      "не вычисляется.",
      "Интервал: самый частый шаг между соседними отсчётами.",
  };
  return notes;
}

const std::vector<StatisticsColumn>& StatisticsColumns() {
  static const std::vector<StatisticsColumn> columns = {
      {"Файл", kText, [](const ChannelReport& r) { return FigureValue(r.fileName); }},
      {"Кривая", kText, [](const ChannelReport& r) { return FigureValue(r.curveName); }},
      {"Канал", kCount, [](const ChannelReport& r) { return FigureValue(double(r.channel)); }},
      {"Единица", kText, [](const ChannelReport& r) { return FigureValue(r.unit); }},
      {"Отсчётов", kCount, [](const ChannelReport& r) { return FigureValue(double(r.statistics.samples)); }},
      {"Первый отсчёт", kDateTime,
       [](const ChannelReport& r) {
         return r.statistics.samples ? FigureValue(r.statistics.firstTime) : FigureValue();
       }},
      {"Последний отсчёт", kDateTime,
       [](const ChannelReport& r) {
         return r.statistics.samples ? FigureValue(r.statistics.lastTime) : FigureValue();
       }},
      {"Интервал", kInterval, [](const ChannelReport& r) { return Number(r.statistics.interval); }},
      {"Минимум", kValue, [](const ChannelReport& r) { return Number(r.statistics.minimum); }},
      {"Время минимума", kDateTime, [](const ChannelReport& r) { return Number(r.statistics.minimumTime); }},
      {"Максимум", kValue, [](const ChannelReport& r) { return Number(r.statistics.maximum); }},
      {"Время максимума", kDateTime, [](const ChannelReport& r) { return Number(r.statistics.maximumTime); }},
      {"Среднее", kValue, [](const ChannelReport& r) { return Number(r.statistics.mean); }},
      {"Стандартное отклонение", kValue, [](const ChannelReport& r) { return Number(r.statistics.standardDeviation); }},
      {"Нижний предел", kValue, [](const ChannelReport& r) { return Number(r.statistics.limits.lower); }},
      {"Верхний предел", kValue, [](const ChannelReport& r) { return Number(r.statistics.limits.upper); }},
      {"Время выше верхнего предела", kDuration, [](const ChannelReport& r) { return Number(r.statistics.timeAbove); }},
      {"Время ниже нижнего предела", kDuration, [](const ChannelReport& r) { return Number(r.statistics.timeBelow); }},
      {"Выходов за пределы", kCount, [](const ChannelReport& r) { return Number(r.statistics.excursions); }},
      {"Выходов по данным логгера", kCount, [](const ChannelReport& r) { return Number(r.loggerExcursions); }},
      {"Средняя кинетическая температура, °C", kValue,
       [](const ChannelReport& r) { return Number(r.statistics.meanKineticTemperature); }},
      {"Доля времени «Есть»", kShare, [](const ChannelReport& r) { return Number(r.statistics.shareOn); }},
      {"Доля времени «Нет»", kShare, [](const ChannelReport& r) { return Number(r.statistics.shareOff); }},
  };
  return columns;
}

const StatisticsColumn& StatisticsColumnOf(const char* header) {
  for (const StatisticsColumn& column : StatisticsColumns())
    if (std::strcmp(column.header, header) == 0) return column;
  throw std::out_of_range(std::string("no statistics column ") + header);
}

int WriteStatisticsSheet(Worksheet& sheet, const QList<ChannelReport>& reports) {
  const std::vector<StatisticsColumn>& columns = StatisticsColumns();
  const int columnCount = int(columns.size());
  for (int c = 0; c < columnCount; ++c) {
    const StatisticsColumn& column = columns[c];
    const QString header = QString::fromUtf8(column.header);
    PutHeader(sheet, 1, c + 1, header);
    int width = int(header.size());
    for (int r = 0; r < reports.size(); ++r) {
      const FigureValue value = column.value(reports[r]);
      PutFigure(sheet, r + 2, c + 1, column.format, value);
      width = std::max(width, ShownWidth(column.format, value));
    }
    sheet.Cells(1, c + 1).SetColumnWidth(std::min(width + 2, kMaxColumnWidth));
  }
  Range table = sheet.Range(sheet.Cells(1, 1), sheet.Cells(int(reports.size()) + 1, columnCount));
  table.Borders().SetFramed(true);
  sheet.SetFrozenRows(1);
  // Printed landscape, the table's columns fitted to one page wide.
  PageSetup& page = sheet.PageSetup();
  page.SetLandscape(true);
  page.SetZoom(PageSetup::kZoomFitToPages);
  page.SetFitToPagesWide(1);
  page.SetFitToPagesTall(PageSetup::kAnyNumberOfPages);

  int row = int(reports.size()) + 3;
  for (const char* note : StatisticsNotes()) {
    PutFigure(sheet, row++, 1, kText, QString::fromUtf8(note));
  }
  return row + 1;
}

QList<LimitLine> LimitLinesOf(const QList<ChannelReport>& reports, QChar decimalPoint) {
  QList<LimitLine> lines;
  auto add = [&](const ChannelReport& r, const char* kind, double value) {
    QString name = QString::fromUtf8(kind) + QLatin1Char(' ') +
                   QString::number(value, 'g', 8).replace(QLatin1Char('.'), decimalPoint);
    if (!r.unit.isEmpty()) name += QLatin1Char(' ') + r.unit;
    if (r.channel == 2) name += QStringLiteral(" (Кан. 2)");
    for (LimitLine& line : lines) {
      if (line.channel != r.channel || line.name != name) continue;
      if (!line.rows.contains(r.row)) line.rows.append(r.row);
      line.fromTime = std::min(line.fromTime, r.statistics.firstTime);
      line.toTime = std::max(line.toTime, r.statistics.lastTime);
      return;
    }
    lines.append({name, {r.row}, r.channel, value, r.statistics.firstTime, r.statistics.lastTime});
  };
  for (const ChannelReport& r : reports) {
    const ChannelStatistics& s = r.statistics;
    if (!s.samples) continue;
    if (s.limits.upper) add(r, "верхний предел", *s.limits.upper);
    if (s.limits.lower) add(r, "нижний предел", *s.limits.lower);
  }
  return lines;
}

QList<int> WriteLimitLineTable(Worksheet& sheet, int firstRow, const QList<LimitLine>& lines) {
  PutHeader(sheet, firstRow, 1, QStringLiteral("Линии пределов на графике"));
  PutHeader(sheet, firstRow + 1, 1, QStringLiteral("Линия"));
  PutHeader(sheet, firstRow + 1, 2, QStringLiteral("Время"));
  PutHeader(sheet, firstRow + 1, 3, QStringLiteral("Значение"));
  QList<int> rows;
  int row = firstRow + 2;
  int nameWidth = 0;
  for (const LimitLine& line : lines) {
    nameWidth = std::max(nameWidth, int(line.name.size()));
    rows.append(row);
    for (double time : {line.fromTime, line.toTime}) {
      PutFigure(sheet, row, 1, kText, line.name);
      PutFigure(sheet, row, 2, kDateTime, time);
      PutFigure(sheet, row, 3, kValue, line.value);
      ++row;
    }
  }
  const int widths[] = {std::min(nameWidth + 2, kMaxColumnWidth), 21, 12};
  for (int c = 0; c < 3; ++c) {
    const auto set = sheet.ColumnWidths().find(c + 1);
    if (set == sheet.ColumnWidths().end() || set->second < widths[c]) sheet.Cells(1, c + 1).SetColumnWidth(widths[c]);
  }
  return rows;
}
