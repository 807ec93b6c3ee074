// A chart embedded in a worksheet (Worksheet.ChartObjects, and the same
// object as an item of Worksheet.Shapes): the chart and where it sits on
// the sheet, in points from the sheet's top left corner.
#pragma once

#include <memory>
#include <vector>

namespace workbook {

class Chart;

class ChartObject {
public:
  explicit ChartObject(std::unique_ptr<workbook::Chart> chart);
  ~ChartObject();

  workbook::Chart& Chart() const { return *chart_; }

  float Left() const { return left_; }
  void SetLeft(float points);
  float Top() const { return top_; }
  void SetTop(float points);
  float Width() const { return width_; }
  void SetWidth(float points);  // > 0
  float Height() const { return height_; }
  void SetHeight(float points);  // > 0

  std::unique_ptr<workbook::Chart> Release();

private:
  std::unique_ptr<workbook::Chart> chart_;
  float left_ = 0, top_ = 0, width_ = 360, height_ = 216;  // the application's default 5" x 3"
};

// Worksheet.ChartObjects and Worksheet.Shapes (a worksheet's only shapes
// are its charts, so both list the same objects in the same order).
class ChartObjectList {
public:
  int Count() const { return int(items_.size()); }
  ChartObject& Item(int index);  // 1-based; WorkbookError outside 1..Count
  const ChartObject& Item(int index) const;

  ChartObject& Add(std::unique_ptr<Chart> chart);
  std::unique_ptr<Chart> Remove(const Chart& chart);

private:
  std::vector<std::unique_ptr<ChartObject>> items_;
};

}  // namespace workbook
