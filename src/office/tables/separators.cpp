/*
 * Reads and writes the position of one column separator in the TableColumnSeparators list of a
 * table or row object, indexing that list by a zero-based number.
 */
#include "office/tables/separators.h"

namespace office {

namespace {
constexpr const char* SeparatorsProperty = "TableColumnSeparators";
}

int ReadSeparator(const Variant& object, int Num) {
  return object.Get(SeparatorsProperty).Element(static_cast<size_t>(Num)).Get("Position").AsInt();
}

void WriteSeparator(const Variant& object, int Num, int Position) {
  Variant separators = object.Get(SeparatorsProperty);
  // The whole separator list is read, one entry's Position is changed, and the list is written
  // back as one property value.
  separators.Element(static_cast<size_t>(Num)).Set("Position", Position);
  object.Set(SeparatorsProperty, separators);
}

}  // namespace office
