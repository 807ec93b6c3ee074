// Writing one device's block into the data sheet: the header block of rows
// 1 and 2 over columns K..K+2, and the columns of values from row 3 down,
// each as one block write.
#pragma once

#include <QString>
#include <vector>

namespace workbook {
class Worksheet;
}

namespace export_ {

// Row 1: the file name over the three merged cells; row 2: "Дата",
// "Канал-1", "Канал-2".
void WriteBlockHeader(workbook::Worksheet& sheet, int column, const QString& fileName);

// Rows 3.. of one column: sample times as date-times (a midnight as the
// date alone), or values; framed and centred.
void WriteTimeColumn(workbook::Worksheet& sheet, int column, const std::vector<double>& times);
void WriteValueColumn(workbook::Worksheet& sheet, int column, const std::vector<double>& values);

}  // namespace export_
