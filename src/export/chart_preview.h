// The export's chart without the export's files: the same checks, reading,
// computing and chart building as the "Excel" button, into a workbook kept
// in memory, for the preview window to draw.
#pragma once

#include "export/export_request.h"
#include "chartview/chart_model.h"

#include <QStringList>
#include <memory>

class Workspace;

namespace workbook {
class Application;
}

class ChartPreview {
public:
  // Builds the chart of the selected devices in the request's range. When
  // the export would refuse or fail, there is no chart and Faults() says why.
  ChartPreview(const Workspace& workspace, const ExportRequest& request);
  ~ChartPreview();
  ChartPreview(const ChartPreview&) = delete;
  ChartPreview& operator=(const ChartPreview&) = delete;

  bool HasChart() const { return hasChart_; }
  const chartview::ChartModel& Model() const { return model_; }
  QChar DecimalPoint() const { return decimalPoint_; }
  const QStringList& Faults() const { return faults_; }

private:
  std::unique_ptr<workbook::Application> app_;  // owns the workbook the model reads
  chartview::ChartModel model_;
  bool hasChart_ = false;
  QChar decimalPoint_ = QLatin1Char('.');
  QStringList faults_;
};
