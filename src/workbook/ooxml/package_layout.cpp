/*
 * Numbers the workbook's sheets, drawings and charts into a PackageLayout, then turns that layout
 * into the ordered list of named part sources the packager zips. LayOut runs first, and every
 * builder reads the same numbers, so part names, content types and relationships agree. Small
 * parts are built up front and wrapped in WholePart. Worksheets and charts get their own sources,
 * which make their bytes only as they are pulled.
 */
#include "workbook/ooxml/package_layout.h"

#include "workbook/workbook.h"
#include "workbook/worksheet.h"

namespace workbook::ooxml {

// The first call moves the text out and clears the stored copy. Every later call returns false and
// leaves out as it is.
bool WholePart::Next(std::string& out) {
  if (done_) return false;
  out += text_;
  text_.clear();
  done_ = true;
  return true;
}

PackageLayout LayOut(const Workbook& book) {
  PackageLayout layout;
  auto& mutableBook = const_cast<Workbook&>(book);
  for (int i = 1; i <= book.SheetsCount(); ++i) {
    const Worksheet& ws = mutableBook.Sheets(i);
    SheetEntry entry;
    entry.worksheet = &ws;
    entry.name = ws.Name();
    entry.number = ++layout.worksheetCount;
    if (!ws.Charts().empty()) {
      entry.drawing = ++layout.drawingCount;
      for (const auto& chart : ws.Charts()) entry.charts.push_back(ChartPlacement{chart.get(), ++layout.chartCount});
    }
    // activeTab is the zero-based index of the active sheet, read before the push_back. It stays 0
    // if no sheet matches.
    if (&ws == &book.ActiveSheet()) layout.activeTab = int(layout.sheets.size());
    layout.sheets.push_back(std::move(entry));
  }
  return layout;
}

std::vector<PackagePart> PackageParts(const Workbook& book) {
  const PackageLayout layout = LayOut(book);
  std::vector<PackagePart> parts;
  auto whole = [&](std::string name, std::string text) {
    parts.push_back(PackagePart{std::move(name), std::make_unique<WholePart>(std::move(text))});
  };
  whole("[Content_Types].xml", ContentTypesXml(layout));
  whole("_rels/.rels", RootRelationshipsXml());
  whole("docProps/core.xml", CorePropertiesXml());
  whole("docProps/app.xml", AppPropertiesXml(layout));
  whole("xl/workbook.xml", WorkbookXml(book, layout));
  whole("xl/_rels/workbook.xml.rels", WorkbookRelationshipsXml(layout));
  whole("xl/styles.xml", StylesXml(book));
  // Each sheet's parts follow it in zip order: the sheet, then its relationships, drawing, drawing
  // relationships and charts. sharedStrings.xml comes after all the sheets.
  for (std::size_t i = 0; i < layout.sheets.size(); ++i) {
    const SheetEntry& sheet = layout.sheets[i];
    const bool active = int(i) == layout.activeTab;
    const std::string number = std::to_string(sheet.number);
    parts.push_back(PackagePart{"xl/worksheets/sheet" + number + ".xml", WorksheetSource(book, sheet, active)});
    if (sheet.drawing) whole("xl/worksheets/_rels/sheet" + number + ".xml.rels", SheetRelationshipsXml(sheet));
    if (sheet.drawing) {
      const std::string drawing = std::to_string(sheet.drawing);
      whole("xl/drawings/drawing" + drawing + ".xml", DrawingXml(sheet));
      whole("xl/drawings/_rels/drawing" + drawing + ".xml.rels", DrawingRelationshipsXml(sheet));
      for (const ChartPlacement& c : sheet.charts)
        parts.push_back(
            PackagePart{"xl/charts/chart" + std::to_string(c.number) + ".xml", ChartSource(book, *c.chart)});
    }
  }
  whole("xl/sharedStrings.xml", SharedStringsXml(book));
  return parts;
}

}  // namespace workbook::ooxml
