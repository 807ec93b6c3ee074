// The whole spreadsheet object model in one include: Application,
// Workbook, Worksheet, Range, Chart, Series, Axis, Legend, PageSetup and
// the spreadsheet constants.
#pragma once

#include "workbook/application.h"
#include "workbook/chart.h"
#include "workbook/chart_object.h"
#include "workbook/constants.h"
#include "workbook/page_setup.h"
#include "workbook/range.h"
#include "workbook/series.h"
#include "workbook/workbook.h"
#include "workbook/workbook_error.h"
#include "workbook/workbook_viewer.h"
#include "workbook/worksheet.h"
