// The export's chart without the export's files: the same checks, reading,
// computing and chart building as the "Excel" button, into a workbook kept
// in memory, for the preview window to draw.
#pragma once

#include "export/export_request.h"
#include "chartview/chart_model.h"

#include <QLocale>
#include <QStringList>
#include <functional>
#include <memory>

class Workspace;

namespace workbook {
class Application;
}

namespace export_ {

class ChartPreview {
public:
  // Builds the chart of the selected devices in the request's range, with
  // the numbers of `locale` (the export's). When the export would refuse
  // or fail, there is no chart and Faults() says why. `wanted` is asked
  // before each device: once it says no, the build stops there, with
  // neither chart nor faults, and Abandoned() says so.
  ChartPreview(const Workspace& workspace, const ExportRequest& request, const QLocale& locale,
               const std::function<bool()>& wanted = {});
  ~ChartPreview();
  ChartPreview(const ChartPreview&) = delete;
  ChartPreview& operator=(const ChartPreview&) = delete;

  bool HasChart() const { return hasChart_; }
  bool Abandoned() const { return abandoned_; }
  const chartview::ChartModel& Model() const { return model_; }
  QChar DecimalPoint() const { return decimalPoint_; }
  const QStringList& Faults() const { return faults_; }

private:
  std::unique_ptr<workbook::Application> app_;  // owns the workbook the model reads
  chartview::ChartModel model_;
  bool hasChart_ = false;
  bool abandoned_ = false;
  QChar decimalPoint_ = QLatin1Char('.');
  QStringList faults_;
};

}  // namespace export_
