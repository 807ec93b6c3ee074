// A workbook: its worksheets, the chart sheets not yet placed on a worksheet,
// the shared strings and the cell formats, and the file it is saved to.
#pragma once

#include "workbook/shared_strings.h"
#include "workbook/style_table.h"

#include <QString>
#include <memory>
#include <vector>

namespace workbook {

class Application;
class Chart;
class Worksheet;

class Workbook {
public:
  Workbook(Application& app, int sheetCount);
  ~Workbook();
  Workbook(const Workbook&) = delete;
  Workbook& operator=(const Workbook&) = delete;

  Application& Parent() const { return app_; }

  // Worksheets, 1-based; WorkbookError for an index outside 1..count.
  int SheetsCount() const { return int(sheets_.size()); }
  Worksheet& Sheets(int index);
  // The worksheet with that name (names compare without regard to case),
  // or nullptr.
  Worksheet* SheetByName(const QString& name) const;
  int IndexOf(const Worksheet& sheet) const;  // 1-based, 0 if not ours

  Worksheet& ActiveSheet() const { return *activeSheet_; }
  void SetActiveSheet(Worksheet& sheet);

  // Charts.Add: a new chart sheet placed after `after` (or before `before`,
  // or before the active sheet when both are null); `count` must be 1.
  // The chart sheet becomes a chart on a worksheet through Chart::Location.
  Chart& ChartsAdd(Worksheet* before = nullptr, Worksheet* after = nullptr, int count = 1);
  // Chart sheets not placed on a worksheet (saved as chart sheets).
  const std::vector<std::unique_ptr<Chart>>& ChartSheets() const { return chartSheets_; }

  // SaveAs: writes the workbook as Office Open XML. A file name whose
  // extension is not ".xlsx" gets ".xlsx" appended. Later Save calls write
  // to the same file. Only the access mode xlNoChange is accepted.
  // Writes are atomic: the old file stays intact if a save fails.
  void SaveAs(const QString& fileName, int accessMode = 1);
  // Save: writes again to the file of the last SaveAs; WorkbookError if
  // the workbook was never saved.
  void Save();
  // The full path of the saved file; empty before the first SaveAs.
  QString FullName() const { return fullName_; }
  // Close (without saving): the application lets the workbook go and
  // destroys it with its sheets and charts; every reference into it is
  // invalid afterwards. What was saved stays in the file.
  void Close();

  // Parts of the workbook the file writer and the sheets share.
  SharedStrings& Strings() { return strings_; }
  const SharedStrings& Strings() const { return strings_; }
  StyleTable& Styles() { return styles_; }
  const StyleTable& Styles() const { return styles_; }

  // Used by Chart::Location: hands an unplaced chart sheet over.
  std::unique_ptr<Chart> TakeChartSheet(Chart& chart);

private:
  friend class Application;
  Application& app_;
  std::vector<std::unique_ptr<Worksheet>> sheets_;
  std::vector<std::unique_ptr<Chart>> chartSheets_;
  Worksheet* activeSheet_ = nullptr;
  SharedStrings strings_;
  StyleTable styles_;
  QString fullName_;
  int chartsMade_ = 0;
};

}  // namespace workbook
