/*
 * Builds the export's charts for the preview window without writing a workbook, running the same
 * checks, range parsing, capacity check and chart description as an export. Messages the export
 * would show go into faults_ through KeptMessages instead of the user, and progress calls go
 * through StopWhenUnwanted, which throws to end the build once the caller stops wanting it. The
 * constructor's catch blocks turn each way of ending into state: abandonment clears faults, an
 * export error becomes its fault message, and exhausted memory becomes a fixed message.
 */
#include "export/chart_preview.h"

#include "workspace/prompts.h"
#include "workspace/workspace.h"
#include "export/build_workbook.h"
#include "export/export_capacity.h"
#include "export/export_checks.h"
#include "export/export_error.h"
#include "export/export_locale.h"
#include "export/visualised_range.h"
#include "logfile/logfile.h"
#include "workbook/sheet_locale.h"
#include "workbook/workbook_error.h"

#include <new>

namespace export_ {

namespace {

// The export's messages, kept instead of shown.
class KeptMessages : public workspace::Prompts {
public:
  explicit KeptMessages(QStringList& messages) : messages_(messages) {}
  void Message(const QString& text) override { messages_ << text; }
  // Any question the export asks is declined, since nobody is there to answer it.
  bool Question(const QString&, const QString&) override { return false; }
  std::optional<workspace::RgbColour> Colour(workspace::RgbColour) override { return std::nullopt; }
  QStringList OpenFiles(const QString&, const QString&, const QString&) override { return {}; }
  std::optional<QString> Folder(const QString&, const QString&) override { return std::nullopt; }

private:
  QStringList& messages_;
};

struct NoLongerWanted {};

// The export's progress, moved to each device row: where a build that is
// no longer wanted stops.
class StopWhenUnwanted : public ExportProgress {
public:
  explicit StopWhenUnwanted(const std::function<bool()>& wanted) : wanted_(wanted) {}
  void Show(int, int) override { Check(); }
  void SetPosition(int) override { Check(); }
  void Hide() override {}
  void Check() const {
    // An empty function never stops the build.
    if (wanted_ && !wanted_()) throw NoLongerWanted();
  }

private:
  // Refers to the constructor's parameter, which outlives this object because both live only
  // inside the constructor.
  const std::function<bool()>& wanted_;
};

}  // namespace

ChartPreview::ChartPreview(const workspace::Workspace& workspace, const ExportRequest& request, const QLocale& locale,
                           const std::function<bool()>& wanted) {
  const workbook::SheetLocale sheetLocale(locale);
  const ExportLocale exportLocale = ExportLocaleOf(sheetLocale);
  decimalPoint_ = sheetLocale.Locale().decimalPoint().at(0);
  KeptMessages messages(faults_);
  StopWhenUnwanted progress(wanted);
  try {
    progress.Check();
    // A refusal leaves hasChart_ false, and its reasons are already in faults_ through
    // KeptMessages.
    if (!ExportChecksPass(workspace, messages, exportLocale.decimalSeparator)) return;
    progress.Check();
    // The chart alone: no journal for a look at it.
    ExportRequest chartOnly = request;
    chartOnly.journal = chartOnly.report = false;
    const VisualisedRange range = ParseVisualisedRange(chartOnly.range);
    const CountedSamples counted = CheckExportFits(workspace, range);
    progress.Check();
    if (!DescribeExportCharts(workspace, chartOnly, exportLocale, sheetLocale, range, progress, counted, models_))
      return;
    progress.Check();
    // The export fixes the automatic time step it chose for the whole
    // range; zoomed in, the preview chooses again.
    for (chart::ChartDescription& model : models_) model.x.stepAuto = workspace.graph.timeAuto;
    // Set only after every step has passed, so any exception leaves HasChart() false.
    hasChart_ = true;
  } catch (const NoLongerWanted&) {
    abandoned_ = true;
    // An abandoned build reports neither chart nor faults, so messages kept before the stop are
    // dropped.
    faults_.clear();
  } catch (const errors::Error& e) {
    faults_ << FaultMessage(e);
  } catch (const std::bad_alloc&) {
    faults_ << QStringLiteral("Не хватило памяти, чтобы построить график.");
  }
}

ChartPreview::~ChartPreview() = default;

}  // namespace export_
