#pragma once

#include "office/bridge/variant.h"
#include "office/calc/calc_types.h"
#include "office/charts/base_chart.h"
#include "office/core/types.h"
#include "office/formatting/records.h"

#include <cstdint>
#include <memory>
#include <string>

namespace office {

// The charts of one kind on a sheet. A chart's kind is the type of its diagram; its name is
// its name in the sheet's chart table, which all kinds share.
class TOOBaseCharts : public TObject {
public:
  virtual void ReleaseObjects();

  // The number of charts of this kind on the sheet.
  int32_t Count() const;
  // Adds a chart of this kind at Rect (1/100 mm) over the ranges; a name that the sheet's
  // chart table has already raises "Chart with specified name already exist.".
  void Append(const std::string& ChartName, const TOpenRect& Rect, const TOpenRangeAddresses& RangeAddresses,
              bool ColHeaders, bool RowHeaders);
  void Delete(const std::string& ChartName);
  // True when the sheet has a chart of any kind with the name.
  bool IsExist(const std::string& ChartName) const;

protected:
  TOOBaseCharts(const char* DType, const char* IndexName, const char* KindName);

  // Points the chart at the Index-th chart of this kind (from 0), or raises the kind's index
  // message.
  void PointAtIndex(TOOBaseChart& chart, int32_t Index) const;
  // Points the chart at the chart of the name, or raises the kind's message when the chart is
  // of another kind.
  void PointAtName(TOOBaseChart& chart, const std::string& ChartName) const;

  std::string FDType;
  Variant FDocument;
  Variant FSheetObj;

private:
  friend class ChartCollectionOwner;
  Variant Charts() const;

  std::string FIndexName;
  std::string FKindName;
};

// The collection of one chart kind, with its one reused chart wrapper.
template <class Chart>
class TOOChartsOf : public TOOBaseCharts {
public:
  ~TOOChartsOf() override { FChart.reset(); }

  void ReleaseObjects() override {
    TOOBaseCharts::ReleaseObjects();
    FChart->ReleaseObjects();
  }

  // The Index-th chart of this kind on the sheet (from 0).
  Chart& Items(int32_t Index) {
    PointAtIndex(*FChart, Index);
    return *FChart;
  }
  Chart& operator[](int32_t Index) { return Items(Index); }
  Chart& ItemsByName(const std::string& ChartName) {
    PointAtName(*FChart, ChartName);
    return *FChart;
  }

protected:
  TOOChartsOf(const char* DType, const char* IndexName, const char* KindName)
      : TOOBaseCharts(DType, IndexName, KindName), FChart(std::make_unique<Chart>()) {}

private:
  std::unique_ptr<Chart> FChart;
};

#define OFFICE_CHART_COLLECTION(Chart, Charts, Service, IndexName, KindName) \
  class Charts : public TOOChartsOf<Chart> {                                 \
  public:                                                                    \
    Charts() : TOOChartsOf<Chart>(Service, IndexName, KindName) {}           \
  };
OFFICE_CHART_KINDS(OFFICE_CHART_COLLECTION)
#undef OFFICE_CHART_COLLECTION

// Chart collections are pointed at a document and one of its sheets only by the sheet that
// owns them. Such an owner derives from this class.
class ChartCollectionOwner {
protected:
  static void PointAt(TOOBaseCharts& target, const Variant& document, const Variant& sheet);
};

}  // namespace office
