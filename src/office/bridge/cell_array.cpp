/*
 * Converts between the library's row-by-row blocks and the office's sequence-of-rows values.
 * Writing goes through BlockVariant, which builds each row with a per-cell converter and wraps the
 * whole as a packed array Variant. Reading goes through RowsOf, which extracts or converts the
 * office's value into rows of Any or OUString before each element becomes a CellValue or string.
 */
#include "office/bridge/cell_array.h"

#include "office/bridge/automation_error.h"
#include "office/bridge/uno_values.h"

#include <com/sun/star/uno/Sequence.hxx>

namespace office {

using bridge_detail::FromUtf8;
using bridge_detail::ToUtf8;
namespace css = com::sun::star;
using css::uno::Any;
using css::uno::Sequence;
using rtl::OUString;

namespace {

// An empty cell becomes an empty text, and an error becomes its text, so an error written and read
// back returns as a plain text.
Any AnyOfCell(const CellValue& value) {
  if (const double* number = std::get_if<double>(&value)) return Any(*number);
  if (const std::string* text = std::get_if<std::string>(&value)) return Any(FromUtf8(*text));
  if (const CellError* error = std::get_if<CellError>(&value)) return Any(FromUtf8(error->Text));
  return Any(OUString());
}

// Text is tried before number; an empty text and a void value both give the empty cell, and any
// other type throws naming the zero-based row and column.
CellValue CellOfAny(const Any& value, size_t row, size_t col) {
  OUString text;
  if (value >>= text) return text.isEmpty() ? CellValue() : CellValue(ToUtf8(text));
  double number = 0;
  if (value >>= number) return number;
  if (!value.hasValue()) return CellValue();
  throw AutomationError("read a block of cells", "",
                        "the value in row " + std::to_string(row) + ", column " + std::to_string(col) + " is of type " +
                            ToUtf8(value.getValueTypeName()) + ", not a number or a text");
}

// The rows of a block as the office gave them, converted to a sequence of sequences of the
// element type.
template <class Element>
Sequence<Sequence<Element>> RowsOf(const Variant& rows, const char* what) {
  Sequence<Sequence<Element>> seq;
  Any any = bridge_detail::AnyOf(rows);
  // A void value reads as a block with no rows.
  if (!any.hasValue()) return seq;
  if (any >>= seq) return seq;
  // When the value is not already rows of Element, the office's type converter is asked to make it
  // so; a failure is reported with the source type name.
  try {
    Any converted = bridge_detail::Converter()->convertTo(any, cppu::UnoType<Sequence<Sequence<Element>>>::get());
    converted >>= seq;
    return seq;
  } catch (...) {
    bridge_detail::RaiseCaught(std::string("read ") + what + " from a " + rows.TypeName());
  }
}

template <class Element, class Block, class Convert>
Variant BlockVariant(const Block& rows, Convert convert) {
  Sequence<Sequence<Element>> seq(static_cast<sal_Int32>(rows.size()));
  Sequence<Element>* out = seq.getArray();
  for (size_t i = 0; i < rows.size(); ++i) {
    Sequence<Element> row(static_cast<sal_Int32>(rows[i].size()));
    Element* cells = row.getArray();
    for (size_t j = 0; j < rows[i].size(); ++j) cells[j] = convert(rows[i][j]);
    // Each row is sized on its own, so rows of different lengths pass through unchanged.
    out[i] = std::move(row);
  }
  return Variant(bridge_detail::PackedArray(Any(seq)));
}

}  // namespace

Variant ToVariant(const CellArray& rows) { return BlockVariant<Any>(rows, AnyOfCell); }

Variant ToVariant(const TextArray& rows) {
  return BlockVariant<OUString>(rows, [](const std::string& text) { return FromUtf8(text); });
}

CellArray ToCellArray(const Variant& rows) {
  Sequence<Sequence<Any>> seq = RowsOf<Any>(rows, "a block of cells");
  // One output row per office row, each reserved to that row's length before its cells are
  // converted.
  CellArray out(static_cast<size_t>(seq.getLength()));
  for (sal_Int32 i = 0; i < seq.getLength(); ++i) {
    const Sequence<Any>& row = seq[i];
    std::vector<CellValue>& cells = out[static_cast<size_t>(i)];
    cells.reserve(static_cast<size_t>(row.getLength()));
    for (sal_Int32 j = 0; j < row.getLength(); ++j)
      cells.push_back(CellOfAny(row[j], static_cast<size_t>(i), static_cast<size_t>(j)));
  }
  return out;
}

TextArray ToTextArray(const Variant& rows) {
  Sequence<Sequence<OUString>> seq = RowsOf<OUString>(rows, "a block of texts");
  TextArray out(static_cast<size_t>(seq.getLength()));
  for (sal_Int32 i = 0; i < seq.getLength(); ++i) {
    std::vector<std::string>& texts = out[static_cast<size_t>(i)];
    texts.reserve(static_cast<size_t>(seq[i].getLength()));
    for (sal_Int32 j = 0; j < seq[i].getLength(); ++j) texts.push_back(ToUtf8(seq[i][j]));
  }
  return out;
}

}  // namespace office
