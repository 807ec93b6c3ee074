#include "export/statistics_sheet.h"

#include "workbook/object_model.h"

#include <QVariant>
#include <algorithm>
#include <functional>

using namespace workbook;

namespace {

const QString kTimeFormat = QStringLiteral("dd.mm.yyyy hh:mm:ss");
const QString kDurationFormat = QStringLiteral("[h]:mm");
const QString kValueFormat = QStringLiteral("0.00");
const QString kCountFormat = QStringLiteral("0");
const QString kShareFormat = QStringLiteral("0.0%");
const QString kText = QStringLiteral("@");

// A cell of a report row: a text, a number, or nothing (left empty).
using CellValue = QVariant;

CellValue Number(std::optional<double> value) { return value ? CellValue(*value) : CellValue(); }
CellValue Number(std::optional<int> value) { return value ? CellValue(double(*value)) : CellValue(); }

struct StatisticsColumn {
  const char* header;
  const QString& format;
  std::function<CellValue(const ChannelReport&)> value;
};

const StatisticsColumn kColumns[] = {
    {"Файл", kText, [](const ChannelReport& r) { return CellValue(r.fileName); }},
    {"Кривая", kText, [](const ChannelReport& r) { return CellValue(r.curveName); }},
    {"Канал", kCountFormat, [](const ChannelReport& r) { return CellValue(double(r.channel)); }},
    {"Единица", kText, [](const ChannelReport& r) { return CellValue(r.unit); }},
    {"Отсчётов", kCountFormat, [](const ChannelReport& r) { return CellValue(double(r.statistics.samples)); }},
    {"Первый отсчёт", kTimeFormat,
     [](const ChannelReport& r) { return r.statistics.samples ? CellValue(r.statistics.firstTime) : CellValue(); }},
    {"Последний отсчёт", kTimeFormat,
     [](const ChannelReport& r) { return r.statistics.samples ? CellValue(r.statistics.lastTime) : CellValue(); }},
    {"Минимум", kValueFormat, [](const ChannelReport& r) { return Number(r.statistics.minimum); }},
    {"Время минимума", kTimeFormat, [](const ChannelReport& r) { return Number(r.statistics.minimumTime); }},
    {"Максимум", kValueFormat, [](const ChannelReport& r) { return Number(r.statistics.maximum); }},
    {"Время максимума", kTimeFormat, [](const ChannelReport& r) { return Number(r.statistics.maximumTime); }},
    {"Среднее", kValueFormat, [](const ChannelReport& r) { return Number(r.statistics.mean); }},
    {"Стандартное отклонение", kValueFormat,
     [](const ChannelReport& r) { return Number(r.statistics.standardDeviation); }},
    {"Нижний предел", kValueFormat, [](const ChannelReport& r) { return Number(r.statistics.limits.lower); }},
    {"Верхний предел", kValueFormat, [](const ChannelReport& r) { return Number(r.statistics.limits.upper); }},
    {"Время выше верхнего предела", kDurationFormat,
     [](const ChannelReport& r) { return Number(r.statistics.timeAbove); }},
    {"Время ниже нижнего предела", kDurationFormat,
     [](const ChannelReport& r) { return Number(r.statistics.timeBelow); }},
    {"Выходов за пределы", kCountFormat, [](const ChannelReport& r) { return Number(r.statistics.excursions); }},
    {"Выходов по данным логгера", kCountFormat, [](const ChannelReport& r) { return Number(r.loggerExcursions); }},
    {"Средняя кинетическая температура, °C", kValueFormat,
     [](const ChannelReport& r) { return Number(r.statistics.meanKineticTemperature); }},
    {"Доля времени «Есть»", kShareFormat, [](const ChannelReport& r) { return Number(r.statistics.shareOn); }},
    {"Доля времени «Нет»", kShareFormat, [](const ChannelReport& r) { return Number(r.statistics.shareOff); }},
};

const char* const kNotes[] = {
    "Время выше и ниже пределов, выходы за пределы и доли времени: каждый отсчёт действует до следующего "
    "отсчёта, последний отсчёт не добавляет времени.",
    "Значения взяты после поправок и сглаживания, как на листе «Данные»; стандартное отклонение - выборочное.",
    "Средняя кинетическая температура: только для температур в °C, по фактическим значениям; энергия активации "
    "83,144 кДж/моль, газовая постоянная 8,3144 Дж/(моль·К), все отсчёты с равным весом.",
    "Минимум, максимум, среднее, стандартное отклонение и пределы - в единице из столбца «Единица». В режиме "
    "«Относительный, %» значения канала 2 - проценты от его максимума: для них средняя кинетическая температура "
    "не вычисляется.",
};

// Characters a value of the format takes when shown.
int ShownWidth(const QString& format, const CellValue& value) {
  if (!value.isValid()) return 0;
  if (format == kText) return int(value.toString().size());
  if (format == kTimeFormat) return 19;
  return int(QString::number(value.toDouble(), 'f', 2).size());
}

void Put(Worksheet& sheet, int row, int column, const QString& format, const CellValue& value) {
  Range cell = sheet.Cells(row, column);
  cell.SetNumberFormat(format);
  if (!value.isValid()) return;
  if (value.typeId() == QMetaType::Double) cell.SetValue2(value.toDouble());
  else cell.SetValue2(value.toString());
}

void Header(Worksheet& sheet, int row, int column, const QString& text) {
  Range cell = sheet.Cells(row, column);
  cell.SetNumberFormat(kText);
  cell.SetValue2(text);
  cell.Font().SetBold(true);
}

}  // namespace

