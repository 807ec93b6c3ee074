/*
 * Keeps one sheet's shared chart table but shows each collection only the charts whose diagram
 * type equals FDType, so indexes count charts of this kind and names span all kinds. The owning
 * sheet must set FDocument and FSheetObj through ChartCollectionOwner::PointAt first, since every
 * call reaches the table through FSheetObj. Each lookup re-reads the table, opening every chart's
 * embedded document to read its diagram type. Items and ItemsByName repoint one reused chart
 * wrapper, so a reference from an earlier call then refers to the newest chart.
 */
#include "office/charts/chart_collections.h"

#include "office/bridge/service_manager.h"
#include "office/formatting/record_codec.h"

#include <vector>

namespace office {

namespace {

// A chart's kind is this string, compared as-is with FDType.
std::string DiagramTypeOf(const Variant& chartDocument) {
  return chartDocument.Call("GetDiagram").Call("GetDiagramType").AsString();
}

// Copies the host range field by field into a freshly made cell-range struct.
Variant RangeAddressStruct(const Variant& serviceManager, const TOpenRangeAddress& range) {
  Variant s = serviceManager.Call("Bridge_GetStruct", {"com.sun.star.table.CellRangeAddress"});
  s.Set("Sheet", range.Sheet);
  s.Set("StartColumn", range.StartColumn);
  s.Set("StartRow", range.StartRow);
  s.Set("EndColumn", range.EndColumn);
  s.Set("EndRow", range.EndRow);
  return s;
}

}  // namespace

TOOBaseCharts::TOOBaseCharts(const char* DType, const char* IndexName, const char* KindName)
    : FDType(DType), FIndexName(IndexName), FKindName(KindName) {}

void TOOBaseCharts::ReleaseObjects() {
  FDocument.Clear();
  FSheetObj.Clear();
}

Variant TOOBaseCharts::Charts() const { return FSheetObj.Call("GetCharts"); }

// Counts only charts of this kind; with a table of bar, pie, bar and FDType the bar type, the
// result is 2.
int32_t TOOBaseCharts::Count() const {
  Variant charts = Charts();
  int32_t total = charts.Call("GetCount").AsInt();
  int32_t count = 0;
  for (int32_t i = 0; i < total; ++i)
    if (DiagramTypeOf(charts.Call("GetByIndex", {i}).Get("EmbeddedObject")) == FDType) ++count;
  return count;
}

void TOOBaseCharts::Append(const std::string& ChartName, const TOpenRect& Rect,
                           const TOpenRangeAddresses& RangeAddresses, bool ColHeaders, bool RowHeaders) {
  Variant charts = Charts();
  // The table is shared by all kinds, so a chart of another kind with the same name also blocks
  // this one.
  if (charts.Call("HasByName", {ChartName}).AsBool()) throw Exception("Chart with specified name already exist.");
  Variant serviceManager = CreateServiceManager();
  Variant rectangle = ToStruct(serviceManager, Rect);
  std::vector<Variant> ranges;
  ranges.reserve(RangeAddresses.size());
  for (const TOpenRangeAddress& range : RangeAddresses) ranges.push_back(RangeAddressStruct(serviceManager, range));
  charts.Call("AddNewByName", {ChartName, rectangle, Variant(std::move(ranges)), ColHeaders, RowHeaders});
  Variant chartDocument = charts.Call("GetByName", {ChartName}).Get("EmbeddedObject");
  // The new chart gets a diagram of FDType from its own document; without this step it keeps the
  // office's default diagram and belongs to whichever kind that diagram is.
  chartDocument.Call("SetDiagram", {chartDocument.Call("CreateInstance", {FDType})});
}

// Removes the named chart whatever its kind.
void TOOBaseCharts::Delete(const std::string& ChartName) { Charts().Call("RemoveByName", {ChartName}); }

bool TOOBaseCharts::IsExist(const std::string& ChartName) const {
  return Charts().Call("HasByName", {ChartName}).AsBool();
}

void TOOBaseCharts::PointAtIndex(TOOBaseChart& chart, int32_t Index) const {
  // The bound comes from a full walk of the table, and the loop below walks it again.
  if (Index < 0 || Index >= Count()) throw Exception(FIndexName + " index out of bounds.");
  // The wrapper is cleared before the search, so it stays empty if no chart matches.
  chart.FObj.Clear();
  chart.FDocument = FDocument;
  Variant charts = Charts();
  int32_t total = charts.Call("GetCount").AsInt();
  int32_t ofKind = 0;
  for (int32_t i = 0; i < total; ++i) {
    Variant chartDocument = charts.Call("GetByIndex", {i}).Get("EmbeddedObject");
    if (DiagramTypeOf(chartDocument) != FDType) continue;
    // Post-increment compares before counting, so the first chart of this kind is Index 0; Index 1
    // over bar, pie, bar is the third chart.
    if (ofKind++ == Index) {
      chart.FObj = chartDocument;
      return;
    }
  }
}

void TOOBaseCharts::PointAtName(TOOBaseChart& chart, const std::string& ChartName) const {
  Variant chartDocument = Charts().Call("GetByName", {ChartName}).Get("EmbeddedObject");
  // The kind is checked before the wrapper changes, so a mismatch leaves its earlier document and
  // object in place.
  if (DiagramTypeOf(chartDocument) != FDType)
    throw Exception("Chart \"" + ChartName + "\" is not a " + FKindName + ".");
  chart.FDocument = FDocument;
  chart.FObj = chartDocument;
}

void ChartCollectionOwner::PointAt(TOOBaseCharts& target, const Variant& document, const Variant& sheet) {
  target.FDocument = document;
  target.FSheetObj = sheet;
}

}  // namespace office
