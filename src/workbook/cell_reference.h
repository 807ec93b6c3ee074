// Cell references in A1 notation ("B3", "$A$1:$C$2") and R1C1 series
// formulas ("=Лист2!R3C4:R120C4").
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

struct SheetBlockReference {
  QString sheet;
  CellBlock block;
};
// "=Sheet!R3C4:R120C4", "=Sheet!R3C4", "='My sheet'!R1C1:R2C1". The block
// is taken as written: its last row may be above its first.
std::optional<SheetBlockReference> ParseR1C1Formula(QStringView text);

}  // namespace workbook
