/*
 * Converts between A1 text and CellBlocks. ParseA1 reads one cell, or two joined by a colon,
 * through ReadA1Cell and ReadInt. A1Address and ColumnLetters write them back. FormulaSheetName
 * quotes any sheet name that is not a plain word or that would read as a cell.
 */
#include "workbook/cell_reference.h"

namespace workbook {

namespace {

// Reads at most 8 digits into a qint64, so the value cannot overflow. A ninth digit is left
// unread, and the caller then fails on the leftover text. Returns whether any digit was read.
bool ReadInt(QStringView s, int& pos, int& value) {
  const int start = pos;
  qint64 v = 0;
  while (pos < s.size() && s[pos].isDigit() && pos - start < 8) v = v * 10 + s[pos++].digitValue();
  value = int(v);
  return pos > start;
}

// Reads up to three letters in base 26 with A = 1: "AB" is 1*26 + 2 = 28. An optional $ before the
// letters and before the digits is skipped, so relative and absolute forms parse alike.
bool ReadA1Cell(QStringView s, int& pos, int& row, int& col) {
  if (pos < s.size() && s[pos] == '$') ++pos;
  col = 0;
  const int start = pos;
  while (pos < s.size() && pos - start < 3 && s[pos].toUpper() >= 'A' && s[pos].toUpper() <= 'Z')
    col = col * 26 + (s[pos++].toUpper().unicode() - 'A' + 1);
  if (pos == start) return false;
  if (pos < s.size() && s[pos] == '$') ++pos;
  // Three letters reach 18278, which is past MaxColumns, so the column is capped here.
  return ReadInt(s, pos, row) && row >= 1 && row <= CellStore::MaxRows && col <= CellStore::MaxColumns;
}

}  // namespace

QString ColumnLetters(int column) {
  QString letters;
  // Subtracting one before each digit makes 26 map to "Z" and 27 to "AA". For 27, (27-1)%26 = 0
  // gives 'A' and 26/26 leaves 1, which gives the second 'A'.
  for (; column > 0; column = (column - 1) / 26) letters.prepend(QChar('A' + (column - 1) % 26));
  return letters;
}

QString A1Address(const CellBlock& block, bool absolute) {
  const QString d = absolute ? QStringLiteral("$") : QString();
  const QString first = d + ColumnLetters(block.firstColumn) + d + QString::number(block.firstRow);
  // A single cell is written without the colon part.
  if (block.firstRow == block.lastRow && block.firstColumn == block.lastColumn) return first;
  return first + ':' + d + ColumnLetters(block.lastColumn) + d + QString::number(block.lastRow);
}

QString FormulaSheetName(const QString& name) {
  // A plain name is nonempty, does not start with a digit, and has only letters, digits and
  // underscores.
  bool plain = !name.isEmpty() && !name[0].isDigit();
  for (const QChar c : name) plain = plain && (c.isLetterOrNumber() || c == '_');
  if (plain && ParseA1(name)) plain = false;  // "AB12" would read as a cell
  if (plain) return name;
  QString quoted = name;
  quoted.replace('\'', QLatin1String("''"));
  return '\'' + quoted + '\'';
}

std::optional<CellBlock> ParseA1(QStringView text) {
  text = text.trimmed();
  int pos = 0;
  CellBlock b;
  if (!ReadA1Cell(text, pos, b.firstRow, b.firstColumn)) return std::nullopt;
  b.lastRow = b.firstRow;
  b.lastColumn = b.firstColumn;
  if (pos < text.size() && text[pos] == ':') {
    ++pos;
    if (!ReadA1Cell(text, pos, b.lastRow, b.lastColumn)) return std::nullopt;
    // Corners given in either order are put in order, so "C2:A1" gives the same block as "A1:C2".
    if (b.lastRow < b.firstRow) std::swap(b.lastRow, b.firstRow);
    if (b.lastColumn < b.firstColumn) std::swap(b.lastColumn, b.firstColumn);
  }
  // Any trailing text, such as a third part, rejects the whole reference.
  if (pos != text.size()) return std::nullopt;
  return b;
}

}  // namespace workbook
