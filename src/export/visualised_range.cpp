/*
 * Turns the eight range-selector texts into a visualised range. When the texts do not parse, it
 * raises an error naming the failing end and showing that end's texts joined as "date h:m:s".
 */
#include "export/visualised_range.h"

#include "export/export_error.h"

namespace export_ {

VisualisedRange ParseVisualisedRange(const RangeTexts& texts) {
  if (const auto range = ParseRange(texts)) return {range->from, range->to};
  const auto invalid = InvalidRangeTexts(texts);
  // The first four flags go with the start's texts. When both ends are invalid, the start is the
  // one reported.
  const bool startInvalid = invalid[0] || invalid[1] || invalid[2] || invalid[3];
  const QString shown = startInvalid
                            ? texts.fromDate + ' ' + texts.fromHour + ':' + texts.fromMinute + ':' + texts.fromSecond
                            : texts.toDate + ' ' + texts.toHour + ':' + texts.toMinute + ':' + texts.toSecond;
  throw ExportError(QStringLiteral("%1 визуализируемого диапазона - \"%2\" - не является датой и временем.")
                        .arg(startInvalid ? QStringLiteral("Начало") : QStringLiteral("Конец"), shown));
}

}  // namespace export_
