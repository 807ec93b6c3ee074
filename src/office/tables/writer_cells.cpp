/*
 * Implements the cell and range wrappers of text tables. Plain values and cell properties go
 * straight to FCellObj, while Font, Para, RangeName, Merge and Split go through a table cursor
 * over the same cells. Point stores the cell object and a cursor factory and marks the cursor
 * stale, and CurrentCursor builds the cursor the first time it is needed. Every content setter
 * calls ContentWritten, so the next formatting access makes a fresh cursor.
 */
#include "office/tables/writer_cells.h"

#include "office/formatting/record_codec.h"

namespace office {

void TOOWriterBaseCell::ReleaseObjects() {
  TOOBaseCell::ReleaseObjects();
  FTTCursor.Clear();
  // Dropping the factory also releases the table Variant that its lambda captured.
  FMakeCursor = nullptr;
  FCursorStale = false;
}

void TOOWriterBaseCell::Point(const Variant& cells, std::function<Variant()> makeCursor) {
  FCellObj = cells;
  // The old cursor is cleared so that a cursor over the previous cells never carries formatting
  // for the new ones.
  FTTCursor.Clear();
  FMakeCursor = std::move(makeCursor);
  FCursorStale = true;  // made when formatting first needs it: plain values need no cursor
}

const Variant& TOOWriterBaseCell::CurrentCursor() const {
  // With no factory, as after ReleaseObjects, the cleared cursor is returned unchanged.
  if (FCursorStale && FMakeCursor) {
    FTTCursor = FMakeCursor();
    FCursorStale = false;
  }
  return FTTCursor;
}

TOOCharProperties& TOOWriterBaseCell::Font() {
  PointAt(*FFont, CurrentCursor());
  return *FFont;
}

TOOParaProperties& TOOWriterBaseCell::Para() {
  PointAt(*FPara, CurrentCursor());
  return *FPara;
}

TColor TOOWriterBaseCell::BackColor() const { return ReadProperty<TColor>(FCellObj, "BackColor"); }
void TOOWriterBaseCell::SetBackColor(const TColor& Value) { WriteProperty<TColor>(FCellObj, "BackColor", Value); }
bool TOOWriterBaseCell::BackColorTransparent() const { return ReadProperty<bool>(FCellObj, "BackTransparent"); }
void TOOWriterBaseCell::SetBackColorTransparent(const bool& Value) {
  WriteProperty<bool>(FCellObj, "BackTransparent", Value);
}

std::string TOOWriterBaseCell::RangeName() const { return CurrentCursor().Call("GetRangeName").AsString(); }

void TOOWriterBaseCell::SetVertAlignment(TOpenFVO Value) { WriteProperty<TOpenFVO>(FCellObj, "VertOrient", Value); }

bool TOOWriterBaseCell::Merge() { return CurrentCursor().Call("MergeRange").AsBool(); }

bool TOOWriterBaseCell::Split(int Count, bool Horizontal) {
  return CurrentCursor().Call("SplitRange", {Count, Horizontal}).AsBool();
}

TOpenDT TOOWriterCell::DataType() const { return ReadProperty<TOpenDT>(FCellObj, "Type"); }

std::string TOOWriterCell::AsText() const { return FCellObj.Call("GetString").AsString(); }
void TOOWriterCell::SetAsText(const std::string& Value) {
  FCellObj.Call("SetString", {Value});
  ContentWritten();
}

double TOOWriterCell::AsNumber() const { return FCellObj.Call("GetValue").AsDouble(); }
void TOOWriterCell::SetAsNumber(double Value) {
  FCellObj.Call("SetValue", {Value});
  ContentWritten();
}

// A date is read as the cell's plain numeric value, the same call that AsNumber makes.
double TOOWriterCell::AsDate() const { return FCellObj.Call("GetValue").AsDouble(); }
void TOOWriterCell::SetAsDate(double Value) {
  FCellObj.Call("SetValue", {Value});
  ContentWritten();
}

std::string TOOWriterCell::AsFormula() const { return FCellObj.Call("GetFormula").AsString(); }
void TOOWriterCell::SetAsFormula(const std::string& Value) {
  FCellObj.Call("SetFormula", {Value});
  ContentWritten();
}

// ToCellArray turns the office's row-by-row data array into a CellArray.
CellArray TOOWriterCellRange::AsArray() const { return ToCellArray(FCellObj.Call("GetDataArray")); }

void TOOWriterCellRange::SetAsArray(const CellArray& Value) {
  FCellObj.Call("SetDataArray", {ToVariant(Value)});
  ContentWritten();
}

}  // namespace office
