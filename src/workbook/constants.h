// The spreadsheet constants the object model understands, with the numbers
// the spreadsheet application's automation model gives them. Calls that take
// one of these accept exactly the listed values and raise WorkbookError for
// any other.
#pragma once

namespace workbook {

// Chart types (Chart::SetChartType). Only the XY scatter family is drawn.
constexpr int xlXYScatter = -4169;              // markers only
constexpr int xlXYScatterSmooth = 72;           // smooth lines with markers
constexpr int xlXYScatterSmoothNoMarkers = 73;  // smooth lines, no markers
constexpr int xlXYScatterLines = 74;            // straight lines with markers
constexpr int xlXYScatterLinesNoMarkers = 75;   // straight lines, no markers

// Source data orientation (Chart::SetSourceData).
constexpr int xlRows = 1;
constexpr int xlColumns = 2;

// Chart placement (Chart::Location).
constexpr int xlLocationAsNewSheet = 1;
constexpr int xlLocationAsObject = 2;

// Legend positions (Legend::SetPosition).
constexpr int xlLegendPositionBottom = -4107;
constexpr int xlLegendPositionCorner = 2;
constexpr int xlLegendPositionLeft = -4131;
constexpr int xlLegendPositionRight = -4152;
constexpr int xlLegendPositionTop = -4160;

// Axis types and axis groups (Chart::Axes, Series::SetAxisGroup).
constexpr int xlCategory = 1;
constexpr int xlValue = 2;
constexpr int xlPrimary = 1;
constexpr int xlSecondary = 2;

// Axis crossing (Axis::SetCrosses).
constexpr int xlAxisCrossesAutomatic = -4105;
constexpr int xlAxisCrossesMinimum = 4;
constexpr int xlAxisCrossesMaximum = 2;

// Line weights (SeriesBorder::SetWeight).
constexpr int xlHairline = 1;
constexpr int xlThin = 2;
constexpr int xlMedium = -4138;
constexpr int xlThick = 4;

// Line styles (RangeBorders::SetLineStyle).
constexpr int xlLineStyleNone = -4142;
constexpr int xlContinuous = 1;
constexpr int xlDash = -4115;

// Horizontal alignment (Range::SetHorizontalAlignment).
constexpr int xlGeneral = 1;
constexpr int xlLeft = -4131;
constexpr int xlCenter = -4108;
constexpr int xlRight = -4152;

// Marker styles (Series::SetMarkerStyle).
constexpr int xlMarkerStyleAutomatic = -4105;
constexpr int xlMarkerStyleNone = -4142;
constexpr int xlMarkerStyleSquare = 1;
constexpr int xlMarkerStyleDiamond = 2;
constexpr int xlMarkerStyleTriangle = 3;
constexpr int xlMarkerStyleX = -4168;
constexpr int xlMarkerStyleStar = 5;
constexpr int xlMarkerStyleDot = -4118;
constexpr int xlMarkerStyleDash = -4115;
constexpr int xlMarkerStyleCircle = 8;
constexpr int xlMarkerStylePlus = 9;

// Page set-up (PageSetup).
constexpr int xlPortrait = 1;
constexpr int xlLandscape = 2;
constexpr int xlPaperLetter = 1;
constexpr int xlPaperA3 = 8;
constexpr int xlPaperA4 = 9;
constexpr int xlPaperA5 = 11;

// Fixed-format export (Worksheet::ExportAsFixedFormat).
constexpr int xlTypePDF = 0;
constexpr int xlQualityStandard = 0;
constexpr int xlQualityMinimum = 1;

// Workbook access mode (Workbook::SaveAs).
constexpr int xlNoChange = 1;

// Locale identifier of the user's default locale; accepted where a call
// takes one, and ignored (the Application's locale applies).
constexpr int LocaleUserDefault = 1024;

}  // namespace workbook