int WriteStatisticsSheet(Worksheet& sheet, const QList<ChannelReport>& reports) {
  const int columnCount = int(std::size(kColumns));
  for (int c = 0; c < columnCount; ++c) {
    const StatisticsColumn& column = kColumns[c];
    const QString header = QString::fromUtf8(column.header);
    Header(sheet, 1, c + 1, header);
    int width = int(header.size());
    for (int r = 0; r < reports.size(); ++r) {
      const CellValue value = column.value(reports[r]);
      Put(sheet, r + 2, c + 1, column.format, value);
      width = std::max(width, ShownWidth(column.format, value));
    }
    sheet.Cells(1, c + 1).SetColumnWidth(std::min(width + 2, 60));
  }
  Range table = sheet.Range(sheet.Cells(1, 1), sheet.Cells(int(reports.size()) + 1, columnCount));
  table.Borders().SetLineStyle(xlContinuous);
  sheet.SetFrozenRows(1);
  // Printed landscape, the table's columns fitted to one page wide.
  PageSetup& page = sheet.PageSetup();
  page.SetOrientation(xlLandscape);
  page.SetZoom(PageSetup::kZoomFitToPages);
  page.SetFitToPagesWide(1);
  page.SetFitToPagesTall(PageSetup::kAnyNumberOfPages);

  int row = int(reports.size()) + 3;
  for (const char* note : kNotes) {
    Put(sheet, row++, 1, kText, QString::fromUtf8(note));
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
  Header(sheet, firstRow, 1, QStringLiteral("Линии пределов на графике"));
  Header(sheet, firstRow + 1, 1, QStringLiteral("Линия"));
  Header(sheet, firstRow + 1, 2, QStringLiteral("Время"));
  Header(sheet, firstRow + 1, 3, QStringLiteral("Значение"));
  QList<int> rows;
  int row = firstRow + 2;
  int nameWidth = 0;
  for (const LimitLine& line : lines) {
    nameWidth = std::max(nameWidth, int(line.name.size()));
    rows.append(row);
    for (double time : {line.fromTime, line.toTime}) {
      Put(sheet, row, 1, kText, line.name);
      Put(sheet, row, 2, kTimeFormat, time);
      Put(sheet, row, 3, kValueFormat, line.value);
      ++row;
    }
  }
  const int widths[] = {nameWidth + 2, 21, 12};
  for (int c = 0; c < 3; ++c) {
    const auto set = sheet.ColumnWidths().find(c + 1);
    if (set == sheet.ColumnWidths().end() || set->second < widths[c]) sheet.Cells(1, c + 1).SetColumnWidth(widths[c]);
  }
  return rows;
}
