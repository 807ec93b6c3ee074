// Cell references in A1 notation ("B3", "$A$1:$C$2") and sheet names as
// formulas write them.
#pragma once

#include "workbook/worksheet.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace workbook {

QString ColumnLetters(int column);  // 1 -> "A", 27 -> "AA"
// "B3" or "$B$3", or "$A$1:$C$2" for a larger block.
QString A1Address(const CellBlock& block, bool absolute);
// The sheet name as a formula names it: quoted with apostrophes (inner
// apostrophes doubled) unless it is a plain word.
QString FormulaSheetName(const QString& name);

// "B3", "$B$3", "A1:C2"; nothing when the text is not a reference.
std::optional<CellBlock> ParseA1(QStringView text);

}  // namespace workbook
