// Where every part of a workbook goes in the package, and the part
// sources the packager zips. Each part is written by its own source file.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace chart {
struct ChartDescription;
}

namespace workbook {
class Workbook;
class Worksheet;
}  // namespace workbook

namespace workbook::ooxml {

// Produces a part's bytes piece by piece, so a large sheet is never held
// in memory whole.
class PartSource {
public:
  virtual ~PartSource() = default;
  // Appends the next piece to `out`; false once the part is complete.
  virtual bool Next(std::string& out) = 0;
  // How much work making the part is, and how much of it is done: a
  // worksheet counts its cells, any other part 1, done when complete.
  virtual std::uint64_t Work() const { return 1; }
  virtual std::uint64_t WorkDone() const { return 0; }
};

// A part that is small enough to be made in one piece.
class WholePart : public PartSource {
public:
  explicit WholePart(std::string text) : text_(std::move(text)) {}
  bool Next(std::string& out) override;

private:
  std::string text_;
  bool done_ = false;
};

struct PackagePart {
  std::string name;  // "xl/worksheets/sheet1.xml"
  std::unique_ptr<PartSource> source;
};

// A chart of a worksheet's drawing.
struct ChartPlacement {
  const chart::ChartDescription* chart = nullptr;
  int number = 0;  // chartN.xml
};

struct SheetEntry {
  const Worksheet* worksheet = nullptr;
  QString name;
  int number = 0;   // sheetN.xml
  int drawing = 0;  // drawingN.xml, 0 when none
  std::vector<ChartPlacement> charts;
};

struct PackageLayout {
  std::vector<SheetEntry> sheets;
  int activeTab = 0;
  int chartCount = 0;
  int drawingCount = 0;
  int worksheetCount = 0;
};

PackageLayout LayOut(const Workbook& book);

// One function per part.
std::string ContentTypesXml(const PackageLayout& layout);
std::string RootRelationshipsXml();
std::string WorkbookRelationshipsXml(const PackageLayout& layout);
std::string SheetRelationshipsXml(const SheetEntry& sheet);
std::string DrawingRelationshipsXml(const SheetEntry& sheet);
std::string WorkbookXml(const Workbook& book, const PackageLayout& layout);
std::string StylesXml(const Workbook& book);
std::string SharedStringsXml(const Workbook& book);
std::string CorePropertiesXml();
std::string AppPropertiesXml(const PackageLayout& layout);
std::unique_ptr<PartSource> WorksheetSource(const Workbook& book, const SheetEntry& sheet, bool active);
std::string DrawingXml(const SheetEntry& sheet);
std::unique_ptr<PartSource> ChartSource(const Workbook& book, const chart::ChartDescription& chart);

// All parts of the package in zip order.
std::vector<PackagePart> PackageParts(const Workbook& book);

}  // namespace workbook::ooxml
