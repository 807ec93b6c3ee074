/*
 * Reads and writes the content of one cell through the cell object's string, value and formula
 * calls, and reads its place and size through the Position and Size properties. AsDate and
 * AsNumber share the same value, so a date is just a number here.
 */
#include "office/calc/calc_cell.h"

#include "office/formatting/record_codec.h"

namespace office {

TOpenDT TOOCalcCell::DataType() const { return ReadProperty<TOpenDT>(FCellObj, "Type"); }

std::string TOOCalcCell::AsText() const { return FCellObj.Call("GetString").AsString(); }
void TOOCalcCell::SetAsText(const std::string& Value) { FCellObj.Call("SetString", {Value}); }

double TOOCalcCell::AsNumber() const { return FCellObj.Call("GetValue").AsDouble(); }
void TOOCalcCell::SetAsNumber(double Value) { FCellObj.Call("SetValue", {Value}); }

// Nothing here sets a date number format, so a cell written through SetAsDate shows a plain number
// until its Format is set.
double TOOCalcCell::AsDate() const { return FCellObj.Call("GetValue").AsDouble(); }
void TOOCalcCell::SetAsDate(double Value) { FCellObj.Call("SetValue", {Value}); }

std::string TOOCalcCell::AsFormula() const { return FCellObj.Call("GetFormula").AsString(); }
void TOOCalcCell::SetAsFormula(const std::string& Value) { FCellObj.Call("SetFormula", {Value}); }

int32_t TOOCalcCell::Left() const { return ReadProperty<TOpenPoint>(FCellObj, "Position").X; }
int32_t TOOCalcCell::Top() const { return ReadProperty<TOpenPoint>(FCellObj, "Position").Y; }
int32_t TOOCalcCell::Width() const { return ReadProperty<TOpenSize>(FCellObj, "Size").Width; }
int32_t TOOCalcCell::Height() const { return ReadProperty<TOpenSize>(FCellObj, "Size").Height; }

}  // namespace office
