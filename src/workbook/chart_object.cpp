/*
 * Keeps an embedded chart together with its place and size on a worksheet in points, and the
 * worksheet's list that owns these objects. Chart::Location moves a chart between lists in two
 * steps. Remove releases the chart before erasing its holder, and Add wraps it in a new object
 * with the default geometry.
 */
#include "workbook/chart_object.h"

#include "workbook/chart.h"
#include "workbook/workbook_error.h"

#include <algorithm>

namespace workbook {

ChartObject::ChartObject(std::unique_ptr<workbook::Chart> chart) : chart_(std::move(chart)) {}
ChartObject::~ChartObject() = default;

namespace {
void CheckPosition(const char* name, float points) {
  // A position of 0 is allowed while a size must be above 0; both negated tests also refuse NaN.
  if (!(points >= 0 && points <= 169056))
    throw WorkbookError(QString("Shape.%1: %2 points is outside the sheet").arg(name).arg(points));
}
void CheckSize(const char* name, float points) {
  if (!(points > 0 && points <= 169056))
    throw WorkbookError(QString("Shape.%1: %2 points is not a usable size").arg(name).arg(points));
}
}  // namespace

void ChartObject::SetLeft(float points) {
  CheckPosition("Left", points);
  left_ = points;
}
void ChartObject::SetTop(float points) {
  CheckPosition("Top", points);
  top_ = points;
}
void ChartObject::SetWidth(float points) {
  CheckSize("Width", points);
  width_ = points;
}
void ChartObject::SetHeight(float points) {
  CheckSize("Height", points);
  height_ = points;
}

std::unique_ptr<workbook::Chart> ChartObject::Release() { return std::move(chart_); }

ChartObject& ChartObjectList::Item(int index) {
  if (index < 1 || index > Count())
    throw WorkbookError(QString("ChartObjects(%1): the sheet has %2 chart(s)").arg(index).arg(Count()));
  return *items_[index - 1];
}

// Reuses the non-const Item so that the const version keeps the same 1-based range check.
const ChartObject& ChartObjectList::Item(int index) const { return const_cast<ChartObjectList*>(this)->Item(index); }

ChartObject& ChartObjectList::Add(std::unique_ptr<Chart> chart) {
  items_.push_back(std::make_unique<ChartObject>(std::move(chart)));
  return *items_.back();
}

std::unique_ptr<Chart> ChartObjectList::Remove(const Chart& chart) {
  auto it = std::find_if(items_.begin(), items_.end(), [&](const auto& o) { return &o->Chart() == &chart; });
  // A chart that is not in this list gives nullptr, and the list is left unchanged.
  if (it == items_.end()) return nullptr;
  auto released = (*it)->Release();
  items_.erase(it);
  return released;
}

}  // namespace workbook
