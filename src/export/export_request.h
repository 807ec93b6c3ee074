// Export: the steps of one export and the sheets it fills.
// What an export is asked to do, as the main window's controls hold it, and
// the progress display it reports to. The workspace supplies everything per
// device.
#pragma once

#include "workspace/time_range.h"

#include <QDateTime>
#include <QString>

namespace export_ {

struct ExportRequest {
  QString saveDirectory;                                // "Директория сохранения"
  QString title;                                        // "Заголовок"; empty: no chart title
  QString channel2AxisName = QStringLiteral("Данные");  // the axis name of channel 2
  bool pdfCopy = false;                                 // "Сделать копию в формате PDF"
  QString pictureFile;                                  // the chart page also as a PNG image here; empty: none
  bool relativeValues = false;                          // "Относительный, %" checked
  workspace::RangeTexts range;                          // the eight range selectors
  QDateTime started;                                    // time stamp of the files; invalid = now
  bool statistics = false;                              // the "Статистика" sheet
  bool limitLines = false;                              // the logger's limits as dashed lines on the chart
  bool journal = false;                                 // the "Журнал" sheet of daily figures
  bool report = false;  // the "Отчёт" PDF beside the workbook (with the journal sheet)
};

// The window's progress bar during an export: shown with the table's row count as its
// maximum, moved to each device row, hidden at the end (also after a fault).
class ExportProgress {
public:
  virtual ~ExportProgress() = default;
  virtual void Show(int minimum, int maximum) = 0;
  virtual void SetPosition(int position) = 0;
  virtual void Hide() = 0;
};

// For callers that show no progress.
class NoExportProgress : public ExportProgress {
public:
  void Show(int, int) override {}
  void SetPosition(int) override {}
  void Hide() override {}
};

}  // namespace export_
