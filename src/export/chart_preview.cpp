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
#include "workbook/chart_model_of.h"
#include "workbook/object_model.h"

#include <new>

namespace export_ {

namespace {

// The export's messages, kept instead of shown.
class KeptMessages : public Prompts {
public:
  explicit KeptMessages(QStringList& messages) : messages_(messages) {}
  void Message(const QString& text) override { messages_ << text; }
  bool Question(const QString&, const QString&) override { return false; }
  std::optional<TColor> Colour(TColor) override { return std::nullopt; }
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
    if (wanted_ && !wanted_()) throw NoLongerWanted();
  }

private:
  const std::function<bool()>& wanted_;
};

}  // namespace

ChartPreview::ChartPreview(const Workspace& workspace, const ExportRequest& request, const QLocale& locale,
                           const std::function<bool()>& wanted)
    : app_(std::make_unique<workbook::Application>()) {
  app_->SetLocale(locale);
  const ExportLocale exportLocale = ExportLocaleOf(app_->Locale());
  decimalPoint_ = app_->Locale().Locale().decimalPoint().at(0);
  KeptMessages messages(faults_);
  StopWhenUnwanted progress(wanted);
  try {
    progress.Check();
    if (!ExportChecksPass(workspace, messages, exportLocale.decimalSeparator)) return;
    progress.Check();
    // The chart alone: no journal for a look at it.
    ExportRequest chartOnly = request;
    chartOnly.journal = chartOnly.report = false;
    app_->SetSheetsInNewWorkbook(SheetsInExportWorkbook(chartOnly));
    workbook::Workbook& book = app_->WorkbooksAdd();
    const VisualisedRange range = ParseVisualisedRange(chartOnly.range);
    const CountedSamples counted = CheckExportFits(workspace, chartOnly, range);
    progress.Check();
    FillWorkbook(workspace, chartOnly, exportLocale, range, book, progress, counted);
    progress.Check();
    const workbook::Worksheet& sheet = book.Sheets(1);
    if (sheet.ChartObjects().Count() == 0) return;
    model_ = workbook::ChartModelOf(sheet.ChartObjects().Item(1).Chart());
    // The workbook fixes the automatic time step it chose for the whole
    // range; zoomed in, the preview chooses again.
    model_.x.stepAuto = workspace.GraphSettings.TimeAuto != QLatin1String("NO");
    hasChart_ = true;
  } catch (const NoLongerWanted&) {
    abandoned_ = true;
    faults_.clear();
  } catch (const ExportError& e) {
    faults_ << e.Message();
  } catch (const LogFileError& e) {
    faults_ << e.Message();
  } catch (const workbook::WorkbookError& e) {
    faults_ << WorkbookFaultMessage(e.Message());
  } catch (const std::bad_alloc&) {
    faults_ << QStringLiteral("Не хватило памяти, чтобы построить график.");
  }
}

ChartPreview::~ChartPreview() = default;

}  // namespace export_
