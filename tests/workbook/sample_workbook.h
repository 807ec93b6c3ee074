// A small workbook made the way the export makes its workbooks: a data sheet
// with two device blocks and one XY chart with two value axes on the first
// sheet, described by a chart description.
#pragma once

#include "chart/chart_description.h"
#include "workbook/range.h"
#include "workbook/workbook.h"
#include "workbook/workbook_error.h"
#include "workbook/worksheet.h"

#include <QString>
#include <memory>

namespace workbook_test {

struct SampleDevice {
  QString file;                    // header of the block
  QStringList times;               // date-time texts in the workbook's locale
  QStringList channel1, channel2;  // value texts with a full stop
};

// Two devices of five samples each, 15 minutes apart from 24.09.2018 15:30,
// channel 1 around 20 °C and channel 2 around 50 %.
std::vector<SampleDevice> SampleDevices(const workbook::SheetLocale& locale);

struct SampleWorkbook {
  std::unique_ptr<workbook::Workbook> book;
  std::shared_ptr<chart::ChartDescription> chart;  // on sheet 1, its values read from the cells
};

// Builds the workbook in `locale` and saves it at `path` (without extension).
SampleWorkbook BuildSampleWorkbook(const workbook::SheetLocale& locale, const QString& path);

}  // namespace workbook_test
