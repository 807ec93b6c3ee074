// Export: the steps of one export and the sheets it fills.
// The export's charts without the export's files: the same checks, reading,
// computing and chart description as the "Excel" button, without a
// workbook, for the preview window to draw.
#pragma once

#include "export/export_request.h"
#include "chart/chart_description.h"

#include <QLocale>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace workspace {
class Workspace;
}  // namespace workspace

namespace export_ {

class ChartPreview {
public:
  // Builds the chart of the selected devices in the request's range, with
  // the numbers of `locale` (the export's). When the export would refuse
  // or fail, there is no chart and Faults() says why. `wanted` is asked
  // before each device: once it says no, the build stops there, with
  // neither chart nor faults, and Abandoned() says so.
  ChartPreview(const workspace::Workspace& workspace, const ExportRequest& request, const QLocale& locale,
               const std::function<bool()>& wanted = {});
  ~ChartPreview();
  ChartPreview(const ChartPreview&) = delete;
  ChartPreview& operator=(const ChartPreview&) = delete;

  bool HasChart() const { return hasChart_; }
  bool Abandoned() const { return abandoned_; }
  // The charts in order ("График", "График 2" ...); Model() is the first.
  const std::vector<chart::ChartDescription>& Models() const { return models_; }
  const chart::ChartDescription& Model() const { return models_.front(); }
  QChar DecimalPoint() const { return decimalPoint_; }
  const QStringList& Faults() const { return faults_; }

private:
  std::vector<chart::ChartDescription> models_;
  bool hasChart_ = false;
  bool abandoned_ = false;
  QChar decimalPoint_ = QLatin1Char('.');
  QStringList faults_;
};

}  // namespace export_
