// Export: the steps of one export and the sheets it fills.
// What an export is asked to do, as the main window's controls hold it.
// The workspace supplies everything per device.
#pragma once

#include "export/export_progress.h"
#include "workspace/time_range.h"

#include <QDateTime>
#include <QString>

namespace export_ {

struct ExportRequest {
  QString saveDirectory;                                // Edit5
  QString title;                                        // Edit4; empty: no chart title
  QString channel2AxisName = QStringLiteral("Данные");  // Edit7
  bool pdfCopy = false;                                 // CheckBox8 "Сделать копию в формате PDF"
  QString pictureFile;                                  // the chart page also as a PNG image here; empty: none
  bool relativeValues = false;                          // CheckBox2 "Относительный, %" checked
  workspace::RangeTexts range;                          // the eight range selectors ComboBox1..ComboBox8
  QDateTime started;                                    // time stamp of the files; invalid = now
  bool statistics = false;                              // the "Статистика" sheet
  bool limitLines = false;                              // the logger's limits as dashed lines on the chart
  bool journal = false;                                 // the "Журнал" sheet of daily figures
  bool report = false;  // the "Отчёт" PDF beside the workbook (with the journal sheet)
};

}  // namespace export_
