#pragma once

#include "office/calc/calc_cell.h"
#include "office/calc/sheets.h"
#include "office/core/open_office.h"
#include "office/core/types.h"
#include "office/pagestyles/page_setup_owner.h"
#include "office/pagestyles/page_styles.h"
#include "office/pagestyles/printer.h"

#include <memory>
#include <string>

namespace office {

// A spreadsheet document.
class TOOCalc : public TOpenOffice, private PageSetupOwner {
public:
  TOOCalc();
  ~TOOCalc() override;

  void ReleaseObjects() override;
  // Stores the document: FileType "Calc", "Excel97" or "Excel2007", or a file name ending in
  // .ods, .xls or .xlsx, chooses the format (see CalcSaveTargetFor); the format's extension
  // is appended when the name lacks it. An existing file is overwritten.
  void SaveDocument(const std::string& FileName, const std::string& FileType) override;

  // Replaces every occurrence of the text on every sheet.
  void ReplaceAll(const std::string& SearchString, const std::string& ReplaceString, TOpenRP Param);
  // Freezes the active sheet's view left of column Cols and above row Rows. Refused for a
  // hidden document, whose view settings the office neither keeps nor stores.
  void FreezeAtCurrentSheet(int32_t Cols, int32_t Rows);
  // Writing False holds the document's views and actions until True is written. Reads what
  // was last written (False at first).
  bool ScreenUpdating() const;
  void SetScreenUpdating(bool Value);
  TOOCalcSheets& Sheets();
  TOOCalcPageStyles& PageStyles();
  TOOCalcPrinter& Printer();

  // The office's settings for all spreadsheets: whether references grow when cells are
  // inserted next to them, and whether formats are extended to data entered beside them.
  bool ExpandReferences() const;
  void SetExpandReferences(bool Value);
  bool ExtendFormat() const;
  void SetExtendFormat(bool Value);

protected:
  std::unique_ptr<TOOCalcCell> FCell;
  std::unique_ptr<TOOCalcSheets> FSheets;
  bool FScreenUpdating = false;
  std::unique_ptr<TOOCalcPageStyles> FPageStyles;
  std::unique_ptr<TOOCalcPrinter> FPrinter;

private:
  // The document whose views this wrapper holds, empty while it holds none.
  Variant FLockedDocument;
};

}  // namespace office
