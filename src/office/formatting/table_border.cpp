/*
 * Reads and writes the TableBorder struct property of FTableBorderObj. A read fetches the whole
 * struct and extracts one line member. Writing one line builds a fresh struct in which only that
 * line's validity flag is true, so the other lines keep their values. SetAll marks all six lines
 * valid. Every write marks the distance invalid.
 */
#include "office/formatting/table_border.h"

#include "office/formatting/record_codec.h"

#include <cstring>

namespace office {

namespace {

// Struct created fresh for every write.
const char* const kTableBorderStruct = "com.sun.star.table.TableBorder";

struct LineMembers {
  const char* Line;
  const char* Valid;
};

#define OFFICE_TABLE_BORDER_MEMBERS(Name, Type, Line, Valid) {Line, Valid},
// Six pairs in table order, from LeftLine to VerticalLine.
const LineMembers kLines[] = {OFFICE_TABLE_BORDER_LINES(OFFICE_TABLE_BORDER_MEMBERS)};
#undef OFFICE_TABLE_BORDER_MEMBERS

}  // namespace

void TOOTableBorder::ReleaseObjects() { FTableBorderObj.Clear(); }

// Fetches the whole TableBorder struct on every call.
TOpenBorderLine TOOTableBorder::ReadLine(const char* member) const {
  return FromStruct<TOpenBorderLine>(FTableBorderObj.Get("TableBorder").Get(member));
}

void TOOTableBorder::WriteLine(const char* member, const TOpenBorderLine& value) {
  Variant serviceManager = CreateServiceManager();
  Variant border = serviceManager.Call("Bridge_GetStruct", {kTableBorderStruct});
  border.Set(member, ToStruct(serviceManager, value));
  // Compares by content, so member "TopLine" makes IsTopLineValid true and the other five flags
  // false.
  for (const LineMembers& line : kLines) border.Set(line.Valid, std::strcmp(line.Line, member) == 0);
  // Keeps the office's current distance.
  border.Set("IsDistanceValid", false);
  FTableBorderObj.Set("TableBorder", border);
}

void TOOTableBorder::SetAll(const TOpenBorderLine& Value, TOpenTB Lines) {
  Variant serviceManager = CreateServiceManager();
  Variant border = serviceManager.Call("Bridge_GetStruct", {kTableBorderStruct});
  Variant filled = ToStruct(serviceManager, Value);
  // All-zero line, used for lines that the Lines argument leaves out.
  Variant cleared = ToStruct(serviceManager, TOpenBorderLine{});
  Variant outer = Lines != otbNone ? filled : cleared;
  Variant horizontal = (Lines == otbOuterHori || Lines == otbOuterHoriVert) ? filled : cleared;
  // For example, otbOuterHori fills the four outer lines and the horizontal line, and clears the
  // vertical line.
  Variant vertical = (Lines == otbOuterVert || Lines == otbOuterHoriVert) ? filled : cleared;
  border.Set("LeftLine", outer);
  border.Set("RightLine", outer);
  border.Set("TopLine", outer);
  border.Set("BottomLine", outer);
  border.Set("HorizontalLine", horizontal);
  border.Set("VerticalLine", vertical);
  // All six flags are valid, so the cleared lines overwrite whatever the office had.
  for (const LineMembers& line : kLines) border.Set(line.Valid, true);
  border.Set("IsDistanceValid", false);
  FTableBorderObj.Set("TableBorder", border);
}

#define OFFICE_DEFINE_TABLE_BORDER_LINE(Name, Type, Line, Valid) \
  Type TOOTableBorder::Name() const { return ReadLine(Line); }   \
  void TOOTableBorder::Set##Name(const Type& Value) { WriteLine(Line, Value); }
// Left() reads "LeftLine", and SetLeft writes only that line.
OFFICE_TABLE_BORDER_LINES(OFFICE_DEFINE_TABLE_BORDER_LINE)
#undef OFFICE_DEFINE_TABLE_BORDER_LINE

}  // namespace office
