// A small workbook made through the object model the way the export makes
// its workbooks: a data sheet with two device blocks and one XY chart with
// two value axes on the first sheet.
#pragma once

#include "workbook/object_model.h"

#include <QString>

namespace workbook_test {

struct SampleDevice {
  QString file;                    // header of the block
  QStringList times;               // date-time texts in the application's locale
  QStringList channel1, channel2;  // value texts with a full stop
};

// Two devices of five samples each, 15 minutes apart from 24.09.2018 15:30,
// channel 1 around 20 °C and channel 2 around 50 %.
std::vector<SampleDevice> SampleDevices(const workbook::SheetLocale& locale);

// Builds the workbook into `app` and saves it at `path` (without
// extension); returns the chart.
workbook::Chart& BuildSampleWorkbook(workbook::Application& app, const QString& path);

}  // namespace workbook_test
