/*
 * Wraps one spreadsheet document. Its sheet, page-style and printer wrappers are made once and
 * pointed at FDocument each time they are fetched, so they follow whatever document the wrapper
 * holds. Saving picks the filter and file name through CalcSaveTargetFor. The screen lock
 * remembers the document it locked, so only that lock is undone. The office-wide settings are read
 * and written on a fresh GlobalSheetSettings instance at every call.
 */
#include "office/calc/calc.h"

#include "office/bridge/service_manager.h"
#include "office/calc/replace.h"
#include "office/calc/save_target.h"
#include "office/core/utilities.h"

namespace office {

namespace {

// A new instance on each call; its settings belong to the office as a whole, not to any one
// document.
Variant GlobalSheetSettings() {
  return CreateServiceManager().Call("CreateInstance", {"com.sun.star.sheet.GlobalSheetSettings"});
}

}  // namespace

TOOCalc::TOOCalc()
    : FCell(std::make_unique<TOOCalcCell>()),
      FSheets(std::make_unique<TOOCalcSheets>()),
      FPageStyles(std::make_unique<TOOCalcPageStyles>()),
      FPrinter(std::make_unique<TOOCalcPrinter>()) {
  // The office's URL for a new, empty spreadsheet.
  FNewName = "private:factory/scalc";
  FProgType = "calc";
}

TOOCalc::~TOOCalc() {
  FPrinter.reset();
  FPageStyles.reset();
  FCell.reset();
  FSheets.reset();
}

// The base class releases its objects first, then each owned wrapper drops what it points at.
void TOOCalc::ReleaseObjects() {
  TOpenOffice::ReleaseObjects();
  FCell->ReleaseObjects();
  FSheets->ReleaseObjects();
  FPageStyles->ReleaseObjects();
  FPrinter->ReleaseObjects();
}

void TOOCalc::SaveDocument(const std::string& FileName, const std::string& FileType) {
  Variant serviceManager = CreateServiceManager();
  CalcSaveTarget target = CalcSaveTargetFor(FileName, FileType);
  Variant properties(std::vector<Variant>{
      MakePropertyValue(serviceManager, "FilterName", target.Filter),
      MakePropertyValue(serviceManager, "Overwrite", true),
  });
  FDocument.Call("StoreAsURL", {FileNameToURL(target.FileName), properties});
}

void TOOCalc::ReplaceAll(const std::string& SearchString, const std::string& ReplaceString, TOpenRP Param) {
  // The descriptor is made once, through the active sheet, and the same one is handed to every
  // sheet.
  Variant descriptor = MakeReplaceDescriptor(FDocument.Call("GetCurrentController").Call("GetActiveSheet"),
                                             SearchString, ReplaceString, Param);
  Variant sheets = FDocument.Call("GetSheets");
  // The count is read once; with no sheets nothing is replaced.
  int32_t count = sheets.Call("GetCount").AsInt();
  for (int32_t i = 0; i < count; ++i) sheets.Call("GetByIndex", {i}).Call("ReplaceAll", {descriptor});
}

// The office keeps view settings, frozen panes among them, only for a document it shows: a hidden
// document would take the call, freeze nothing and store nothing.
void TOOCalc::FreezeAtCurrentSheet(int32_t Cols, int32_t Rows) {
  if (FDocument.Call("GetViewData").IsEmpty())
    throw Exception(
        "Cannot freeze rows and columns of a hidden document: the office keeps no view "
        "settings for it.");
  FDocument.Call("GetCurrentController").Call("FreezeAtPosition", {Cols, Rows});
}

bool TOOCalc::ScreenUpdating() const { return FScreenUpdating; }

// The document is locked once however often False is written, and unlocked only when this
// wrapper holds the lock: the office counts locks, and one left over would keep the views
// frozen while ScreenUpdating reads True.
void TOOCalc::SetScreenUpdating(bool Value) {
  // Writing True with no lock held, or False while one is held, only updates FScreenUpdating.
  if (Value && !FLockedDocument.IsEmpty()) {
    FLockedDocument.Call("UnLockControllers");
    FLockedDocument.Call("RemoveActionLock");
    FLockedDocument.Clear();
  } else if (!Value && FLockedDocument.IsEmpty()) {
    FDocument.Call("LockControllers");
    FDocument.Call("AddActionLock");
    // The locked document is kept so that the unlock goes to it even if FDocument has changed
    // since.
    FLockedDocument = FDocument;
  }
  FScreenUpdating = Value;
}

TOOCalcSheets& TOOCalc::Sheets() {
  FSheets->FDocument = FDocument;
  return *FSheets;
}

TOOCalcPageStyles& TOOCalc::PageStyles() {
  PointAtDocument(*FPageStyles, FDocument);
  return *FPageStyles;
}

TOOCalcPrinter& TOOCalc::Printer() {
  PointAtDocument(*FPrinter, FDocument);
  return *FPrinter;
}

bool TOOCalc::ExpandReferences() const { return GlobalSheetSettings().Get("ExpandReferences").AsBool(); }
void TOOCalc::SetExpandReferences(bool Value) { GlobalSheetSettings().Set("ExpandReferences", Value); }
bool TOOCalc::ExtendFormat() const { return GlobalSheetSettings().Get("ExtendFormat").AsBool(); }
void TOOCalc::SetExtendFormat(bool Value) { GlobalSheetSettings().Set("ExtendFormat", Value); }

}  // namespace office
