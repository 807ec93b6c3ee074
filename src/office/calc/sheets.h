#pragma once

#include "office/bridge/variant.h"
#include "office/calc/sheet.h"
#include "office/core/types.h"

#include <memory>
#include <string>

namespace office {

class TOOCalc;

// The sheets of a spreadsheet document. Every accessor points the one sheet wrapper anew.
class TOOCalcSheets : public TObject {
public:
  TOOCalcSheets();
  ~TOOCalcSheets() override;

  virtual void ReleaseObjects();

  int32_t Count() const;
  // The sheet at the zero-based index.
  TOOCalcSheet& Items(int32_t Index);
  // The sheet that the document's view shows.
  TOOCalcSheet& Active();
  // The index of the active sheet (-1 when not found); writing activates the sheet there.
  int32_t ActiveByIndex() const;
  void SetActiveByIndex(int32_t Value);
  std::string ActiveByName() const;
  void SetActiveByName(const std::string& Value);

  // Inserts an empty sheet at the zero-based position NewSheetIndex (after the last sheet when
  // the index is beyond it); SetActive makes the new sheet the active one.
  void Insert(const std::string& NewSheetName, int32_t NewSheetIndex, bool SetActive);
  void DeleteByIndex(int32_t Index);
  void DeleteByName(const std::string& Name);
  bool IsExist(const std::string& SheetName) const;

private:
  friend class TOOCalc;
  TOOCalcSheet& PointedSheet(const Variant& sheet);
  Variant Controller() const;

  std::unique_ptr<TOOCalcSheet> FSheet;
  Variant FDocument;
};

}  // namespace office
