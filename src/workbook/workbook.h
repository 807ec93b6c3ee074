// A workbook: its worksheets in order, the active one, the shared strings and
// the cell formats, and the locale its sheets are named and read in.
#pragma once

#include "workbook/shared_strings.h"
#include "workbook/sheet_locale.h"
#include "workbook/style_table.h"

#include <QString>
#include <memory>
#include <vector>

namespace workbook {

class Worksheet;

class Workbook {
public:
  // `sheetCount` worksheets named by the locale ("Лист1", "Sheet1", ...).
  Workbook(const SheetLocale& locale, int sheetCount);
  ~Workbook();
  Workbook(const Workbook&) = delete;
  Workbook& operator=(const Workbook&) = delete;

  const SheetLocale& Locale() const { return locale_; }

  // Worksheets, 1-based; WorkbookError for an index outside 1..count.
  int SheetsCount() const { return int(sheets_.size()); }
  Worksheet& Sheets(int index);
  // A new worksheet named `name` that becomes sheet `index` (1..count + 1);
  // the sheets from there on move one place on. WorkbookError for an index
  // outside that range or a name Worksheet::SetName refuses.
  Worksheet& InsertSheet(int index, const QString& name);
  // The worksheet with that name (names compare without regard to case),
  // or nullptr.
  Worksheet* SheetByName(const QString& name) const;
  int IndexOf(const Worksheet& sheet) const;  // 1-based, 0 if not ours

  Worksheet& ActiveSheet() const { return *activeSheet_; }
  void SetActiveSheet(Worksheet& sheet);

  // Writes the workbook as Office Open XML. A file name whose extension is
  // not ".xlsx" gets ".xlsx" appended. Writes are atomic: an old file stays
  // intact if the save fails (FileWriteError with the system's reason).
  void SaveAs(const QString& fileName);
  // The full path of the saved file; empty before the first SaveAs.
  QString FullName() const { return fullName_; }

  // Parts of the workbook the file writer and the sheets share.
  SharedStrings& Strings() { return strings_; }
  const SharedStrings& Strings() const { return strings_; }
  // Cells of every sheet that hold a text: the references to Strings().
  std::size_t TextCellCount() const;
  StyleTable& Styles() { return styles_; }
  const StyleTable& Styles() const { return styles_; }

private:
  SheetLocale locale_;
  std::vector<std::unique_ptr<Worksheet>> sheets_;
  Worksheet* activeSheet_ = nullptr;
  SharedStrings strings_;
  StyleTable styles_;
  QString fullName_;
};

}  // namespace workbook
