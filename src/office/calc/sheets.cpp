/*
 * Wraps the sheet container of a document and the active sheet of its view. One TOOCalcSheet is
 * kept, and PointedSheet repoints it with this object's FDocument on every Items and Active call,
 * so earlier references follow the latest call. Active sheet reads and writes go through the
 * current controller, fetched anew each time.
 */
#include "office/calc/sheets.h"

namespace office {

TOOCalcSheets::TOOCalcSheets() : FSheet(std::make_unique<TOOCalcSheet>()) {}

TOOCalcSheets::~TOOCalcSheets() = default;

void TOOCalcSheets::ReleaseObjects() {
  FDocument.Clear();
  FSheet->ReleaseObjects();
}

// The document is handed over too, since the sheet points its cells, shapes and charts with it.
TOOCalcSheet& TOOCalcSheets::PointedSheet(const Variant& sheet) {
  FSheet->FSheetObj = sheet;
  FSheet->FDocument = FDocument;
  return *FSheet;
}

Variant TOOCalcSheets::Controller() const { return FDocument.Call("GetCurrentController"); }

int32_t TOOCalcSheets::Count() const { return FDocument.Call("GetSheets").Call("GetCount").AsInt(); }

TOOCalcSheet& TOOCalcSheets::Items(int32_t Index) {
  return PointedSheet(FDocument.Call("GetSheets").Call("GetByIndex", {Index}));
}

TOOCalcSheet& TOOCalcSheets::Active() { return PointedSheet(Controller().Call("GetActiveSheet")); }

// The index is found by matching the active sheet's name against each sheet in index order.
int32_t TOOCalcSheets::ActiveByIndex() const {
  std::string active = Controller().Call("GetActiveSheet").Call("GetName").AsString();
  Variant sheets = FDocument.Call("GetSheets");
  int32_t count = sheets.Call("GetCount").AsInt();
  for (int32_t i = 0; i < count; ++i)
    if (sheets.Call("GetByIndex", {i}).Call("GetName").AsString() == active) return i;
  return -1;
}

void TOOCalcSheets::SetActiveByIndex(int32_t Value) {
  Controller().Call("SetActiveSheet", {FDocument.Call("GetSheets").Call("GetByIndex", {Value})});
}

std::string TOOCalcSheets::ActiveByName() const {
  return Controller().Call("GetActiveSheet").Call("GetName").AsString();
}

void TOOCalcSheets::SetActiveByName(const std::string& Value) {
  Controller().Call("SetActiveSheet", {FDocument.Call("GetSheets").Call("GetByName", {Value})});
}

// The new sheet is activated by its name: an index beyond the last sheet puts it last, where
// the index finds no sheet.
void TOOCalcSheets::Insert(const std::string& NewSheetName, int32_t NewSheetIndex, bool SetActive) {
  Variant sheets = FDocument.Call("GetSheets");
  sheets.Call("InsertNewByName", {NewSheetName, NewSheetIndex});
  if (SetActive) Controller().Call("SetActiveSheet", {sheets.Call("GetByName", {NewSheetName})});
}

// Reads the name at Index and removes the sheet by that name, so both delete methods end in
// RemoveByName.
void TOOCalcSheets::DeleteByIndex(int32_t Index) {
  Variant sheets = FDocument.Call("GetSheets");
  std::string name = sheets.Call("GetByIndex", {Index}).Call("GetName").AsString();
  sheets.Call("RemoveByName", {name});
}

void TOOCalcSheets::DeleteByName(const std::string& Name) { FDocument.Call("GetSheets").Call("RemoveByName", {Name}); }

bool TOOCalcSheets::IsExist(const std::string& SheetName) const {
  return FDocument.Call("GetSheets").Call("HasByName", {SheetName}).AsBool();
}

}  // namespace office
