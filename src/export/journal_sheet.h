// The "Журнал" sheet: one block of columns per exported device, side by side
// as on the data sheet. Row 1 holds the file name over the block, row 2 each
// channel's curve name over its columns, row 3 the column headers (rows 1-3
// frozen); from row 4 one row per day ("dd.mm.yyyy") with each channel's
// figures of that day. Notes on how the days are counted go below.
#pragma once

#include "statistics/device_statistics.h"

#include <QList>

namespace workbook {
class Worksheet;
}

namespace export_ {

void WriteJournalSheet(workbook::Worksheet& sheet, const QList<statistics::ChannelReport>& reports);

}  // namespace export_
