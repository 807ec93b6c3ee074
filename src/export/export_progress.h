// Export: the steps of one export and the sheets it fills.
// How an export tells how far it is: the stage it is in, named for the
// user, and its position within the stage; and how it is asked to stop.
#pragma once

#include <QString>
#include <exception>

namespace export_ {

// The stages of an export in the order they come; a stage that was not
// asked for is left out.
enum class ExportStage {
  Data,         // the devices read, computed and written to the data sheet
  Statistics,   // the statistics sheet and the limit lines
  Chart,        // the chart, its picture and its PDF copy
  Journal,      // the daily journal sheet
  Compressing,  // the workbook's parts compressed into its file, the report drawn meanwhile
  Report,       // the report finished, when it takes longer than the workbook
  Saving,       // the workbook put in its place
};

// The stage's name as the progress bar shows it: "Данные", "Сжатие книги", ...
QString StageName(ExportStage stage);

// The progress display of an export. Each stage is entered, then shown
// with its positions (maximum 0: the stage cannot say how far it is) and
// moved through them; the display is hidden at the end, also after a fault.
class ExportProgress {
public:
  virtual ~ExportProgress() = default;
  virtual void EnterStage(ExportStage) {}
  virtual void Show(int minimum, int maximum) = 0;
  virtual void SetPosition(int position) = 0;
  virtual void Hide() = 0;
  // Whether the user asked the export to stop. The export looks at its
  // checkpoints (each device, each stage, each piece of the compressed
  // workbook) and then stops, leaving none of its files behind.
  virtual bool StopAsked() const { return false; }
};

// For callers that show no progress.
class NoExportProgress : public ExportProgress {
public:
  void Show(int, int) override {}
  void SetPosition(int) override {}
  void Hide() override {}
};

// Raised at a checkpoint when the user asked the export to stop.
class ExportStopped : public std::exception {
public:
  const char* what() const noexcept override { return "the export was stopped by the user"; }
};

// The checkpoint: raises ExportStopped when a stop was asked.
inline void StopIfAsked(const ExportProgress& progress) {
  if (progress.StopAsked()) throw ExportStopped();
}

}  // namespace export_
