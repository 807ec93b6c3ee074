/*
 * Defines the statistics sheet's columns and notes. Each column pairs a header and a number format
 * with an accessor that turns a ChannelReport into one cell, so every table built from this list
 * shows the same columns in the same order. Absent figures give empty cells, while a relative
 * channel's limits show a text instead of a number. StatisticsColumnOf finds a column by its
 * header text.
 */
#include "statistics/statistics_columns.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace statistics {

namespace {

using namespace figure_format;

FigureValue Number(std::optional<double> value) { return value ? FigureValue(*value) : FigureValue(); }
// Counts are turned into doubles, so that every numeric cell holds a double whatever its format.
FigureValue Number(std::optional<int> value) { return value ? FigureValue(double(*value)) : FigureValue(); }

// A limit of the logger; not evaluated for values in per cent of their
// maximum, which are in another unit than the limit.
FigureValue Limit(const ChannelReport& r, std::optional<double> limit) {
  // The text is shown even though DeviceChannelReports leaves a relative channel without limits,
  // so the cell says why it has no value.
  return r.relative ? FigureValue(QStringLiteral("не оценивался")) : Number(limit);
}

}  // namespace

// Static, so the pointers to these literals and the returned reference stay valid across calls.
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
  // The order of the entries is the order of the columns. Times and durations are day counts, so
  // "[h]:mm:ss" can show an interval of more than 24 hours.
  static const std::vector<StatisticsColumn> columns = {
      {"Файл", kText, [](const ChannelReport& r) { return FigureValue(r.fileName); }},
      {"Кривая", kText, [](const ChannelReport& r) { return FigureValue(r.curveName); }},
      {"Канал", kCount, [](const ChannelReport& r) { return FigureValue(double(r.channel)); }},
      {"Единица", kText, [](const ChannelReport& r) { return FigureValue(r.unit); }},
      {"Отсчётов", kCount, [](const ChannelReport& r) { return FigureValue(double(r.statistics.samples)); }},
      {"Первый отсчёт", kDateTime,
       [](const ChannelReport& r) {
         // Without samples firstTime keeps its default of 0, which would read as day zero, so the
         // cell is left empty instead.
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
      {"Нижний предел", kValue, [](const ChannelReport& r) { return Limit(r, r.statistics.limits.lower); }},
      {"Верхний предел", kValue, [](const ChannelReport& r) { return Limit(r, r.statistics.limits.upper); }},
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
  // Headers are compared by content with strcmp, so a different pointer to equal text still
  // matches, and the first match wins.
  for (const StatisticsColumn& column : StatisticsColumns())
    if (std::strcmp(column.header, header) == 0) return column;
  // An unknown header is not a missing cell but an error: std::out_of_range names the header.
  throw std::out_of_range(std::string("no statistics column ") + header);
}

}  // namespace statistics
